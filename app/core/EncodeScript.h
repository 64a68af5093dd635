// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Planner.h"

#include <QString>
#include <QStringList>

// A POSIX shell script that encodes each recording of the plan with ffmpeg in two passes (or copies it): MPEG-2 for a
// DVD-Video, H.264 with Blu-ray's settings for a Blu-ray, H.264 otherwise; in the plan's container, with a video
// disc's largest rate as -maxrate. It measures each output as it comes and keeps the plan's promise as the encode
// loop does: an output that misses its plan is redone, and the recordings still to come are planned again on the room
// left; at the end it says what the outputs take of the capacity, or by how much they pass it (status 3). Each output
// goes into the folder the script runs in, named after its source, written under a hidden name beside it until it is
// complete. File names are data: whatever they hold, the script quotes them, and nothing in a name is ever run. The
// script says which recording it is on (k of n) and stops at the first failure.
QString EncodeScript(const PlanRequest &request, const Plan &plan);

// Why no file of ours may be written at `path`: it is one of the `recordings` (under whatever name or link), or it
// names anything but a regular file; empty where one may.
QString RefusedOutputPath(const QString &path, const QStringList &recordings);
struct DiscPlan;
// The same for a set on several discs: a part for each disc, which makes the disc's folder (DiscFolderName) in the
// folder the script runs in and encodes the disc's recordings into it, keeping the disc's room. It stops at the first
// part that fails, with its status.
QString DiscsEncodeScript(const QList<DiscPlan> &discs);

// Writes the script to `path` as a whole or not at all (through a temporary file renamed over it), executable.
// Refuses a path that is one of the `recordings` (under whatever name or link) or names anything but a regular file.
// Raises rtl::Exception with the cause (a full disk says so) when it cannot.
void WriteEncodeScript(const QString &path, const QString &script, const QStringList &recordings);
