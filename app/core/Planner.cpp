// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Planner.h"

#include "Exception.h"
#include "Units.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Works out a video rate for each recording so that the set's predicted files fill a capacity.
// FitPlan has ModelsOf check the request and reduce each source to a RecordingModel, a straight
// line of bytes over video rate between a lowest and a highest rate. It refuses sets that are too
// large even at their lowest rates, then CommonFactor finds the one factor k that spends the
// remaining room, and EncodeOf turns k back into each recording's rate, bytes and reason for being
// held. The container model is asked for two points of a line at most; the search for k works on
// the lines alone.
constexpr double Infinity = std::numeric_limits<double>::infinity();

QString Tr(const char *text)
{
    return QCoreApplication::translate("Planner", text);
}

// An excess of 0.01 MB reads as 0.1: times 10 it is 0.1, the ceiling of that is 1, and a tenth of
// it is 0.1.
QString MBytesText(double bytes)
{
    // rounded up, so that no amount that is over reads as none
    return QString::number(std::ceil(bytes / BytesPerMByte * 10) / 10, 'f', 1);
}

// Empty optionals pass, since an unknown picture or rate can still be planned in some requests; a
// value that is there must be finite and in range. An audio rate of 0 is allowed, a duration of 0
// is not. The first problem found is the one reported.
void CheckSource(const PlanSource &source)
{
    const auto refuse = [&](const char *problem) {
        throw rtl::Exception(QStringLiteral("%1: %2").arg(source.file, Tr(problem)));
    };
    if (!std::isfinite(source.seconds) || !(source.seconds > 0))
        refuse(QT_TRANSLATE_NOOP("Planner", "録画時間がありません"));
    if (!std::isfinite(source.audioKbps) || source.audioKbps < 0)
        refuse(QT_TRANSLATE_NOOP("Planner", "音声ビットレートが正しくありません"));
    if ((source.width && *source.width <= 0) || (source.height && *source.height <= 0) ||
        (source.frameRate && !(std::isfinite(*source.frameRate) && *source.frameRate > 0)))
        refuse(QT_TRANSLATE_NOOP("Planner", "画面サイズかフレームレートが正しくありません"));
    if (source.videoKbps && !(std::isfinite(*source.videoKbps) && *source.videoKbps > 0))
        refuse(QT_TRANSLATE_NOOP("Planner", "ビデオビットレートが正しくありません"));
}

void CheckRequest(const PlanRequest &request)
{
    if (request.container == Container::AsDesigned)
        throw rtl::Exception(Tr(QT_TRANSLATE_NOOP("Planner", "計画にはコンテナが要ります")));
    if (request.capacityBytes < 0)
        throw rtl::Exception(Tr(QT_TRANSLATE_NOOP("Planner", "記憶容量が負です")));
    // At 100 % the target in FitPlan, capacity * (1 - margin / 100), would be 0.
    if (!std::isfinite(request.marginPercent) || request.marginPercent < 0 || request.marginPercent >= 100)
        throw rtl::Exception(Tr(QT_TRANSLATE_NOOP("Planner", "余裕は 0 以上 100 % 未満です")));
    if (request.audioKbps && !(std::isfinite(*request.audioKbps) && *request.audioKbps >= 0))
        throw rtl::Exception(Tr(QT_TRANSLATE_NOOP("Planner", "音声ビットレートが正しくありません")));
    for (const PlanSource &source : request.sources)
        CheckSource(source);
}

double AudioKbps(const PlanRequest &request, const PlanSource &source)
{
    // Without audio streams the rate is 0 even where one rate is set for all, so that rate adds no
    // bytes to a recording that has no audio.
    return source.audioStreams > 0 ? request.audioKbps.value_or(source.audioKbps) : 0;
}

double FileBytes(const PlanRequest &request, const PlanSource &source, double videoKbps)
{
    return EncodeBytes(request, source, videoKbps, AudioKbps(request, source));
}

