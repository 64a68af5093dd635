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
    std::optional<QString> time;      // H:MM:SS, the hours going on past a day
    std::optional<QString> container; // ts, m2ts, ps, mp4, mkv or formula
    std::optional<QString> fps;       // the video's frames per second for the container
    QStringList from;                 // recordings, taken as one set, for the values not given
    bool json = false;                // one JSON object: the quantity, its value in full and its text
};

// Prints the quantity as the window's field would show it, a time with all its hours, and returns 0; the window's
// errors go to standard error with 1. With `json` the same as {"quantity", "value", "text"}, the value in full
// precision (a time in seconds). Raises UsageError for an unknown quantity, container or frame rate, a needed
// value that is missing or malformed, or a recording that cannot be read. Without --container the recordings'
// own overhead stands for a container where it can be measured, and the formula where it cannot.
int PrintComputation(const ComputeArguments &arguments);

// `--fit`: the recordings to put on a disc and what to plan them for, as typed.
struct FitArguments {
    QStringList files;
    // the room, exactly one of them
    std::optional<QString> capacity;   // MBytes the files may take
    std::optional<QString> medium;     // cd, dvd, dvd-dl, bd, bd-dl, bd-xl
    std::optional<QString> capacityOf; // a folder, its free bytes
    std::optional<QString> container;  // a container for files; with a disc, one of data
    std::optional<QString> same;       // quality or rate
    std::optional<QString> audio;      // one audio rate for all
    std::optional<QString> margin;     // percent kept free
    bool json = false;
    std::optional<QString> script;   // where to write the encode script
    std::optional<QString> encode;   // the folder to encode into
    std::optional<QString> image;    // the disc image to make of the encodes
    std::optional<QString> tv;       // a DVD-Video's television system: ntsc or pal
    std::optional<QString> discs;    // "auto" or a number of discs of the room's kind
    std::optional<QString> leastBpp; // the least bits per pixel a recording keeps on them
};

// Reads the recordings in parallel, plans their video rates and prints the plan: a table in the user's language,
// or with `json` one JSON object a recording and one for the whole. With `discs` the set goes onto several discs
// (SplitOntoDiscs): each recording says its disc, and each disc has a line of its own. Writes the encode script where
// asked, a part for each disc, and runs the encodes into a folder where asked (see RunEncodeCommand), a folder inside
// it for each disc. Returns 0, or 2 with the reason on standard error
// when a file cannot be read or planned, the set does not fit (or not onto the discs asked), the folder is not there,
// the script cannot be written or the encodes fail. Raises UsageError for a malformed or missing option.
int PrintFitPlan(const FitArguments &arguments);
