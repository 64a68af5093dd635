// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "RecordingSet.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <utility>

namespace {

ReadFunction &InstalledRead()
{
    static ReadFunction read = ReadRecording;
    return read;
}

} // namespace

ReadFunction SetReadFunction(ReadFunction read)
{
    return std::exchange(InstalledRead(), read ? std::move(read) : ReadFunction(ReadRecording));
}

QThreadPool *ReadingPool()
{
    // A QThreadPool's own default is one thread per core.
    static QPointer<QThreadPool> pool;
    if (!pool)
        pool = new QThreadPool(QCoreApplication::instance());
    return pool;
}

QFuture<Recording> StartReading(const QStringList &paths)
{
    return QtConcurrent::mapped(ReadingPool(), paths, InstalledRead());
}
