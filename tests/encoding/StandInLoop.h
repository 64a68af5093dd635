// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

// A loop with the core EncodeLoop's members, for the runner's tests: a fixed plan, the order and the answers each
// test chooses, and a log of what the runner told it. It re-plans nothing; the runner sees it through LoopSchedule
// as it will see the core's.

#include "EncodeSchedule.h"
#include "Exception.h"

#include <QList>
#include <QMap>

#include <memory>
#include <utility>

namespace standin {

struct EncodeOutcome {
    double requestedVideoKbps = 0;
    double requestedAudioKbps = 0;
    qint64 bytes = 0;
};

enum class Verdict { Keep, Redo };

// What the loop was told.
struct LoopLog {
    QList<std::pair<qsizetype, EncodeOutcome>> recorded;
    QList<std::pair<qsizetype, qint64>> finished;
};

// How the loop answers: for a recording, the rates each Redo asks next.
struct LoopAnswers {
    QList<qsizetype> order; // the sources' order where empty
    QMap<qsizetype, QList<EncoderRates>> redo;
    // Recordings whose output Record raises rtl::Exception for, as the core's loop does for one that leaves the
    // others no room.
    QList<qsizetype> refuse = {};
};

class EncodeLoop {
public:
    EncodeLoop(PlanRequest request, Plan plan, LoopAnswers answers = {})
        : request_(std::move(request))
        , plan_(std::move(plan))
        , answers_(std::move(answers))
        , log_(std::make_shared<LoopLog>())
        , done_(request_.sources.size(), false)
    {
        for (const PlannedEncode &encode : plan_.encodes)
            asked_ << EncoderRates{encode.videoKbps, encode.audioKbps};
    }

    const PlanRequest &Request() const { return request_; }
    const Plan &Current() const { return plan_; }
    QList<qsizetype> Order() const
    {
        if (!answers_.order.isEmpty())
            return answers_.order;
        QList<qsizetype> order;
        for (qsizetype i = 0; i < request_.sources.size(); ++i)
            order << i;
        return order;
    }
    EncodeOutcome RequestFor(qsizetype index) const
    {
        return {asked_[index].videoKbps, asked_[index].audioKbps, static_cast<qint64>(plan_.encodes[index].bytes)};
    }
    Verdict Record(qsizetype index, const EncodeOutcome &outcome)
    {
        log_->recorded << std::pair(index, outcome);
        if (answers_.refuse.contains(index))
            throw rtl::Exception(QStringLiteral("no room left for the others"));
        QList<EncoderRates> &again = answers_.redo[index];
        if (!again.isEmpty()) {
            asked_[index] = again.takeFirst();
            return Verdict::Redo;
        }
        done_[index] = true;
        return Verdict::Keep;
    }
    void Finished(qsizetype index, qint64 bytes)
    {
        log_->finished << std::pair(index, bytes);
        done_[index] = true;
    }
    bool Done(qsizetype index) const { return done_[index]; }

    std::shared_ptr<const LoopLog> Log() const { return log_; }

private:
    PlanRequest request_;
    Plan plan_;
    LoopAnswers answers_;
    std::shared_ptr<LoopLog> log_;
    QList<bool> done_;
    QList<EncoderRates> asked_;
};

} // namespace standin