// The lowest of what holds the recording's video down, and which it is: a video disc's limits and the encoder's
// most, which is all it may be asked, then its own rate, which wins a tie and lets its streams be copied.
void HoldDown(RecordingModel &model, const PlanRequest &request, const PlanSource &source, double audio)
{
    const auto lower = [&](double kbps, Held held) {
        // Strictly lower, so of two equal limits the one asked first keeps its name in heldHigh.
        if (kbps < model.high) {
            model.high = kbps;
            model.heldHigh = held;
        }
    };
    if (const auto &limits = request.limits) {
        // Which limit binds depends on the audio. With a largest video rate of 9000, a total of
        // 10000 and no overhead, audio of 500 leaves 9500, so the video limit holds; audio of 1500
        // leaves 8500, so the total does.
        const bool byVideo = PeakVideoKbps(*limits, audio) >= limits->maxVideoKbps;
        lower(MostAverageVideoKbps(*limits, audio), byVideo ? Held::VideoLimit : Held::TotalLimit);
    }
    lower(EncoderMaxVideoKbps(request), Held::EncoderLimit);
    // Taken before the source's own rate is looked at: with limits at 8000 and a source of 6000,
    // mostKbps is 8000 and high is 6000.
    model.mostKbps = model.high;
    if (source.videoKbps && *source.videoKbps <= model.high) {
        model.high = *source.videoKbps;
        model.heldHigh = Held::Source;
    }
}

RecordingModel ModelOf(const PlanRequest &request, const PlanSource &given)
{
    const PlanSource source = AsEncoded(request, given);
    const double audio = AudioKbps(request, source);
    const auto &limits = request.limits;
    // Equality is refused too, as it leaves the video nothing. The test stands before the one for
    // video, so it also applies to a recording of audio alone.
    if (limits && audio >= limits->maxTotalKbps)
        throw rtl::Exception(QStringLiteral("%1: %2").arg(
            source.file, Tr(QT_TRANSLATE_NOOP("Planner", "音声だけで %1 の上限 %2 kbit/s に達します"))
                             .arg(QString::fromLatin1(limits->caption))
                             .arg(limits->maxTotalKbps)));
    RecordingModel model;
    // A video rate of 0 does not drop the video stream: the container model is still told that
    // there is one, and a video disc's navigation is added, so those costs belong to the fixed
    // part.
    model.fixedBytes = FileBytes(request, source, 0);
    // One audio rate for all means new audio streams, which rules out a copy unless the recording
    // has no audio to change.
    const bool ownAudio = !request.audioKbps || source.audioStreams == 0;
    model.copyable = ownAudio && StreamsGoInAsTheyAre(request, source);
    if (!source.hasVideo) {
        // The default is infinity, so it has to be set here. The weight stays 0, by which
        // CommonFactor knows to leave the recording out.
        model.high = 0;
        return model;
    }
    // the model is affine in the video rate: its slope over a wide step
    constexpr double Step = 10000;
    // The wide step keeps rounding out of the slope: one byte more or less at either end moves it
    // by only 1/10000 byte per kbit/s.
    model.bytesPerKbps = (FileBytes(request, source, Step) - model.fixedBytes) / Step;

    const std::optional<double> pixels = source.PixelsPerSecond();
    if (request.same == SameBy::Quality && !pixels)
        throw rtl::Exception(QStringLiteral("%1: %2").arg(
            source.file, Tr(QT_TRANSLATE_NOOP("Planner", "画面サイズかフレームレートが分からないので、"
                                                         "画質を揃えられません"))));
    // With 1000 bits to the kbit, 1920 x 1080 at 30 frames is 62,208,000 pixels a second and a
    // weight of 62,208, so k = 0.1 bits per pixel asks for 6220.8 kbit/s.
    model.weight = request.same == SameBy::Quality ? *pixels / BitsPerKbit : 1;
    // Goes by the picture even where all get the same rate: the recording above has a floor of
    // 0.02 * 62,208 = 1244.16 kbit/s. FloorKbps is reached only with SameBy::Rate, as quality
    // without a known picture has been refused by now.
    const double floor = pixels ? FloorBitsPerPixel * *pixels / BitsPerKbit : FloorKbps;
    HoldDown(model, request, source, audio);
    // Needs the high that HoldDown has just set. low must not pass high, or std::clamp in EncodeOf
    // has no defined result; a source of 800 kbit/s under a floor of 1244 gets 800 for both.
    model.low = std::min(floor, model.high);
    return model;
}

