// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The plan's table on the terminal.

// Cells a terminal gives the text: two for East Asian wide characters, none for combining marks.
int DisplayWidth(const QString &text);

// A file name as the table shows it: a control character in it would move the terminal's cursor or change its
// state, so it shows as "?", as ls shows it.
QString Printable(QString text);

// Rows in columns two spaces apart, each column as wide as its widest cell; the columns `rightAligned` names
// (numbers) to the right. No blanks end a line.
QString TableText(const QList<QStringList> &rows, const QList<bool> &rightAligned);
