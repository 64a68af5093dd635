// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "EncodeLoop.h"

#include "Exception.h"
#include "Units.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// The model is affine in the video's rate: its slope over a wide step.
constexpr double VideoStep = 10000;
// Audio alone in a transport stream grows in steps: its slope over a quarter of the rate.
constexpr double AudioSpan = 0.25;

QString Tr(const char *text)
{
    return QCoreApplication::translate("EncodeLoop", text);
}

QString MBytesText(double bytes)
{
    return QString::number(bytes / BytesPerMByte, 'f', 1);
}

// The bytes per kbit/s of the recording's video and its bytes at no video, its audio at `audioKbps`.
std::pair<double, double> VideoLine(const PlanRequest &request, const PlanSource &source, double audioKbps)
{
    const double at0 = EncodeBytes(request, source, 0, audioKbps);
    return {at0, (EncodeBytes(request, source, VideoStep, audioKbps) - at0) / VideoStep};
}

} // namespace

EncodeLoop::EncodeLoop(PlanRequest request)
    : FRequest(std::move(request))
    , FModels(ModelsOf(FRequest))
    , FPlan(FitPlan(FRequest))
    , FProgress(FRequest.sources.size())
{
}

double EncodeLoop::TargetBytes() const
{
    return static_cast<double>(FRequest.capacityBytes) * (1 - FRequest.marginPercent / 100);
}

QList<qsizetype> EncodeLoop::Order() const
{
    QList<qsizetype> order = Order(FRequest, FPlan);
    order.removeIf([this](qsizetype i) { return FProgress[i].done; });
    return order;
}

QList<qsizetype> EncodeLoop::Order(const PlanRequest &request, const Plan &plan)
{
    QList<qsizetype> order;
    for (qsizetype i = 0; i < request.sources.size(); ++i)
        order << i;
    const auto rank = [&](qsizetype i) {
        const PlannedEncode &encode = plan.encodes[i];
        const int kind = encode.copy ? 0 : encode.held != Held::No || !request.sources[i].hasVideo ? 1 : 2;
        return std::pair(kind, encode.bytes);
    };
    std::ranges::stable_sort(order, [&](qsizetype a, qsizetype b) { return rank(a) < rank(b); });
    return order;
}

EncodeOutcome EncodeLoop::RequestFor(qsizetype index) const
{
    const PlannedEncode &planned = FPlan.encodes[index];
    EncodeOutcome request;
    request.bytes = std::llround(planned.bytes);
    if (planned.copy)
        return request;
    const PlanSource &source = FRequest.sources[index];
    if (!source.hasVideo) {
        request.requestedAudioKbps = planned.audioKbps / Correction(index);
        return request;
    }
    request.requestedAudioKbps = planned.audioKbps;
    // The last to finish has the room left to itself: it aims within its tolerance below it, so that the encoder's
    // spread takes it past the room less often.
    const double aim = IsLast(index) && planned.held == Held::No ? planned.bytes * (1 - Tolerance / 2) : planned.bytes;
    // where the audio falls short, the video takes up its bytes
    const auto [at0, perKbps] = VideoLine(FRequest, source, planned.audioKbps * AudioCorrection());
    const double video = perKbps > 0 ? std::max(0.0, (aim - at0) / perKbps) : planned.videoKbps;
    request.requestedVideoKbps = std::min(Asked(index, video), MostVideoKbps(index));
    return request;
}

