// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Recording.h"

// Reads the file's headers with MediaInfo; reads never more than a bounded part of the file, and only a regular
// file (a folder, FIFO or device is refused at once).
Recording ReadRecording(const QString &path);
