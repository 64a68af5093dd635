// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

// Plans of real recordings at rates a test chooses, for the runner's tests and the probe that runs it in a process of
// its own.

#include "DvdVideo.h"
#include "Planner.h"
#include "RecordingReader.h"

#include <QStringList>

#include <optional>

inline PlanRequest RequestOf(const QStringList &files, Container container = Container::Mkv,
                             std::optional<VideoDiscFormat> limits = {})
{
    PlanRequest request;
    for (const QString &file : files)
        request.sources << PlanSourceOf(file, ReadRecording(file));
    request.container = container;
    request.limits = limits;
    request.capacityBytes = 100'000'000;
    // a DVD-Video's sources as the disc takes them
    if (IsDvdVideo(request)) {
        request.tvSystem = DefaultTvSystem(request.sources);
        for (PlanSource &source : request.sources)
            source = DvdSource(*request.tvSystem, source);
    }
    return request;
}

// Each recording with video at `videoKbps`, its audio at `audioKbps`.
inline Plan PlanAt(const PlanRequest &request, double videoKbps, double audioKbps)
{
    Plan plan;
    for (const PlanSource &source : request.sources) {
        const double video = source.hasVideo ? videoKbps : 0;
        const double bytes = (video + audioKbps) * 125 * source.seconds;
        plan.encodes << PlannedEncode{.videoKbps = video, .audioKbps = audioKbps, .bytes = bytes};
        plan.totalBytes += bytes;
    }
    plan.capacityBytes = static_cast<double>(request.capacityBytes);
    return plan;
}