Verdict EncodeLoop::Record(qsizetype index, const EncodeOutcome &outcome)
{
    Progress &progress = FProgress[index];
    if (progress.done)
        throw std::logic_error("an output of a recording that is done");
    const PlannedEncode planned = FPlan.encodes[index];
    const auto bytes = static_cast<double>(outcome.bytes);
    const Attempt attempt = Measured(index, outcome);
    progress.attempts << attempt;
    const auto redos = progress.attempts.size() - 1;

    // never a set that leaves the others less than their floors
    if (FinishedBytes() + bytes + OthersLeastBytes(index) > TargetBytes() - 1) {
        if (redos >= MaxRedosToFit)
            throw rtl::Exception(
                Tr(QT_TRANSLATE_NOOP("EncodeLoop",
                                     "%1: エンコードしても %2 MB より小さくならず、残りの容量に入りません"))
                    .arg(QDir::toNativeSeparators(FRequest.sources[index].file), MBytesText(bytes)));
        if (planned.copy) {
            progress.encode = true;
            Replan();
        }
        return Verdict::Redo;
    }
    if (planned.copy)
        return Keep(index, bytes);

    const double miss = planned.bytes > 0 ? bytes / planned.bytes - 1 : 0;
    if (miss < -Tolerance && attempt.asked > 0) {
        const Attempt *before = redos > 0 ? &progress.attempts[redos - 1] : nullptr;
        const bool noGain = before && attempt.asked > before->asked * (1 + Tolerance) &&
                            attempt.reached <= before->reached * (1 + Tolerance / 2);
        if (noGain || attempt.reached < FarShort * attempt.asked) {
            progress.ceiling = attempt.reached;
            return Keep(index, bytes);
        }
        // a disc's limit or the encoder's most: no more can be asked
        if (FRequest.sources[index].hasVideo && attempt.asked >= MostVideoKbps(index) * (1 - 1e-9))
            return Keep(index, bytes);
    }
    if (std::fabs(miss) > Tolerance) {
        if (redos < MaxRedos)
            return Verdict::Redo;
        // the last to finish is the set's last chance to fill the room
        const bool filling = IsLast(index) && planned.held == Held::No && FRequest.sources[index].hasVideo;
        if (filling && FinishedBytes() + bytes < LeastFill * TargetBytes() && redos < MaxRedosToFit)
            return Verdict::Redo;
    }
    return Keep(index, bytes);
}

void EncodeLoop::Finished(qsizetype index, qint64 bytes)
{
    if (FProgress[index].done)
        throw std::logic_error("a recording that is done");
    try {
        Keep(index, static_cast<double>(bytes));
    } catch (const rtl::Exception &) {
        // the loop stays as it was, the output refused
        FProgress[index].done = false;
        throw;
    }
}

int EncodeLoop::Redos(qsizetype index) const
{
    return static_cast<int>(std::max<qsizetype>(FProgress[index].attempts.size() - 1, 0));
}

double EncodeLoop::FinishedBytes() const
{
    double bytes = 0;
    for (const Progress &progress : FProgress)
        bytes += progress.done ? progress.bytes : 0;
    return bytes;
}

double EncodeLoop::OthersLeastBytes(qsizetype index) const
{
    double bytes = 0;
    for (qsizetype i = 0; i < FProgress.size(); ++i) {
        const RecordingModel &model = FModels[i];
        bytes += i != index && !FProgress[i].done ? model.fixedBytes + model.bytesPerKbps * model.low : 0;
    }
    return bytes;
}

double EncodeLoop::Correction(qsizetype index) const
{
    const auto bounded = [](double reached, double asked) {
        return asked > 0 && reached > 0 ? std::clamp(reached / asked, LeastCorrection, MostCorrection) : 1.0;
    };
    // Its own outputs together: each misses by the encoder's error and by its spread, which one alone would carry
    // over into the next.
    if (const QList<Attempt> &own = FProgress[index].attempts; !own.isEmpty()) {
        double asked = 0, reached = 0;
        for (const Attempt &attempt : own) {
            asked += attempt.asked;
            reached += attempt.reached;
        }
        return bounded(reached, asked);
    }
    // The set's outputs so far, each recording's last weighed by its length, of the same kind: an encoder misses
    // audio alone otherwise than video. What a copy or a static picture gives says nothing of the encoder.
    const bool video = FRequest.sources[index].hasVideo;
    double asked = 0, reached = 0;
    for (qsizetype i = 0; i < FProgress.size(); ++i) {
        const Progress &progress = FProgress[i];
        if (progress.attempts.isEmpty() || progress.ceiling || FRequest.sources[i].hasVideo != video)
            continue;
        const Attempt &last = progress.attempts.constLast();
        if (last.copy)
            continue;
        asked += last.asked * FRequest.sources[i].seconds;
        reached += last.reached * FRequest.sources[i].seconds;
    }
    return bounded(reached, asked);
}

double EncodeLoop::Asked(qsizetype index, double videoKbps) const
{
    // An encoder's second pass may answer a rate asked apart from its first pass's with a share of the change alone
    // (x264 on a picture of noise), which a ratio takes for the whole and approaches ever more slowly: two encodes
    // of the recording's own at rates apart give the line it answers on.
    QList<Attempt> encodes;
    for (const Attempt &attempt : FProgress[index].attempts) {
        if (!attempt.copy)
            encodes << attempt;
    }
    if (encodes.size() >= 2) {
        const Attempt &before = encodes[encodes.size() - 2];
        const Attempt &last = encodes.constLast();
        if (std::fabs(last.asked - before.asked) > Tolerance * last.asked) {
            const double slope = (last.reached - before.reached) / (last.asked - before.asked);
            const double asked =
                slope > 0 ? last.asked + (videoKbps - last.reached) / std::clamp(slope, LeastCorrection, MostCorrection)
                          : 0;
            if (asked > 0)
                return asked;
        }
    }
    return videoKbps / Correction(index);
}

