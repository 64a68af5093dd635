// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"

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

// `--info FILE...`
struct InfoArguments {
    QStringList files;
};

// What is wrong with a command line; it is said with the usage hint.
struct UsageProblem {
    QString message;
};

// The command line read but not yet answered: the window's start, a command's arguments as typed, a usage problem,
// or the answer that shows --help or --version.
using CommandLineRequest =
    std::variant<WindowStart, InfoArguments, ComputeArguments, FitArguments, UsageProblem, TerminalAnswer>;

// What the command line asks. Needs no application object; its texts are translated under one.
CommandLineRequest ParseCommandLine(const QStringList &arguments);

// What the window opens with, or what --help, --version, --info, --compute or a wrong command line answer on the
// terminal. Needs no application object; its texts are translated under one.
std::variant<WindowStart, TerminalAnswer> ReadCommandLine(const QStringList &arguments);
