// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Containers.h"

#include <array>
#include <optional>

// The video's frames per second where none is given, and the rates the window offers.
constexpr double DefaultFrameRate = 29.97;
// The frame rates the model is made for; outside them its frame terms mean nothing.
constexpr double MinFrameRate = 1;
constexpr double MaxFrameRate = 300;
constexpr bool IsSensibleFrameRate(double fps)
{
    return fps >= MinFrameRate && fps <= MaxFrameRate;
}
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

// The bit rates of a recording's streams in kbit/s, and which streams it has. A rate of 0 is no stream, except
// where that rate is being found: the stream is there.
struct StreamRates {
    long double video = 0;
    long double audio = 0;
    bool hasVideo = false;
    bool hasAudio = false;
};

// The bytes of a file as the model counts them, by what they are.
struct ContainerTerms {
    long double payload = 0;       // the streams' own bytes
    long double frameHeaders = 0;  // with each frame or PES packet: PES headers (and ADTS, H.264's delimiters in a
                                   // transport stream), Matroska's block headers
    long double packetHeaders = 0; // packet and pack headers, adaptation fields, padding; Matroska's cluster headers,
                                   // the MP4 boxes around the data
    long double index = 0;         // tables (PAT, PMT, SDT; the system header), MP4's moov, Matroska's segment
                                   // headers and cues

    long double Sum() const { return payload + frameHeaders + packetHeaders + index; }
};

// What ffmpeg's muxer writes (`-c copy`) for the streams over `seconds`, the video at `frameRate` frames per second.
// Affine in the time and in each rate of a stream that is there, so that each of them follows from the others
// exactly, but for the audio's rate where audio is alone in a transport stream (AudioRateRisingFrom). Not for
// Container::AsDesigned.
ContainerTerms ContainerTermsOf(Container container, const StreamRates &rates, long double seconds, double frameRate);

// The file's bytes: the sum of its terms.
long double ContainerBytes(Container container, const StreamRates &rates, long double seconds, double frameRate);

// The file's bytes for the streams as `packaging` stores them: the measured overhead where known, else the
// container's model. Affine as ContainerBytes is. Not for the formula.
long double PackagedBytes(const Packaging &packaging, const StreamRates &rates, long double seconds);

// Where PackagedBytes is not affine in the audio's rate, the rate (kbit/s) from which it rises with it; empty where it
// is affine. That is audio alone in a transport stream, whose PES hold whole frames: below the rate, where a PES
// holds several, the size rises in steps of a few per cent as they fill a packet more or take a frame less, and here
// and there goes down.
std::optional<long double> AudioRateRisingFrom(const Packaging &packaging, bool hasVideo);
