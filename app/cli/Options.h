// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <variant>

// What the window opens with.
struct WindowStart {
    QString settingsFile;   // empty: the usual place
    QStringList recordings; // taken as one set
};

// Prints an answer on the terminal and gives the exit status, or exits itself.
using TerminalAnswer = std::function<int()>;

// What the window opens with, or what --help, --version, --info, --compute or a wrong command line answer on the
// terminal. Needs no application object; its texts are translated under one.
std::variant<WindowStart, TerminalAnswer> ReadCommandLine(const QStringList &arguments);
