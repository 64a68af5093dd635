// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Exception.h"

#include <QString>
#include <QStringList>

#include <optional>

// The terminal side of the program: it needs a QCoreApplication, no display, and never touches the settings file.

// A missing or malformed value on the command line; it is reported with the usage hint.
class UsageError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// `--info FILE...`: one JSON object per file on standard output, a line on standard error for each file that is
// no recording. Returns the exit status: 0 when every file was read, 2 otherwise.
int PrintRecordings(const QStringList &files);

// `--compute`: the quantity to find and the values given for the others, as typed.
struct ComputeArguments {
    QString unknown; // capacity, video, audio or time
    std::optional<QString> capacity;
    std::optional<QString> video;
    std::optional<QString> audio;
    std::optional<QString> time;     // H:MM:SS, the hours going on past a day
    std::optional<QString> container; // ts, m2ts, ps, mp4, mkv or formula
    std::optional<QString> fps;       // the video's frames per second for the container
    QStringList from;                 // recordings, taken as one set, for the values not given
};

// Prints the quantity as the window's field would show it, a time with all its hours, and returns 0; the window's
// errors go to standard error with 1. Raises UsageError for an unknown quantity, container or frame rate, a needed
// value that is missing or malformed, or a recording that cannot be read. Without --container the recordings'
// own overhead stands for a container where it can be measured, and the formula where it cannot.
int PrintComputation(const ComputeArguments &arguments);
