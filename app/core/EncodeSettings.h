// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Planner.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// How each recording of a plan is encoded with ffmpeg, as data: the encode script writes it as shell words, the
// encoding layer hands it to ffmpeg as it is. MPEG-2 for a DVD-Video, H.264 with Blu-ray's settings for a Blu-ray,
// H.264 otherwise, in the plan's container, with a video disc's largest rate as -maxrate; a copy's streams as they are.

// The rates to ask the encoder for: the plan's, or others where the encodes so far tell to aim apart from it; or
// none, the streams copied as they are.
struct EncoderRates {
    double videoKbps = 0;
    double audioKbps = 0;
    bool copy = false; // the streams go into the file as they are, the rates being the source's
};

// The plan's own rates for the recording, or its copy.
EncoderRates PlannedRates(const PlannedEncode &encode);

// The paths that whoever runs an encode puts into its arguments.
enum class EncodePath {
    None,
    Input,  // the recording, absolute, so that ffmpeg takes no name for an option or a protocol
    Output, // the file the run writes, likewise absolute (or starting with ./)
    PassLog // the prefix of the passes' log files
};

// One argument of an ffmpeg run: a word as it is, or one of the paths.
struct EncodeArgument {
    QString text; // where path is None
    EncodePath path = EncodePath::None;

    friend bool operator==(const EncodeArgument &, const EncodeArgument &) = default;
};

enum class EncodePass {
    Copy,  // the streams as they are, straight into the output
    Only,  // audio alone, straight into the output
    First, // into the null muxer, writing the pass log
    Second // into the output, reading the pass log
};

// One ffmpeg run: its arguments after the program's name.
struct EncodeRun {
    EncodePass pass = EncodePass::Only;
    QList<EncodeArgument> arguments;

    // The arguments with the paths put in, each one argument whatever it holds.
    QStringList Arguments(const QString &input, const QString &output, const QString &passLog) const;
};

// One recording's encode: its runs in order, and what its streams are asked.
struct RecordingEncode {
    QList<EncodeRun> runs;
    double audioKbps = 0; // all its audio streams together, as encoded (AC-3 rounds each down to a rate of its own)
    int audioStreams = 0; // the source's first ones are kept

    // The run into the output: the second pass, or the only one.
    const EncodeRun &OutputRun() const { return runs.last(); }
};

// The encode of `source`, a recording of `request`, at `rates`. A recording's audio rate is
// split evenly over its audio streams; AC-3 has only certain rates, so each stream's is rounded down to one of them
// (a rate below its least keeps fewer streams, or none): the files stay within what the plan gave them. A copy is one
// run of its first video stream and all its audio into the container's muxer, at the source's own rates.
RecordingEncode EncodeOf(const PlanRequest &request, const PlanSource &source, const EncoderRates &rates);

// Each source's output name in `folder`: its file name with the container's extension. A name an earlier output
// took, that a source in that folder has, or that `taken` says is not free for the source (by its index) gets
// " (2)", " (3)", ... before its extension. Names are compared without regard to case, as the FAT and exFAT of a USB
// stick compare them.
QStringList OutputNames(const QList<PlanSource> &sources, Container container, const QString &folder,
                        const std::function<bool(qsizetype source, const QString &name)> &taken = {});
