// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Containers.h"

#include <array>
#include <optional>

// The video's frames per second where none is given, and the rates the window offers.
constexpr double DefaultFrameRate = 29.97;
inline constexpr std::array FrameRates{23.976, 24.0, 25.0, 29.97, 30.0, 50.0, 59.94};

// What the streams of a recording are stored in: the formula, or a container at the video's frame rate, or what
// recordings were measured to hold.
struct Packaging {
    Container container = Container::AsDesigned;
    double frameRate = DefaultFrameRate;
    // The recordings' bytes per byte of their streams; where known it stands for the container's model.
    std::optional<double> measuredOverhead;

    bool IsFormula() const { return container == Container::AsDesigned && !measuredOverhead; }
};

// The bytes of the file ffmpeg's muxer writes (`-c copy`) for video and audio streams of V and A kbit/s over
// `seconds`, the video at `frameRate` frames per second. Affine in V, in A and in the time, so that each of them
// follows from the others exactly. Not for Container::AsDesigned.
long double ContainerBytes(Container container, long double V, long double A, long double seconds, double frameRate);

// The file's bytes for the streams as `packaging` stores them: the measured overhead where known, else the
// container's model. Affine as ContainerBytes is. Not for the formula.
long double PackagedBytes(const Packaging &packaging, long double V, long double A, long double seconds);
