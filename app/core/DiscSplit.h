// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Planner.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The least quality a recording keeps on a set of discs unless asked otherwise, for the codec its encode is made
// with (EncodedVideoCodec): MPEG-2 needs about two and a half times the bits of H.264 for the same picture. 0.08 is
// H.264 at 5 Mbit/s for 1080p at 29.97 fps, 0.2 MPEG-2 at 2 Mbit/s for a DVD's 720×480 at 29.97 fps, the least of
// each that still looks like the recording.
double DefaultLeastBitsPerPixel(const PlanRequest &request);

// A set to put onto several discs of one kind, each disc a run of the set's recordings in their order.
struct DiscSplitRequest {
    PlanRequest plan; // the set and how to plan it; its capacityBytes is not used
    // What one disc's files may take together when it holds this many recordings (a disc's file system and video
    // structure grow with them).
    std::function<qint64(qsizetype recordings)> capacityFor;
    std::optional<qsizetype> discs = {}; // none: the fewest that keep the least quality
    // Each recording with a known picture keeps at least this, or where a limit or its own rate holds it lower, that.
    double leastBitsPerPixel = 0;
};

// One disc of the set: its recordings, from `first` on, and their plan filling it.
struct DiscPlan {
    qsizetype first = 0;
    PlanRequest request; // the disc's recordings and its capacity
    Plan plan;
};

// The set onto the fewest discs (or onto as many as asked) on which every recording keeps the least quality, each
// disc a run of consecutive recordings. Of the splits onto that many discs it takes the most even one: the disc whose
// recordings get the least (the plan's common bits per pixel, or video rate) gets the most it can; of those splits,
// the disc that gets the most gets the least it can. Each disc is then planned with FitPlan on its own capacity, its
// margin kept. Raises rtl::Exception where a recording does not keep the least quality even on a disc of its own,
// where the discs asked cannot hold the set at it (saying how many it needs), where more discs are asked than there
// are recordings, and on what FitPlan refuses.
QList<DiscPlan> SplitOntoDiscs(const DiscSplitRequest &request);

// The number of discs the set needs at least at its least quality, as SplitOntoDiscs counts them; raises as it does.
qsizetype FewestDiscs(const DiscSplitRequest &request);

// The name of the folder that takes disc `number` (from 1) of `discs`: "disc 1", or "disc 01" where there are ten or
// more, so that the folders sort in the discs' order.
QString DiscFolderName(qsizetype number, qsizetype discs);
// The image of disc `number` of `discs`: `path` with the disc's folder name before its extension ("season.iso",
// "season disc 2.iso").
QString DiscImagePath(const QString &path, qsizetype number, qsizetype discs);
