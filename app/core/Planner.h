// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ContainerModel.h"
#include "Media.h"

#include <QList>
#include <QString>

#include <optional>

// What the plan gives the same to every recording: the bits per pixel of the picture, or the video rate.
enum class SameBy { Quality, Rate };

// One recording to encode, as read: its duration, picture and audio.
struct PlanSource {
    QString file;
    double seconds = 0;
    std::optional<int> width = {};
    std::optional<int> height = {};
    std::optional<double> frameRate = {};
    double audioKbps = 0; // all its audio streams together
    int audioStreams = 1;

    // Pixels a second; empty where the picture size or frame rate is unknown.
    std::optional<double> PixelsPerSecond() const;
};

// What the plan is asked.
struct PlanRequest {
    QList<PlanSource> sources;
    qint64 capacityBytes = 0;  // what the files may take together, the file system's share already taken off
    Container container = Container::Mkv; // the encodes' container; never AsDesigned
    SameBy same = SameBy::Quality;
    std::optional<double> audioKbps = {}; // one audio rate for all, in place of each recording's own
    double marginPercent = 2;             // kept free for the encoder's own error
    std::optional<VideoDiscFormat> limits = {}; // a video disc's largest rates
};

// Why a recording's video rate is not the one the rest of the plan gives it.
enum class Held { No, VideoLimit, TotalLimit };

// One recording's encode.
struct PlannedEncode {
    double videoKbps = 0;
    double audioKbps = 0;
    std::optional<double> bitsPerPixel = {};
    double bytes = 0; // the predicted file
    Held held = Held::No;
};

struct Plan {
    QList<PlannedEncode> encodes; // in the sources' order
    double totalBytes = 0;
    double capacityBytes = 0;
    double FreeBytes() const { return capacityBytes - totalBytes; }
};

// Gives each recording the video rate at which the set's predicted files fill the capacity less the margin, the
// same bits per pixel (or rate) for all but those a disc's limits hold back. Raises rtl::Exception when the set
// cannot fit even at the floor (0.02 bits per pixel, or 100 kbit/s where the picture is unknown), saying by how
// much, or when the capacity is smaller than the audio alone.
Plan FitPlan(const PlanRequest &request);
