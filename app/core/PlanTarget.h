// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Media.h"
#include "Planner.h"

#include <QString>

#include <optional>
#include <variant>

// What a plan fills, as the command line (--medium, --capacity, --capacity-of) and the list's choice name it, and the
// container the files are written in.
struct PlanTarget {
    // A disc: as its own video format (DVD-Video, Blu-ray) where no container is given and it has one, else as files
    // on a disc of data.
    struct Disc {
        Medium medium;
    };
    // So many MBytes.
    struct Capacity {
        double mbytes;
    };
    // What the user may still write into a folder: as read when it was chosen, or where not given read now.
    struct Folder {
        QString path;
        std::optional<qint64> freeBytes = {};
    };

    std::variant<Disc, Capacity, Folder> room;
    // The files' container; none for a disc's own video format where it has one, else Matroska.
    std::optional<Container> container = {};
    // A DVD-Video's television system; none for the one most of the recordings' frame rates belong to.
    std::optional<TvSystem> tvSystem = {};

    // Whether the plan is of a DVD-Video (a DVD, no container given).
    bool IsDvdVideo() const;
};

// What a plan needs of its target.
struct PlanRoom {
    qint64 capacityBytes = 0; // what the files may take together, a disc's file system and video structure taken off
    Container container = Container::Mkv;
    std::optional<VideoDiscFormat> limits = {}; // a video disc's
    std::optional<Medium> medium = {};
    // The target for a summary: "DVD 4.7 GB、DVD-Video", "DVD 4.7 GB、データ", "/media/rec の空き容量"; empty for a
    // capacity, which its MBytes say.
    QString description = {};
    std::optional<TvSystem> tvSystem = {}; // a DVD-Video's, as chosen

    // The room, the container and the limits into the request; for a DVD-Video its television system (as chosen, or
    // the one of most of the request's sources) and the sources as the disc takes them. Raises rtl::Exception naming a
    // recording with video whose picture size is unknown where the target is a video disc, whose picture is made
    // from it.
    void ApplyTo(PlanRequest &request) const;
};

// Raises rtl::Exception where a DVD-Video would have more titles (one a recording) than it can.
void CheckTitles(const PlanTarget &target, qsizetype files);

// The target's room for `files` recordings, a file or title each. Raises rtl::Exception where there is none to plan
// on (or as CheckTitles does): a capacity that is not a positive number of MBytes (or beyond any disc or folder), a
// folder that is not there or whose free space cannot be read, a container that takes no files (the formula, the DVD's
// program stream).
PlanRoom RoomOf(const PlanTarget &target, qsizetype files);
