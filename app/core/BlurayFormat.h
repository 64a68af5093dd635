// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// How a Blu-ray format's frames are coded.
enum class BlurayScan {
    Progressive,
    // Progressive frames flagged as the format's interlaced frames, each frame two fields of one moment.
    ProgressiveAsFields,
    // Each frame two fields of two moments, from a source of twice the format's frames a second.
    Fields
};

// A picture format that Blu-ray players take: 1920×1080 at 23.976 or 24 progressive or at 25 or 29.97 interlaced,
// 1280×720 at 23.976, 24, 50 or 59.94 progressive, 720×480 at 29.97 or 720×576 at 25 interlaced with their pixels
// shaped for 4:3 or 16:9.
struct BlurayFormat {
    int width = 1920;
    int height = 1080;
    int rateNumerator = 24000; // frames a second, as a fraction
    int rateDenominator = 1001;
    BlurayScan scan = BlurayScan::Progressive;
    int sarNumerator = 1; // the pixel's shape
    int sarDenominator = 1;

    double FrameRate() const { return double(rateNumerator) / rateDenominator; }
    bool Interlaced() const { return scan != BlurayScan::Progressive; }
    // "1080p23.976", "1080i29.97", "720p59.94", "480i29.97 16:9"
    QString Name() const;

    friend bool operator==(const BlurayFormat &, const BlurayFormat &) = default;
};

// The Blu-ray format nearest a picture of this size and frame rate, shown in this display aspect (width over height;
// the picture's own where not given). A 1080p50 or 59.94 picture becomes 1080i or 720p, whichever keeps more of its
// samples a second; 720p at 25 or 29.97 doubles its frames into 720p50 or 59.94. A picture of unknown size is taken
// as 1920×1080, an unknown frame rate as 29.97.
BlurayFormat BlurayFormatFor(std::optional<int> width, std::optional<int> height, std::optional<double> frameRate,
                             std::optional<double> displayAspect = std::nullopt);