[[noreturn]] void ThrowTooLarge()
{
    throw rtl::Exception(Tr(QT_TRANSLATE_NOOP("Planner", "値が大き過ぎて計画できません")));
}

// Where the rate of the predicted bytes in k changes: a recording starts to grow past its floor, or stops at its
// limit.
struct Breakpoint {
    double k;
    double slope; // bytes per unit of k, gained or lost
    // Counted beside the slope because sums of doubles may not come back to exactly 0 once nothing
    // grows any more, while an integer does.
    int growing;  // +1 or -1
};

// The common factor k at which the files take `target` bytes, the sum being at most `target` at k = 0; infinite
// where the limits hold every recording short of it. The sum is piecewise linear and never falls in k: walked over
// its sorted breakpoints.
double CommonFactor(const QList<RecordingModel> &terms, double target)
{
    // Two recordings of weight 1 and 10 bytes per kbit/s, both with low 100, highs 300 and 1000,
    // no fixed bytes, target 10000: the sum starts at 2000, grows by 20 per k from 100 to 6000 at
    // 300, then by 10. At 1000 it would be 13000, so k = 300 + 4000 / 10 = 700, and 3000 + 7000
    // bytes meet the target.
    std::vector<Breakpoint> points;
    points.reserve(2 * terms.size());
    double value = 0;
    for (const RecordingModel &term : terms) {
        value += term.fixedBytes + term.bytesPerKbps * term.low;
        // Without video nothing grows with k, and the divisions below would be by 0.
        if (term.weight <= 0)
            continue;
        const double slope = term.bytesPerKbps * term.weight;
        points.push_back({term.low / term.weight, slope, +1});
        if (std::isfinite(term.high))
            points.push_back({term.high / term.weight, -slope, -1});
    }
    // Points at the same k may come in either order: the distance between them is 0, so the sum
    // does not change from one to the next.
    std::ranges::sort(points, {}, &Breakpoint::k);

    double k = 0, slope = 0;
    int growing = 0;
    for (const Breakpoint &point : points) {
        const double next = value + slope * (point.k - k);
        // nothing grows only before the first point: there the floors alone reach the target
        if (next >= target)
            return growing > 0 ? std::max(k, k + (target - value) / slope) : point.k;
        value = next;
        k = point.k;
        slope += point.slope;
        growing += point.growing;
    }
    // With a finite high for every recording nothing grows past the last point, and the infinite k
    // makes EncodeOf clamp each rate to its high.
    return growing > 0 ? k + (target - value) / slope : Infinity;
}

PlannedEncode EncodeOf(const PlanRequest &request, const PlanSource &given, const RecordingModel &term, double k)
{
    const PlanSource source = AsEncoded(request, given);
    PlannedEncode encode;
    encode.audioKbps = AudioKbps(request, source);
    // The test also keeps an infinite k away from a weight of 0, whose product is not a number.
    if (source.hasVideo) {
        const double wanted = k * term.weight;
        encode.videoKbps = std::clamp(wanted, term.low, term.high);
        // Asked before the floor, so that where a limit below the floor has made low and high
        // equal, the limit is given as the reason.
        if (std::isfinite(term.high) && encode.videoKbps >= term.high)
            encode.held = term.heldHigh;
        else if (wanted < term.low)
            encode.held = Held::Floor;
        if (const auto pixels = source.PixelsPerSecond())
            encode.bitsPerPixel = encode.videoKbps * BitsPerKbit / *pixels;
    }
    // the model at the planned rate, as it is affine in it
    encode.bytes = term.fixedBytes + term.bytesPerKbps * encode.videoKbps;
    // A copy has the source's rate, so it fits the plan only where that very rate is what holds
    // the video; any lower one needs an encode.
    encode.copy = term.copyable && (!source.hasVideo || encode.held == Held::Source);
    return encode;
}

} // namespace

bool IsDvdVideo(const PlanRequest &request)
{
    return request.limits && request.container == Container::Ps;
}

QString EncodedVideoCodec(const PlanRequest &request)
{
    return IsDvdVideo(request) ? QStringLiteral("MPEG Video") : QStringLiteral("AVC");
}

