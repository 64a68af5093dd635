// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Planner.h"

#include <QList>

#include <optional>

// What an encode of one recording gave: the rates asked of the encoder and the output's real bytes.
struct EncodeOutcome {
    double requestedVideoKbps = 0; // 0 without video or for a copy
    double requestedAudioKbps = 0;
    qint64 bytes = 0;
};

// What to do with an output just measured.
enum class Verdict {
    Keep, // final: within tolerance, or the encoder cannot do better
    Redo  // run its second pass again at RequestFor(index)
};

// The encodes of a plan one after another, each output's real bytes counted as it comes: an encoder misses the rate
// it is asked for by some per cent, more on short or static recordings, so the recordings still to come are planned
// again on the room that is left, and an output that misses its plan is redone at a rate corrected by what it reached.
// The finished set never passes the capacity less the margin, and where not every recording is held (by the encoder,
// its own rate, a disc's limit) it fills at least LeastFill of it: the last to finish is planned on all the room left
// and kept within Tolerance of that. Each step is FitPlan on the recordings to come.
class EncodeLoop {
public:
    // How close an output must come to its planned bytes, and how often it is redone to get there.
    static constexpr double Tolerance = 0.01;
    static constexpr int MaxRedos = 3;
    // How often an output that would take the set past the room is redone lower before the encoder is given up on.
    static constexpr int MaxRedosToFit = 8;
    // What the finished set fills of the capacity less the margin at least, where not every recording is held.
    static constexpr double LeastFill = 0.99;
    // An output that reaches less than this of the rate asked is of a picture or sound the encoder has nothing more
    // to spend on: asking more would give no more.
    static constexpr double FarShort = 0.5;
    // What one output teaches of the encoder is taken within these bounds, so that one odd output asks nothing
    // absurd.
    static constexpr double LeastCorrection = 0.25, MostCorrection = 4;

    // Raises rtl::Exception as FitPlan does.
    explicit EncodeLoop(PlanRequest request);

    const PlanRequest &Request() const { return FRequest; }
    // The current plan: finished recordings at their real bytes, the others planned on the room that is left.
    const Plan &Current() const { return FPlan; }
    // The capacity less the margin, which the finished outputs never pass.
    double TargetBytes() const;

    // The order in which to encode the recordings not yet done (indices into the request's sources): the copies,
    // whose bytes are all but known, then those a limit or their own rate holds, then the others from the smallest
    // to the largest, so that the first outputs teach the encoder's error cheaply and the last has room to take up
    // what the others left.
    QList<qsizetype> Order() const;
    // The same order of all the recordings of a plan, as the encode script takes it.
    static QList<qsizetype> Order(const PlanRequest &request, const Plan &plan);

    // The video and audio rates to ask the encoder for recording `index`: its planned rates corrected by what this
    // recording's earlier outputs (and the set's so far) taught of the encoder's error; bytes = the planned bytes.
    EncodeOutcome RequestFor(qsizetype index) const;

    // Records an output of recording `index`; returns Keep or Redo. Re-plans the recordings still to come on the room
    // that is left. An output that would leave the others too little even at their floors is always redone lower;
    // raises rtl::Exception where the encoder gives no less after MaxRedosToFit tries. Recording an output of a
    // recording that is done throws std::logic_error.
    Verdict Record(qsizetype index, const EncodeOutcome &outcome);

    // A recording whose output is already there from an earlier run: final at these bytes. Raises rtl::Exception
    // where the outputs there leave the others no room, and the loop stays as it was.
    void Finished(qsizetype index, qint64 bytes);

    bool Done(qsizetype index) const { return FProgress[index].done; }
    // The rate the encoder could not take the recording past where it fell short of its plan (a static picture, a
    // tone), at which it was kept; empty otherwise.
    std::optional<double> Ceiling(qsizetype index) const { return FProgress[index].ceiling; }
    // How often the recording's output was redone.
    int Redos(qsizetype index) const;

private:
    // One output: the rate it asked of the encoder and the rate it reached, of its video or, without video, its audio.
    struct Attempt {
        double asked = 0;
        double reached = 0;
        bool copy = false;
    };
    struct Progress {
        bool done = false;
        double bytes = 0; // the output's, once done
        QList<Attempt> attempts;
        std::optional<double> ceiling;
        bool encode = false; // copied once, the output did not fit: encoded instead
    };

    double FinishedBytes() const;
    double OthersLeastBytes(qsizetype index) const;
    // What the encoder's outputs reach per kbit/s asked: this recording's own so far, else the set's, else 1.
    double Correction(qsizetype index) const;
    // The video rate to ask of the encoder for recording `index` to reach `videoKbps`: as the line through its own
    // last two encodes at rates apart says, else corrected by Correction.
    double Asked(qsizetype index, double videoKbps) const;
    // What the audio of a recording with video reaches per kbit/s asked, as the set's audio alone has shown.
    double AudioCorrection() const;
    // The rate reached by an output of these bytes, as the model counts its other streams.
    Attempt Measured(qsizetype index, const EncodeOutcome &outcome) const;
    // The most the encoder may be asked of the recording's video: a video disc's limits, the encoder's own.
    double MostVideoKbps(qsizetype index) const;
    bool IsLast(qsizetype index) const;
    Verdict Keep(qsizetype index, double bytes);
    void Replan();

    PlanRequest FRequest;
    QList<RecordingModel> FModels;
    Plan FPlan;
    QList<Progress> FProgress;
};
