// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "RecordingReader.h"

#include <QFuture>

#include <functional>

class QThreadPool;

// How one file of a set is read: ReadRecording, unless a test has put a stand-in in its place.
using ReadFunction = std::function<Recording(const QString &path)>;
// Puts `read` in ReadRecording's place for the sets started from now on (an empty one puts ReadRecording back);
// returns the one it replaces. Tests use it to hold reads until they let them go.
ReadFunction SetReadFunction(ReadFunction read);

// The reader's own threads, as many as the machine has cores. Qt's global pool is left to Qt: its raster paint
// engine waits there, and a window painting behind a set of reads would freeze until they were done. The pool is
// the application's child, so the program's end waits for the files still being read, not for those not begun.
QThreadPool *ReadingPool();

// Starts reading the files in parallel on ReadingPool(). The results keep the files' order; cancelling the future
// leaves the files not yet begun, those being read finish on their threads.
QFuture<Recording> StartReading(const QStringList &paths);
