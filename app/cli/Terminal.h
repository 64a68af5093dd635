// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Recording.h"

#include <QString>
#include <QStringList>

// What the commands share on the terminal.

// The message on standard error, after the program's name.
void PrintError(const QString &message);

// The recordings, read in parallel; raises rtl::Exception naming each file that cannot be read, one a line as
// PrintError begins it.
QList<Recording> ReadRecordings(const QStringList &files);
