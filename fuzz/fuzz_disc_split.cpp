// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// A set split onto discs, on any inputs. The input is text of blank-separated fields: a container name, "quality" or
// "rate", the margin in percent, a disc's MBytes, the MBytes each recording takes of it besides its file, the least
// bits per pixel, the number of discs ("auto" for the fewest), a medium whose video format limits the rates ("-" for
// none), then for each recording its seconds, width, height, frame rate ("-" for unknown), audio rate and 0 where it
// has no video. Whatever they are, the split is a clean rtl::Exception or discs that hold the set in its order, each
// within its capacity less the margin, every recording at the least quality or held below it; and on sets of up to
// eight recordings no split onto fewer discs holds the set (nor, where it was refused, onto as many as were asked),
// as every split tried one by one with FitPlan says.
#include "Check.h"
#include "Fields.h"

#include "DiscSplit.h"
#include "Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// What a qint64 of bytes holds of so many MBytes; beyond, none.
qint64 Bytes(double mbytes)
{
    return std::isfinite(mbytes) && mbytes > 0 && mbytes < 9e12 ? qint64(mbytes * 1e6) : 0;
}

DiscSplitRequest RequestOf(Fields &fields)
{
    DiscSplitRequest request;
    PlanRequest &plan = request.plan;
    plan.container = ContainerNamed(fields.Word()).value_or(Container::Mkv);
    plan.same = fields.Word() == u"rate" ? SameBy::Rate : SameBy::Quality;
    plan.marginPercent = fields.Number();
    const qint64 disc = Bytes(fields.Number());
    const qint64 perRecording = Bytes(fields.Number());
    request.capacityFor = [disc, perRecording](qsizetype files) {
        const double taken = double(files) * double(perRecording);
        return taken >= double(disc) ? 0 : disc - qint64(taken);
    };
    request.leastBitsPerPixel = fields.Number();
    bool asked = false;
    const int discs = fields.Word().toInt(&asked);
    if (asked)
        request.discs = discs;
    if (const auto medium = MediumNamed(fields.Word()))
        plan.limits = FactsOf(*medium).video;
    while (fields.next + 6 <= fields.words.size() && plan.sources.size() < 24) {
        PlanSource source;
        source.file = QStringLiteral("r%1").arg(plan.sources.size());
        source.seconds = fields.Number();
        const auto whole = [](std::optional<double> value) {
            return value && std::fabs(*value) < 1e9 ? std::optional(int(*value)) : std::nullopt;
        };
        source.width = whole(fields.Optional());
        source.height = whole(fields.Optional());
        source.frameRate = fields.Optional();
        source.audioKbps = fields.Number();
        source.hasVideo = fields.Number() != 0;
        plan.sources << source;
    }
    return request;
}

// Whether every recording of the plan has the least quality, or is held below it by a limit or its own rate; `slack`
// the share of it that may be missing.
bool KeepsTheLeast(const DiscSplitRequest &request, const Plan &plan, double slack)
{
    return std::ranges::all_of(plan.encodes, [&](const PlannedEncode &encode) {
        const bool heldBelow = encode.held != Held::No && encode.held != Held::Floor;
        return !encode.bitsPerPixel || heldBelow || *encode.bitsPerPixel >= request.leastBitsPerPixel * (1 - slack);
    });
}

// A disc of the recordings from `first`, `count` of them, as FitPlan plans it; empty where it refuses.
std::optional<Plan> DiscOf(const DiscSplitRequest &request, qsizetype first, qsizetype count)
{
    PlanRequest disc = request.plan;
    disc.sources = request.plan.sources.mid(first, count);
    disc.capacityBytes = request.capacityFor(count);
    try {
        return FitPlan(disc);
    } catch (const rtl::Exception &) {
        return std::nullopt;
    }
}

// Whether some split onto at most `discs` discs holds the set with every recording clearly at the least quality:
// each of the 2^(n-1) ways to cut it tried.
bool SomeSplitHolds(const DiscSplitRequest &request, qsizetype discs)
{
    const qsizetype n = request.plan.sources.size();
    for (std::uint32_t cuts = 0; cuts < (std::uint32_t{1} << (n - 1)); ++cuts) {
        if (std::popcount(cuts) + 1 > discs)
            continue;
        bool holds = true;
        for (qsizetype first = 0; first < n && holds;) {
            qsizetype end = first + 1;
            while (end < n && (cuts >> (end - 1) & 1U) == 0)
                ++end;
            const std::optional<Plan> plan = DiscOf(request, first, end - first);
            holds = plan && KeepsTheLeast(request, *plan, -1e-6);
            first = end;
        }
        if (holds)
            return true;
    }
    return false;
}

constexpr qsizetype BruteForceUpTo = 8;

void CheckSplit(const DiscSplitRequest &request, const QList<DiscPlan> &discs, const QString &text)
{
    const qsizetype n = request.plan.sources.size();
    if (request.discs)
        Check(discs.size() == *request.discs, "as many discs as asked", text);
    qsizetype next = 0;
    for (const DiscPlan &disc : discs) {
        const qsizetype count = disc.request.sources.size();
        Check(disc.first == next && count > 0, "each disc the next run of the set, none empty", text);
        for (qsizetype i = 0; i < count; ++i)
            Check(disc.request.sources[i].file == request.plan.sources[next + i].file, "the set's order", text);
        next += count;
        Check(disc.plan.encodes.size() == count, "an encode for each recording of the disc", text);
        Check(disc.request.capacityBytes == request.capacityFor(count), "each disc its capacity", text);
        const double target = double(disc.request.capacityBytes) * (1 - request.plan.marginPercent / 100);
        Check(disc.plan.totalBytes <= target * (1 + 1e-9), "each disc within its capacity less the margin", text);
        Check(KeepsTheLeast(request, disc.plan, 1e-6), "every recording at the least quality or held", text);
    }
    Check(next == n, "every recording on a disc", text);
    if (!request.discs && n <= BruteForceUpTo && discs.size() > 1)
        Check(!SomeSplitHolds(request, discs.size() - 1), "no split onto fewer discs holds the set", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    Fields fields{text.split(QLatin1Char(' '), Qt::SkipEmptyParts)};
    const DiscSplitRequest request = RequestOf(fields);
    const qsizetype n = request.plan.sources.size();
    try {
        CheckSplit(request, SplitOntoDiscs(request), text);
    } catch (const rtl::Exception &error) {
        Check(!error.message().isEmpty(), "an error says what is wrong", text);
        // more discs than recordings, or a least quality that is none, are refused whatever they would hold
        const bool least = std::isfinite(request.leastBitsPerPixel) && request.leastBitsPerPixel >= 0;
        if (least && n > 0 && n <= BruteForceUpTo && request.discs.value_or(n) <= n)
            Check(!SomeSplitHolds(request, request.discs.value_or(n)),
                  "a set refused that a split onto the discs asked holds", text);
    }
    return 0;
}
