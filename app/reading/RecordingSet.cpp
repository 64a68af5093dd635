// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "RecordingSet.h"

#include <QtConcurrent/QtConcurrentMap>

QFuture<Recording> StartReading(const QStringList &paths)
{
    return QtConcurrent::mapped(paths, [](const QString &path) { return ReadRecording(path); });
}
