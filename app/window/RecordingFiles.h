// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Recording.h"

#include <QList>
#include <QStringList>

class QMimeData;

// The local files a drag carries, if that is all it carries.
QStringList DraggedFiles(const QMimeData *data);

// For each file read that is no recording, a line naming it and why; empty when all of them are recordings.
QStringList RefusedFiles(const QStringList &paths, const QList<Recording> &recordings);