std::optional<BlurayFormat> BlurayFormatOf(const PlanRequest &request, const PlanSource &source)
{
    if (!request.limits || request.container != Container::M2ts || !source.hasVideo)
        return std::nullopt;
    return BlurayFormatFor(source.width, source.height, source.frameRate, source.displayAspect);
}

PlanSource AsEncoded(const PlanRequest &request, const PlanSource &source)
{
    PlanSource encoded = source;
    // Only the picture size and frame rate are replaced; duration, codecs, audio and the source's
    // own video rate stay as read.
    if (const auto format = BlurayFormatOf(request, source)) {
        encoded.width = format->width;
        encoded.height = format->height;
        encoded.frameRate = format->FrameRate();
    }
    return encoded;
}

double EncoderMaxVideoKbps(const PlanRequest &request)
{
    // H.264's MaxBR at level 5.2, the highest x264 sets; MPEG-2's at the high level of the Main profile
    constexpr double H264Kbps = 240'000, Mpeg2Kbps = 80'000;
    // Any codec name other than AVC gets the MPEG-2 ceiling, so another codec in EncodedVideoCodec
    // needs its own case here.
    return EncodedVideoCodec(request) == u"AVC" ? H264Kbps : Mpeg2Kbps;
}

bool StreamsGoInAsTheyAre(const PlanRequest &request, const PlanSource &source)
{
    if (request.limits || (source.hasVideo && !TakesAsItIs(request.container, source.videoCodec)))
        return false;
    const int streams = std::max(source.audioStreams, 0);
    // A list that does not name one codec for each stream refuses the copy. Without audio an empty
    // list passes, as all_of is true of an empty range.
    return source.audioCodecs.size() == streams && std::ranges::all_of(source.audioCodecs, [&](const QString &codec) {
               return TakesAsItIs(request.container, codec);
           });
}

double EncodeBytes(const PlanRequest &request, const PlanSource &source, double videoKbps, double audioKbps)
{
    const Packaging packaging{request.container, AsEncoded(request, source).frameRate.value_or(DefaultFrameRate),
                              std::nullopt};
    const StreamRates rates{videoKbps, audioKbps, source.hasVideo, audioKbps > 0};
    return static_cast<double>(PackagedBytes(packaging, rates, source.seconds)) + NavigationBytes(request, source);
}

QList<RecordingModel> ModelsOf(const PlanRequest &request)
{
    // Comes before the first model, so that ModelOf can count on positive durations and on
    // pictures that are positive where known.
    CheckRequest(request);
    QList<RecordingModel> models;
    models.reserve(request.sources.size());
    for (const PlanSource &source : request.sources)
        models << ModelOf(request, source);
    return models;
}

double LeastBytes(const PlanRequest &request, const PlanSource &source)
{
    // ModelOf does not check its input and neither does this, so the request and source must
    // already meet what CheckRequest asks.
    const RecordingModel model = ModelOf(request, source);
    return model.fixedBytes + model.bytesPerKbps * model.low;
}

double NavigationBytes(const PlanRequest &request, const PlanSource &source)
{
    return request.limits && source.hasVideo ? request.limits->navigationBytesPerSecond * source.seconds : 0;
}

PlanSource PlanSourceOf(const QString &file, const Recording &recording)
{
    // The values go by the order of PlanSource's fields, from file to audioStreams, so a field put
    // among those in the struct has to be put here too.
    PlanSource source{file,
                      recording.seconds.value_or(0),
                      recording.width,
                      recording.height,
                      recording.frameRate,
                      recording.audioKbps.value_or(0),
                      recording.audioStreams};
    // An empty optional is unequal to 0.0, so an unknown rate counts as video, and videoKbps then
    // stays empty.
    source.hasVideo = recording.videoKbps != 0.0;
    if (source.hasVideo)
        source.videoKbps = recording.videoKbps;
    source.videoCodec = recording.videoCodec;
    source.audioCodecs = recording.audioCodecs;
    source.displayAspect = recording.displayAspect;
    return source;
}

Unplannable UnplannableBy(const Recording &recording, bool audioForAll)
{
    // Asked first, so a recording that lacks both is reported for its duration.
    if (!recording.seconds)
        return Unplannable::Duration;
    if (!recording.audioKbps && !audioForAll)
        return Unplannable::AudioRate;
    return Unplannable::No;
}