double EncodeLoop::AudioCorrection() const
{
    double asked = 0, reached = 0;
    for (qsizetype i = 0; i < FProgress.size(); ++i) {
        const Progress &progress = FProgress[i];
        if (progress.attempts.isEmpty() || FRequest.sources[i].hasVideo || progress.attempts.constLast().copy)
            continue;
        asked += progress.attempts.constLast().asked * FRequest.sources[i].seconds;
        reached += progress.attempts.constLast().reached * FRequest.sources[i].seconds;
    }
    return asked > 0 && reached > 0 ? std::clamp(reached / asked, LeastCorrection, MostCorrection) : 1.0;
}

EncodeLoop::Attempt EncodeLoop::Measured(qsizetype index, const EncodeOutcome &outcome) const
{
    const PlanSource &source = FRequest.sources[index];
    const PlannedEncode &planned = FPlan.encodes[index];
    const auto bytes = static_cast<double>(outcome.bytes);
    Attempt attempt;
    attempt.copy = planned.copy;
    // a copy asks for nothing: its source's rates are what it has
    const double audio = planned.copy ? planned.audioKbps : outcome.requestedAudioKbps;
    if (source.hasVideo) {
        attempt.asked = planned.copy ? planned.videoKbps : outcome.requestedVideoKbps;
        // The audio as it likely came out, so that what the video reached transfers to recordings of other rates:
        // an audio encoder's shortfall is the same at any video rate.
        const auto [at0, perKbps] = VideoLine(FRequest, source, planned.copy ? audio : audio * AudioCorrection());
        attempt.reached = perKbps > 0 ? std::max(0.0, (bytes - at0) / perKbps) : 0;
    } else if (audio > 0) {
        attempt.asked = audio;
        const double at = EncodeBytes(FRequest, source, 0, audio);
        const double perKbps = (EncodeBytes(FRequest, source, 0, audio * (1 + AudioSpan)) - at) / (audio * AudioSpan);
        attempt.reached = perKbps > 0 ? std::max(0.0, audio + (bytes - at) / perKbps) : audio;
    }
    return attempt;
}

double EncodeLoop::MostVideoKbps(qsizetype index) const
{
    return FModels[index].mostKbps;
}

bool EncodeLoop::IsLast(qsizetype index) const
{
    for (qsizetype i = 0; i < FProgress.size(); ++i) {
        if (i != index && !FProgress[i].done)
            return false;
    }
    return true;
}

Verdict EncodeLoop::Keep(qsizetype index, double bytes)
{
    FProgress[index].done = true;
    FProgress[index].bytes = bytes;
    Replan();
    return Verdict::Keep;
}

// The finished outputs at their bytes, and FitPlan for the others on the room they leave of the capacity less the
// margin.
void EncodeLoop::Replan()
{
    const double finished = FinishedBytes();
    const double room = TargetBytes() - finished;
    if (room < 0)
        throw rtl::Exception(
            Tr(QT_TRANSLATE_NOOP("EncodeLoop", "出来上がった出力だけで %1 MB になり、容量から余裕を引いた %2 MB "
                                               "を超えます"))
                .arg(MBytesText(finished), MBytesText(TargetBytes())));
    PlanRequest rest = FRequest;
    rest.sources.clear();
    rest.capacityBytes = static_cast<qint64>(std::floor(room));
    rest.marginPercent = 0;
    QList<qsizetype> left;
    for (qsizetype i = 0; i < FProgress.size(); ++i) {
        if (!FProgress[i].done) {
            rest.sources << FRequest.sources[i];
            left << i;
        }
    }
    const Plan others = FitPlan(rest);
    for (qsizetype k = 0; k < left.size(); ++k) {
        PlannedEncode &encode = FPlan.encodes[left[k]];
        encode = others.encodes[k];
        encode.copy = encode.copy && !FProgress[left[k]].encode;
    }
    FPlan.totalBytes = 0;
    for (qsizetype i = 0; i < FProgress.size(); ++i) {
        if (FProgress[i].done)
            FPlan.encodes[i].bytes = FProgress[i].bytes;
        FPlan.totalBytes += FPlan.encodes[i].bytes;
    }
}
