// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Planner.h"

#include <QString>

class DiscImageWriter;

// `--fit ... --encode FOLDER`: runs the plan's encodes with ffmpeg into FOLDER (made where it is missing) in the loop
// that keeps the room, saying on standard error how far it has come (one line updated in place on a terminal, a line
// a step otherwise), then prints each recording's planned and real rate and size and the total against the room: a
// table, or with `json` one JSON object a recording and one for the set. Returns 0 when every output is made, 2 with
// the reason on standard error when the encodes cannot run or fail, 130 when a signal stopped them. `disc` (from 1)
// names the disc of a set on several whose encodes these are, in the table's heading and each JSON object; 0 for none.
// With `image`, once every output is made, writes the disc image of them (a DVD-Video's of FOLDER's VIDEO_TS and
// AUDIO_TS) and says its size against the disc's (2 where it cannot be made, 130 where a signal stopped it); where
// `removeFolder`, FOLDER goes once the image holds it.
int RunEncodeCommand(const PlanRequest &request, const QString &folder, bool json, qsizetype disc = 0,
                     DiscImageWriter *image = nullptr, bool removeFolder = false);