PlanSource PlannableSource(const QString &file, const Recording &recording, bool audioForAll)
{
    const QString shown = QDir::toNativeSeparators(file);
    switch (UnplannableBy(recording, audioForAll)) {
    case Unplannable::Duration:
        throw rtl::Exception(
            Tr(QT_TRANSLATE_NOOP("Planner", "%1 の録画時間が分からないので計画できません")).arg(shown));
    case Unplannable::AudioRate:
        throw rtl::Exception(
            Tr(QT_TRANSLATE_NOOP("Planner", "%1 の音声ビットレートが分からないので計画できません")).arg(shown));
    case Unplannable::No:
        break;
    }
    return PlanSourceOf(file, recording);
}

std::optional<double> PlanSource::PixelsPerSecond() const
{
    if (!width || !height || !frameRate)
        return std::nullopt;
    // The first factor is made a double so that the whole product is one: width times height in
    // int could overflow.
    return double(*width) * *height * *frameRate;
}

bool PicturesKnown(const QList<PlanSource> &sources)
{
    // A recording without video does not stand in the way, and an empty list gives true.
    return std::ranges::all_of(sources,
                               [](const PlanSource &source) { return !source.hasVideo || source.PixelsPerSecond(); });
}

Plan FitPlan(const PlanRequest &request)
{
    const QList<RecordingModel> terms = ModelsOf(request);

    const double capacity = static_cast<double>(request.capacityBytes);
    // A capacity of 4,700,000,000 bytes with a margin of 1 % gives a target of 4,653,000,000.
    const double target = capacity * (1 - request.marginPercent / 100);
    double audioAlone = 0, atFloor = 0;
    for (const RecordingModel &term : terms) {
        audioAlone += term.fixedBytes;
        atFloor += term.fixedBytes + term.bytesPerKbps * term.low;
    }
    // Tested before the comparisons below, which are false for a value that is not a number and
    // would let it through.
    if (!std::isfinite(atFloor))
        ThrowTooLarge();
    // Held against the whole capacity; audio that fits it but eats into the margin is refused by
    // the next test instead, which goes by the target.
    if (audioAlone > capacity)
        throw rtl::Exception(Tr(QT_TRANSLATE_NOOP("Planner", "音声だけで %1 MB になり、記憶容量 %2 MB に入りません"))
                                 .arg(MBytesText(audioAlone), QString::number(capacity / BytesPerMByte, 'f', 1)));
    if (atFloor > target)
        throw rtl::Exception(
            Tr(QT_TRANSLATE_NOOP("Planner", "最低の画質（%1 ビット/画素、画面サイズが分からないものは %2 kbit/s）"
                                            "でも %3 MB 多過ぎて入りません"))
                .arg(FloorBitsPerPixel)
                .arg(FloorKbps)
                .arg(MBytesText(atFloor - target)));

    // Of 4,653,000,000 bytes the rounding room takes under 5. Where that puts the aim just below a
    // set that fits only at its floors, CommonFactor returns its first breakpoint and every
    // recording stays at its floor.
    const double k = CommonFactor(terms, target * (1 - RoundingRoom));
    Plan plan;
    // The full capacity, not the target, so FreeBytes counts the margin as free.
    plan.capacityBytes = capacity;
    plan.encodes.reserve(request.sources.size());
    // One index serves both lists, as ModelsOf keeps the order of the sources.
    for (qsizetype i = 0; i < request.sources.size(); ++i) {
        const PlannedEncode encode = EncodeOf(request, request.sources[i], terms[i], k);
        plan.totalBytes += encode.bytes;
        plan.encodes << encode;
    }
    // Checked at the end as well, since inputs that are each finite can still overflow once
    // multiplied and summed.
    const bool finite = std::isfinite(plan.totalBytes) && std::ranges::all_of(plan.encodes, [](const auto &e) {
                            return std::isfinite(e.videoKbps) && std::isfinite(e.bitsPerPixel.value_or(0));
                        });
    if (!finite)
        ThrowTooLarge();
    return plan;
}
