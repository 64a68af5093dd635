// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "EncodeSettings.h"
#include "Planner.h"

#include <QList>

#include <memory>
#include <type_traits>
#include <utility>

// What the runner asks of the loop that plans the set anew from each output's real size (the core's EncodeLoop):
// which recording to encode next, at what rates, and whether an output is kept.
class EncodeSchedule {
public:
    EncodeSchedule() = default;
    virtual ~EncodeSchedule() = default;
    EncodeSchedule(const EncodeSchedule &) = delete;
    EncodeSchedule &operator=(const EncodeSchedule &) = delete;

    virtual const PlanRequest &Request() const = 0;
    // The plan as it stands: the finished outputs at their real bytes, the rest planned anew.
    virtual const Plan &Current() const = 0;
    // The order to encode in, by index into the request's sources.
    virtual QList<qsizetype> Order() const = 0;
    // The rates to ask the encoder for now, and the bytes planned at them.
    virtual EncoderRates RatesFor(qsizetype index) const = 0;
    virtual qint64 PlannedBytes(qsizetype index) const = 0;
    // An output of `bytes` encoded at `asked`: true where it is kept, false where its second pass is to run again
    // at RatesFor(index).
    virtual bool Keep(qsizetype index, const EncoderRates &asked, qint64 bytes) = 0;
    // An output there already from an earlier run, at its real size.
    virtual void Finished(qsizetype index, qint64 bytes) = 0;
    virtual bool Done(qsizetype index) const = 0;
};

// A loop with EncodeLoop's members as an EncodeSchedule: RequestFor gives an outcome with requestedVideoKbps,
// requestedAudioKbps and bytes, Record takes one and answers Keep or Redo.
template <class Loop>
class LoopSchedule final : public EncodeSchedule {
public:
    explicit LoopSchedule(Loop loop)
        : loop_(std::move(loop))
    {
    }

    const PlanRequest &Request() const override { return loop_.Request(); }
    const Plan &Current() const override { return loop_.Current(); }
    QList<qsizetype> Order() const override { return loop_.Order(); }
    EncoderRates RatesFor(qsizetype index) const override
    {
        const auto outcome = loop_.RequestFor(index);
        return {outcome.requestedVideoKbps, outcome.requestedAudioKbps};
    }
    qint64 PlannedBytes(qsizetype index) const override { return loop_.RequestFor(index).bytes; }
    bool Keep(qsizetype index, const EncoderRates &asked, qint64 bytes) override
    {
        std::remove_cvref_t<decltype(loop_.RequestFor(index))> outcome{};
        outcome.requestedVideoKbps = asked.videoKbps;
        outcome.requestedAudioKbps = asked.audioKbps;
        outcome.bytes = bytes;
        using LoopVerdict = decltype(loop_.Record(index, outcome));
        return loop_.Record(index, outcome) == LoopVerdict::Keep;
    }
    void Finished(qsizetype index, qint64 bytes) override { loop_.Finished(index, bytes); }
    bool Done(qsizetype index) const override { return loop_.Done(index); }

private:
    Loop loop_;
};

template <class Loop>
std::unique_ptr<EncodeSchedule> ScheduleOf(Loop loop)
{
    return std::make_unique<LoopSchedule<Loop>>(std::move(loop));
}
