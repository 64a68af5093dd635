// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "RecordingReader.h"

#include <QFuture>

// Starts reading the files with ReadRecording in parallel on Qt's global thread pool, as many threads as the
// machine has cores. The results keep the files' order; cancelling the future leaves the files not yet begun.
QFuture<Recording> StartReading(const QStringList &paths);
