// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The fit planner: the rates at which a set of recordings fills a disc, each file as the container model predicts
// it, a video disc's limits holding some, and the sets that cannot fit.
#include "Planner.h"

#include "CaseName.h"
#include "Exception.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

PlanSource Source(const char *file, double minutes, std::optional<int> width, std::optional<int> height,
                  std::optional<double> fps, double audioKbps)
{
    return {QString::fromLatin1(file), minutes * 60, width, height, fps, audioKbps};
}

// An evening's recordings: a film in full HD at 23.976 fps, two episodes in SD, a 720p music show at 59.94 fps and
// a 25 fps documentary.
const QList<PlanSource> Evening{
    Source("film.ts", 125, 1920, 1080, 23.976, 448),   Source("episode1.ts", 46, 720, 480, 29.97, 192),
    Source("episode2.ts", 46, 720, 480, 29.97, 192),   Source("music.ts", 58, 1280, 720, 59.94, 320),
    Source("documentary.ts", 52, 1440, 1080, 25, 256),
};

constexpr qint64 Dvd = 4'700'000'000;
constexpr qint64 Bd = 25'000'000'000;

VideoDiscFormat DvdVideo()
{
    return *FactsOf(Medium::Dvd).video;
}

double Target(const PlanRequest &request)
{
    return double(request.capacityBytes) * (1 - request.marginPercent / 100);
}

// The file the container model predicts for the recording at the planned rates, counted here on its own, with a
// video disc's navigation.
double PredictedBytes(const PlanRequest &request, const PlanSource &source, const PlannedEncode &encode)
{
    const StreamRates rates{encode.videoKbps, encode.audioKbps, source.hasVideo, encode.audioKbps > 0};
    return NavigationBytes(request, source) +
           static_cast<double>(
               ContainerBytes(request.container, rates, source.seconds, source.frameRate.value_or(DefaultFrameRate)));
}

bool Near(double a, double b, double relative = 1e-9)
{
    return std::fabs(a - b) <= relative * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The models that a re-plan outside the planner (the encode script) takes say this plan: each file their affine
// bytes at its rate, the rate within their floor and ceiling and at the one that holds it, a copy where they allow
// it; the most the encoder may be asked is a video disc's limits and the encoder's, whatever the source's own rate.
void ExpectTheModelsPlan(const PlanRequest &request, const Plan &plan)
{
    const QList<RecordingModel> models = ModelsOf(request);
    ASSERT_EQ(models.size(), plan.encodes.size());
    for (qsizetype i = 0; i < models.size(); ++i) {
        const RecordingModel &model = models[i];
        const PlannedEncode &encode = plan.encodes[i];
        SCOPED_TRACE(request.sources[i].file.toStdString());
        EXPECT_TRUE(Near(encode.bytes, model.fixedBytes + model.bytesPerKbps * encode.videoKbps))
            << encode.bytes << " against " << model.fixedBytes + model.bytesPerKbps * encode.videoKbps;
        EXPECT_GE(encode.videoKbps, model.low);
        EXPECT_LE(encode.videoKbps, model.high);
        if (encode.held == Held::Floor) {
            EXPECT_EQ(encode.videoKbps, model.low);
        } else if (encode.held != Held::No) {
            EXPECT_EQ(encode.held, model.heldHigh);
            EXPECT_EQ(encode.videoKbps, model.high);
        }
        EXPECT_EQ(encode.copy, model.copyable && (!request.sources[i].hasVideo || encode.held == Held::Source));
        if (request.sources[i].hasVideo) {
            EXPECT_GT(model.weight, 0);
            double most = EncoderMaxVideoKbps(request);
            if (const auto &limits = request.limits)
                most = std::min(most, MostAverageVideoKbps(*limits, encode.audioKbps));
            EXPECT_EQ(model.mostKbps, most);
            EXPECT_GE(model.mostKbps, model.high);
        } else {
            EXPECT_EQ(model.weight, 0);
            EXPECT_EQ(model.bytesPerKbps, 0);
        }
    }
}

// What every plan keeps: an encode for each recording in its order, finite and non-negative, each file as the
// model predicts it at the recording's own frame rate and audio, the files adding up to the total, and bits per
// pixel that are the rate over the picture.
void ExpectSound(const PlanRequest &request, const Plan &plan)
{
    ASSERT_EQ(plan.encodes.size(), request.sources.size());
    double sum = 0;
    for (qsizetype i = 0; i < plan.encodes.size(); ++i) {
        const PlanSource &source = request.sources[i];
        const PlannedEncode &encode = plan.encodes[i];
        SCOPED_TRACE(source.file.toStdString());
        EXPECT_TRUE(std::isfinite(encode.videoKbps) && encode.videoKbps >= 0) << encode.videoKbps;
        EXPECT_EQ(encode.audioKbps, source.audioStreams ? request.audioKbps.value_or(source.audioKbps) : 0);
        EXPECT_TRUE(Near(encode.bytes, PredictedBytes(request, source, encode)))
            << encode.bytes << " against " << PredictedBytes(request, source, encode);
        if (const auto pixels = source.PixelsPerSecond(); pixels && source.hasVideo) {
            ASSERT_TRUE(encode.bitsPerPixel);
            EXPECT_TRUE(Near(*encode.bitsPerPixel, encode.videoKbps * 1000 / *pixels));
        } else {
            EXPECT_FALSE(encode.bitsPerPixel);
        }
        sum += encode.bytes;
    }
    EXPECT_TRUE(Near(sum, plan.totalBytes)) << sum << " against " << plan.totalBytes;
    EXPECT_EQ(plan.capacityBytes, double(request.capacityBytes));
    ExpectTheModelsPlan(request, plan);
}

// The rate the plan gives the same to every recording it does not hold: bits per pixel, or kbit/s.
double SharedValue(const PlanRequest &request, const PlannedEncode &encode)
{
    return request.same == SameBy::Quality ? *encode.bitsPerPixel : encode.videoKbps;
}

void ExpectFree(const PlanRequest &request, const Plan &plan)
{
    std::optional<double> shared;
    for (const PlannedEncode &encode : plan.encodes) {
        if (encode.held != Held::No)
            continue;
        if (!shared)
            shared = SharedValue(request, encode);
        EXPECT_TRUE(Near(SharedValue(request, encode), *shared))
            << SharedValue(request, encode) << " against " << *shared;
    }
}

// The plan's message, and the amount in MBytes it names before "MB".
double MBytesNamed(const QString &message, const char *before)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(\\d+\\.\\d) MB") + QString::fromUtf8(before)).match(message);
    EXPECT_TRUE(match.hasMatch()) << message.toStdString();
    return match.captured(1).toDouble();
}

QString FitError(const PlanRequest &request)
{
    try {
        FitPlan(request);
    } catch (const rtl::Exception &error) {
        return error.message();
    }
    ADD_FAILURE() << "the plan fitted";
    return {};
}

} // namespace

// Filling: the files take the capacity less the margin, never more and with a margin of 0 at least 99.5 % of it,
// in each container and either way of sharing.
struct FillCase {
    const char *name;
    Container container;
    SameBy same;
    double margin;
    qint64 capacity;
};

class PlannerFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(PlannerFillTest, FillsTheCapacityLessTheMargin)
{
    const FillCase &c = GetParam();
    const PlanRequest request{Evening, c.capacity, c.container, c.same, std::nullopt, c.margin};
    const Plan plan = FitPlan(request);
    ExpectSound(request, plan);
    ExpectFree(request, plan);
    EXPECT_LE(plan.totalBytes, Target(request));
    EXPECT_GE(plan.totalBytes, 0.995 * Target(request));
    for (const PlannedEncode &encode : plan.encodes)
        EXPECT_EQ(encode.held, Held::No);
}

const FillCase FillCases[] = {
    {"MkvQualityMarginZero", Container::Mkv, SameBy::Quality, 0, Dvd},
    {"MkvQualityDefaultMargin", Container::Mkv, SameBy::Quality, PlanRequest{}.marginPercent, Dvd},
    {"Mp4RateMarginZero", Container::Mp4, SameBy::Rate, 0, Bd},
    {"TsQualityTenPercent", Container::Ts, SameBy::Quality, 10, Bd},
    {"M2tsRateDefaultMargin", Container::M2ts, SameBy::Rate, PlanRequest{}.marginPercent, 8'500'000'000},
    {"PsQualityMarginZero", Container::Ps, SameBy::Quality, 0, Dvd},
};

INSTANTIATE_TEST_SUITE_P(Containers, PlannerFillTest, ::testing::ValuesIn(FillCases), CaseName{});

TEST(PlannerTest, QualityGivesRatesAsThePicturesAndRateTheSameToAll)
{
    PlanRequest request{Evening, Dvd};
    const Plan byQuality = FitPlan(request);
    request.same = SameBy::Rate;
    const Plan byRate = FitPlan(request);
    // the rates go as the pixels a second: the film's 1920x1080 at 23.976 fps, the music show's 1280x720 at 59.94
    const double ratio = (1920.0 * 1080 * 23.976) / (1280.0 * 720 * 59.94);
    EXPECT_TRUE(Near(byQuality.encodes[0].videoKbps / byQuality.encodes[3].videoKbps, ratio, 1e-12));
    EXPECT_TRUE(Near(*byQuality.encodes[0].bitsPerPixel, *byQuality.encodes[3].bitsPerPixel, 1e-12));
    EXPECT_TRUE(Near(byRate.encodes[0].videoKbps, byRate.encodes[3].videoKbps, 1e-12));
    EXPECT_TRUE(Near(*byRate.encodes[0].bitsPerPixel / *byRate.encodes[3].bitsPerPixel, 1 / ratio, 1e-12));
    // both fill the same disc
    EXPECT_TRUE(Near(byQuality.totalBytes, byRate.totalBytes, 1e-6));
}

// A video disc's limits: a recording whose share would pass them is held at them and the others share the rest.
struct LimitCase {
    const char *name;
    QList<PlanSource> sources;
    SameBy same;
    std::optional<double> audio;
    QList<Held> held;
};

class PlannerLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(PlannerLimitTest, HoldsARecordingAtTheLimitAndTheOthersShareTheRest)
{
    const LimitCase &c = GetParam();
    const VideoDiscFormat limits = DvdVideo();
    const PlanRequest request{c.sources, Dvd, Container::Ps, c.same, c.audio, 2, limits};
    const Plan plan = FitPlan(request);
    ExpectSound(request, plan);
    ExpectFree(request, plan);
    EXPECT_LE(plan.totalBytes, Target(request));
    EXPECT_GE(plan.totalBytes, 0.995 * Target(request));
    for (qsizetype i = 0; i < plan.encodes.size(); ++i) {
        const PlannedEncode &encode = plan.encodes[i];
        SCOPED_TRACE(request.sources[i].file.toStdString());
        EXPECT_EQ(encode.held, c.held[i]);
        // the average with room under the peak, the peak and the audio in the program stream's rate with its packs
        const double peak = std::min(limits.maxVideoKbps, limits.maxTotalKbps / 1.06 - encode.audioKbps);
        EXPECT_LE(encode.videoKbps, 0.85 * peak * (1 + 1e-12));
        if (encode.held == Held::TotalLimit)
            EXPECT_TRUE(Near(encode.videoKbps, 0.85 * peak, 1e-12));
        else
            EXPECT_LT(encode.videoKbps, 0.85 * peak);
    }
}

// A short full-HD film would take some 20 Mbit/s of a DVD beside an hour of SD. The program stream's packs leave
// no audio room enough for video at 9800 kbit/s: the total limit is the one that holds.
const LimitCase LimitCases[] = {
    {"VideoLimit",
     {Source("film.ts", 20, 1920, 1080, 29.97, 192), Source("sd.ts", 60, 720, 480, 29.97, 192)},
     SameBy::Quality,
     std::nullopt,
     {Held::TotalLimit, Held::No}},
    // 448 kbit/s of audio leave the video's peak 9061 of the 10080 kbit/s
    {"TotalLimit",
     {Source("film.ts", 20, 1920, 1080, 29.97, 448), Source("sd.ts", 60, 720, 480, 29.97, 192)},
     SameBy::Quality,
     std::nullopt,
     {Held::TotalLimit, Held::No}},
    {"TotalLimitOfTheAudioForAll",
     {Source("film.ts", 20, 1920, 1080, 29.97, 192), Source("sd.ts", 60, 720, 480, 29.97, 192),
      Source("sd2.ts", 30, 720, 480, 29.97, 128)},
     SameBy::Quality,
     448,
     {Held::TotalLimit, Held::No, Held::No}},
    // the same rate for all, some 7 Mbit/s, but for the one whose 1536 kbit/s of audio leave its peak 7973 and its
    // average 6777
    {"RateTotalLimit",
     {Source("lpcm.vob", 30, 720, 480, 29.97, 1536), Source("sd.ts", 50, 720, 480, 29.97, 192)},
     SameBy::Rate,
     std::nullopt,
     {Held::TotalLimit, Held::No}},
};

INSTANTIATE_TEST_SUITE_P(DvdVideo, PlannerLimitTest, ::testing::ValuesIn(LimitCases), CaseName{});

// A DVD-Video's files as ffmpeg 5.1 writes them with -target ntsc-dvd or pal-dvd (a minute of testsrc2 with AC-3 at
// 192 kbit/s): a plan for a capacity of the file's size gives the video rate the file has, its navigation packs
// counted.
struct DvdFile {
    const char *name;
    double fps;
    int height;
    qint64 fileBytes;
    double videoKbps; // its stream's bytes over the minute
};

class PlannerDvdFileTest : public ::testing::TestWithParam<DvdFile> {};

TEST_P(PlannerDvdFileTest, PlansTheRateOfTheRealFile)
{
    const DvdFile &f = GetParam();
    const PlanRequest request{{Source("source.ts", 1, 720, f.height, f.fps, 192)},
                              f.fileBytes,
                              Container::Ps,
                              SameBy::Quality,
                              std::nullopt,
                              0,
                              DvdVideo()};
    const Plan plan = FitPlan(request);
    ExpectSound(request, plan);
    EXPECT_NEAR(plan.encodes[0].videoKbps, f.videoKbps, 0.005 * f.videoKbps);
}

const DvdFile DvdFiles[] = {
    {"Ntsc2000", 29.97, 480, 17'039'360, 2009.066},
    {"Ntsc6000", 29.97, 480, 48'504'832, 6155.368},
    {"Pal5000", 25, 576, 39'772'160, 5005.531},
};

INSTANTIATE_TEST_SUITE_P(DvdVideo, PlannerDvdFileTest, ::testing::ValuesIn(DvdFiles), CaseName{});

TEST(PlannerTest, WhenTheLimitsHoldEveryRecordingTheRestStaysFree)
{
    const PlanRequest request{{Source("a.ts", 10, 1920, 1080, 29.97, 192), Source("b.ts", 15, 1280, 720, 59.94, 448)},
                              Dvd,
                              Container::Ps,
                              SameBy::Quality,
                              std::nullopt,
                              0,
                              DvdVideo()};
    const Plan plan = FitPlan(request);
    ExpectSound(request, plan);
    EXPECT_EQ(plan.encodes[0].held, Held::TotalLimit);
    EXPECT_TRUE(Near(plan.encodes[0].videoKbps, 0.85 * (10080 / 1.06 - 192)));
    EXPECT_EQ(plan.encodes[1].held, Held::TotalLimit);
    EXPECT_TRUE(Near(plan.encodes[1].videoKbps, 0.85 * (10080 / 1.06 - 448)));
    // 25 minutes at some 10 Mbit/s: under 2 GB of the 4.7
    EXPECT_GT(plan.FreeBytes(), 2.7e9);
    EXPECT_TRUE(Near(plan.FreeBytes(), plan.capacityBytes - plan.totalBytes));
}

TEST(PlannerTest, WithTheSameRateAPictureThatNeedsMoreIsHeldAtItsFloor)
{
    // 0.02 bits per pixel of 4K at 60 fps are 9953 kbit/s; ten hours of SD leave it less
    const PlanRequest request{{Source("uhd.mkv", 60, 3840, 2160, 60, 256), Source("sd.ts", 600, 720, 480, 29.97, 192)},
                              8'500'000'000,
                              Container::Mkv,
                              SameBy::Rate};
    const Plan plan = FitPlan(request);
    ExpectSound(request, plan);
    EXPECT_EQ(plan.encodes[0].held, Held::Floor);
    EXPECT_TRUE(Near(*plan.encodes[0].bitsPerPixel, FloorBitsPerPixel));
    EXPECT_EQ(plan.encodes[1].held, Held::No);
    EXPECT_LT(plan.encodes[1].videoKbps, plan.encodes[0].videoKbps);
    EXPECT_GE(plan.totalBytes, 0.995 * Target(request));
    EXPECT_LE(plan.totalBytes, Target(request));
}

TEST(PlannerTest, OneAudioRateForAllTakesThePlaceOfEachOwn)
{
    PlanRequest request{Evening, Dvd};
    const Plan own = FitPlan(request);
    request.audioKbps = 96;
    const Plan forAll = FitPlan(request);
    ExpectSound(request, forAll);
    for (const PlannedEncode &encode : forAll.encodes)
        EXPECT_EQ(encode.audioKbps, 96);
    // less audio leaves the video more
    EXPECT_GT(forAll.encodes[0].videoKbps, own.encodes[0].videoKbps);
    // a recording without audio gains none
    request.sources[1].audioStreams = 0;
    const Plan silent = FitPlan(request);
    ExpectSound(request, silent);
    EXPECT_EQ(silent.encodes[1].audioKbps, 0);
    request.audioKbps = 0; // no audio at all
    ExpectSound(request, FitPlan(request));
}

TEST(PlannerTest, ARecordingWithoutVideoKeepsItsAudioAlone)
{
    PlanRequest request{
        {Source("radio.ts", 120, {}, {}, {}, 128), Source("film.ts", 100, 1280, 720, 25, 192)}, Dvd, Container::Mp4};
    request.sources[0].hasVideo = false;
    // without video the unknown picture does not stop the same quality for the rest
    EXPECT_TRUE(PicturesKnown(request.sources));
    const Plan plan = FitPlan(request);
    ExpectSound(request, plan);
    EXPECT_EQ(plan.encodes[0].videoKbps, 0);
    EXPECT_EQ(plan.encodes[0].held, Held::No);
    EXPECT_GE(plan.totalBytes, 0.995 * Target(request));
}

TEST(PlannerTest, QualityNeedsEveryPictureAndTheRateTakesAFloorForThoseNotKnown)
{
    QList<PlanSource> sources = Evening;
    sources[2].width.reset();
    EXPECT_FALSE(PicturesKnown(sources));
    PlanRequest request{sources, Dvd};
    EXPECT_TRUE(FitError(request).startsWith(QStringLiteral("episode2.ts: "))) << FitError(request).toStdString();
    request.same = SameBy::Rate;
    ExpectSound(request, FitPlan(request));

    // a disc only just large enough: each recording at least at its floor, 100 kbit/s where the picture is unknown
    double atFloor = 0;
    const auto floorOf = [&](const PlanSource &source) {
        const auto pixels = source.PixelsPerSecond();
        return pixels ? FloorBitsPerPixel * *pixels / 1000 : FloorKbps;
    };
    for (const PlanSource &source : request.sources)
        atFloor += PredictedBytes(request, source, {floorOf(source), source.audioKbps});
    request.capacityBytes = qint64(atFloor / (1 - request.marginPercent / 100) * 1.01);
    const Plan tight = FitPlan(request);
    ExpectSound(request, tight);
    for (qsizetype i = 0; i < tight.encodes.size(); ++i)
        EXPECT_GE(tight.encodes[i].videoKbps, floorOf(request.sources[i]) * (1 - 1e-12));
    EXPECT_EQ(tight.encodes[0].held, Held::Floor);
    EXPECT_EQ(tight.encodes[2].held, Held::No);
}

// The sets that cannot fit: the message says by how much, counted here at each recording's floor.
struct TooMuchCase {
    const char *name;
    QList<PlanSource> sources;
    qint64 capacity;
    SameBy same;
    const char *says; // what follows the amount
};

class PlannerTooMuchTest : public ::testing::TestWithParam<TooMuchCase> {};

TEST_P(PlannerTooMuchTest, SaysByHowMuchTheFloorIsOver)
{
    const TooMuchCase &c = GetParam();
    const PlanRequest request{c.sources, c.capacity, Container::Mkv, c.same};
    double atFloor = 0;
    for (const PlanSource &source : request.sources) {
        const auto pixels = source.PixelsPerSecond();
        PlannedEncode encode{pixels ? FloorBitsPerPixel * *pixels / 1000 : FloorKbps, source.audioKbps};
        atFloor += PredictedBytes(request, source, encode);
    }
    const double over = MBytesNamed(FitError(request), c.says);
    EXPECT_GE(over * 1e6, atFloor - Target(request));
    EXPECT_LE(over * 1e6, atFloor - Target(request) + 0.1e6);
}

const TooMuchCase TooMuchCases[] = {
    // three hours of full HD: 0.02 bits per pixel are 1243 kbit/s, 1.7 GB on a CD
    {"FullHdOnACd", {Source("long.ts", 180, 1920, 1080, 29.97, 192)}, 737'280'000, SameBy::Quality, " 多過ぎ"},
    {"UnknownPicturesAtTheirFloor",
     {Source("a.ts", 120, {}, {}, {}, 128), Source("b.ts", 120, 720, 480, {}, 128)},
     300'000'000,
     SameBy::Rate,
     " 多過ぎ"},
};

INSTANTIATE_TEST_SUITE_P(Floor, PlannerTooMuchTest, ::testing::ValuesIn(TooMuchCases), CaseName{});

TEST(PlannerTest, ACapacitySmallerThanTheAudioAloneIsRefused)
{
    // ten hours of 384 kbit/s: 1.7 GB of audio alone
    const PlanRequest request{{Source("concert.ts", 600, 1920, 1080, 25, 384)}, 737'280'000};
    const QString message = FitError(request);
    EXPECT_GE(MBytesNamed(message, " になり"), 1728);
    EXPECT_TRUE(message.contains(QStringLiteral("737.3 MB"))) << message.toStdString();
}

// Inputs no recording has are refused cleanly, naming the recording.
struct WrongInputCase {
    const char *name;
    std::function<void(PlanRequest &)> spoil;
};

class PlannerWrongInputTest : public ::testing::TestWithParam<WrongInputCase> {};

TEST_P(PlannerWrongInputTest, IsRefused)
{
    PlanRequest request{Evening, Dvd};
    GetParam().spoil(request);
    EXPECT_FALSE(FitError(request).isEmpty());
}

const WrongInputCase WrongInputs[] = {
    {"NoDuration", [](PlanRequest &r) { r.sources[1].seconds = 0; }},
    {"NotANumberDuration", [](PlanRequest &r) { r.sources[1].seconds = std::nan(""); }},
    {"NegativeAudio", [](PlanRequest &r) { r.sources[1].audioKbps = -1; }},
    {"NegativeAudioForAll", [](PlanRequest &r) { r.audioKbps = -1; }},
    {"ZeroWidth", [](PlanRequest &r) { r.sources[1].width = 0; }},
    {"InfiniteFrameRate", [](PlanRequest &r) { r.sources[1].frameRate = INFINITY; }},
    {"NegativeCapacity", [](PlanRequest &r) { r.capacityBytes = -1; }},
    {"WholeMargin", [](PlanRequest &r) { r.marginPercent = 100; }},
    {"NegativeMargin", [](PlanRequest &r) { r.marginPercent = -1; }},
    {"FormulaForContainer", [](PlanRequest &r) { r.container = Container::AsDesigned; }},
    {"AudioOverTheDiscsTotal",
     [](PlanRequest &r) {
         r.limits = DvdVideo();
         r.audioKbps = 10080;
     }},
    {"RadioOverTheDiscsTotal",
     [](PlanRequest &r) {
         r.limits = DvdVideo();
         r.sources[1].hasVideo = false;
         r.sources[1].audioKbps = 12000;
     }},
    {"AgesLong", [](PlanRequest &r) { r.sources[1].seconds = 1e300; }},
};

INSTANTIATE_TEST_SUITE_P(Inputs, PlannerWrongInputTest, ::testing::ValuesIn(WrongInputs), CaseName{});

TEST(PlannerTest, NoRecordingsTakeNothing)
{
    const Plan plan = FitPlan(PlanRequest{{}, Dvd});
    EXPECT_TRUE(plan.encodes.isEmpty());
    EXPECT_EQ(plan.totalBytes, 0);
    EXPECT_EQ(plan.FreeBytes(), double(Dvd));
}

// A read recording the plan cannot take is named with the value that is unknown; one rate for all stands for an
// unknown audio rate, and an unknown video rate is no reason.
struct UnplannableCase {
    const char *name;
    std::function<void(Recording &)> spoil;
    bool audioForAll;
    Unplannable by;
    const char *says;
};

class PlannableSourceTest : public ::testing::TestWithParam<UnplannableCase> {};

TEST_P(PlannableSourceTest, NamesTheFileAndWhatIsUnknown)
{
    const UnplannableCase &c = GetParam();
    Recording recording;
    recording.seconds = 1800;
    recording.videoKbps = 5000;
    recording.audioKbps = 192;
    recording.audioStreams = 1;
    recording.width = 1920;
    recording.height = 1080;
    recording.frameRate = 29.97;
    c.spoil(recording);
    const QString file = QStringLiteral("/rec/news.ts");
    EXPECT_EQ(UnplannableBy(recording, c.audioForAll), c.by);
    if (c.by == Unplannable::No) {
        const PlanSource source = PlannableSource(file, recording, c.audioForAll);
        EXPECT_EQ(source.file, file);
        EXPECT_EQ(source.seconds, 1800);
        EXPECT_TRUE(source.hasVideo);
        return;
    }
    try {
        PlannableSource(file, recording, c.audioForAll);
        ADD_FAILURE() << "planned";
    } catch (const rtl::Exception &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("/rec/news.ts の") + QString::fromUtf8(c.says)))
            << error.message().toStdString();
    }
}

const UnplannableCase UnplannableCases[] = {
    {"AllKnown", [](Recording &) {}, false, Unplannable::No, ""},
    {"NoDuration", [](Recording &r) { r.seconds.reset(); }, false, Unplannable::Duration, "録画時間"},
    {"NoDurationWithAnAudioRateForAll", [](Recording &r) { r.seconds.reset(); }, true, Unplannable::Duration,
     "録画時間"},
    {"NoAudioRate", [](Recording &r) { r.audioKbps.reset(); }, false, Unplannable::AudioRate, "音声ビットレート"},
    {"NoAudioRateButOneForAll", [](Recording &r) { r.audioKbps.reset(); }, true, Unplannable::No, ""},
    {"NoVideoRate", [](Recording &r) { r.videoKbps.reset(); }, false, Unplannable::No, ""},
};

INSTANTIATE_TEST_SUITE_P(Recordings, PlannableSourceTest, ::testing::ValuesIn(UnplannableCases), CaseName{});

// Nothing above the source: re-encoding a recording at more than its own video rate only adds bytes, so the plan
// holds it there and the others share the rest; nor above what the encoder takes, whatever the room.
struct SourceRateCase {
    const char *name;
    QList<PlanSource> sources;
    qint64 capacity;
    Container container;
    std::optional<VideoDiscFormat> limits;
    QList<Held> held;
};

PlanSource WithRate(PlanSource source, double videoKbps)
{
    source.videoKbps = videoKbps;
    return source;
}

class PlannerSourceRateTest : public ::testing::TestWithParam<SourceRateCase> {};

TEST_P(PlannerSourceRateTest, HoldsARecordingAtItsOwnRateAndTheOthersShareTheRest)
{
    const SourceRateCase &c = GetParam();
    const PlanRequest request{c.sources, c.capacity, c.container, SameBy::Quality, std::nullopt, 2, c.limits};
    const Plan plan = FitPlan(request);
    ExpectSound(request, plan);
    ExpectFree(request, plan);
    EXPECT_LE(plan.totalBytes, Target(request));
    bool sharing = false;
    for (qsizetype i = 0; i < plan.encodes.size(); ++i) {
        const PlanSource &source = request.sources[i];
        const PlannedEncode &encode = plan.encodes[i];
        SCOPED_TRACE(source.file.toStdString());
        EXPECT_EQ(encode.held, c.held[i]);
        EXPECT_LE(encode.videoKbps, source.videoKbps.value_or(INFINITY));
        EXPECT_LE(encode.videoKbps, EncoderMaxVideoKbps(request));
        if (encode.held == Held::Source) {
            EXPECT_EQ(encode.videoKbps, *source.videoKbps);
        } else if (encode.held == Held::EncoderLimit) {
            EXPECT_EQ(encode.videoKbps, 240'000);
        }
        sharing = sharing || encode.held == Held::No;
    }
    // where any recording is free to grow, the set fills the room; where none is, the rest stays free
    if (sharing)
        EXPECT_GE(plan.totalBytes, 0.995 * Target(request));
    else
        EXPECT_LT(plan.totalBytes, 0.9 * Target(request));
}

const SourceRateCase SourceRateCases[] = {
    // 45 s of SD on 100 GB: once 17 Gbit/s
    {"RoomForFarMoreThanTheSource",
     {WithRate(Source("sd.ts", 0.75, 720, 480, 29.97, 192), 6000)},
     100'000'000'000,
     Container::Mkv,
     std::nullopt,
     {Held::Source}},
    {"NoSourceRateStopsAtTheEncodersMost",
     {Source("sd.ts", 0.75, 720, 480, 29.97, 192)},
     100'000'000'000,
     Container::Mkv,
     std::nullopt,
     {Held::EncoderLimit}},
    // the SD episode's 3 Mbit/s are less than its share of a DVD beside the film
    {"ALowSourceLeavesTheOthersMore",
     {WithRate(Source("film.ts", 125, 1920, 1080, 23.976, 448), 24000),
      WithRate(Source("episode.ts", 46, 720, 480, 29.97, 192), 800)},
     Dvd,
     Container::Mp4,
     std::nullopt,
     {Held::No, Held::Source}},
    // below the floor too: more would add bytes and no picture
    {"BelowTheFloor",
     {WithRate(Source("slides.mkv", 60, 1920, 1080, 30, 128), 200), Source("film.ts", 125, 1920, 1080, 23.976, 448)},
     Dvd,
     Container::Mkv,
     std::nullopt,
     {Held::Source, Held::No}},
    // on a DVD-Video the lower of the disc's limit and the recording's own
    {"TheDiscsLimitBelowTheSource",
     {WithRate(Source("film.ts", 20, 1920, 1080, 29.97, 192), 24000),
      WithRate(Source("sd.ts", 10, 720, 480, 29.97, 192), 4000)},
     Dvd,
     Container::Ps,
     *FactsOf(Medium::Dvd).video,
     {Held::TotalLimit, Held::Source}},
    {"EqualToTheDiscsLimitIsItsOwn",
     {WithRate(Source("film.ts", 20, 1920, 1080, 29.97, 192), MostAverageVideoKbps(*FactsOf(Medium::Dvd).video, 192))},
     Dvd,
     Container::Ps,
     *FactsOf(Medium::Dvd).video,
     {Held::Source}},
};

INSTANTIATE_TEST_SUITE_P(Sources, PlannerSourceRateTest, ::testing::ValuesIn(SourceRateCases), CaseName{});

// A recording held at its own rate is copied where its streams go into the container as they are; its file is then
// the model's at its source's rates. On a video disc, with one audio rate for all, or below its own rate it is encoded.
struct CopyCase {
    const char *name;
    Container container;
    const char *video; // null: no video
    QStringList audio;
    bool roomy; // room for more than the source, so that it is held at its own rate
    bool audioForAll;
    bool dvdVideo;
    bool goesIn; // its streams go into the container as they are
    bool copy;
};

class PlannerCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(PlannerCopyTest, CopiesWhatIsHeldAtItsOwnRateAndGoesInAsItIs)
{
    const CopyCase &c = GetParam();
    PlanSource source = WithRate(Source("rec", 30, 1440, 1080, 29.97, 256), 8000);
    source.hasVideo = c.video != nullptr;
    source.videoKbps = c.video ? source.videoKbps : std::nullopt;
    source.videoCodec = QString::fromLatin1(c.video);
    source.audioCodecs = c.audio;
    source.audioStreams = static_cast<int>(c.audio.size());
    source.audioKbps = c.audio.isEmpty() ? 0 : 256;
    PlanRequest request{{source}, c.roomy ? Bd : 400'000'000, c.container};
    if (c.audioForAll)
        request.audioKbps = 256;
    if (c.dvdVideo)
        request.limits = *FactsOf(Medium::Dvd).video;
    EXPECT_EQ(StreamsGoInAsTheyAre(request, source), c.goesIn);
    const Plan plan = FitPlan(request);
    ExpectSound(request, plan);
    const PlannedEncode &encode = plan.encodes[0];
    EXPECT_EQ(encode.copy, c.copy);
    if (encode.copy) {
        EXPECT_TRUE(Near(encode.bytes, EncodeBytes(request, source, source.videoKbps.value_or(0), source.audioKbps)));
    }
}

const CopyCase CopyCases[] = {
    {"H264AndAacIntoMatroska", Container::Mkv, "AVC", {u"AAC"_s}, true, false, false, true, true},
    {"HevcAndTwoAc3IntoATransportStream",
     Container::Ts,
     "HEVC",
     {u"AC-3"_s, u"AC-3"_s},
     true,
     false,
     false,
     true,
     true},
    {"Mpeg2AndAacIntoMp4", Container::Mp4, "MPEG Video", {u"AAC"_s}, true, false, false, true, true},
    {"H264AloneIntoM2ts", Container::M2ts, "AVC", {}, true, false, false, true, true},
    {"Mp2IsEncoded", Container::Mkv, "MPEG Video", {u"MPEG Audio"_s}, true, false, false, false, false},
    {"OpusIsEncoded", Container::Mp4, "AVC", {u"Opus"_s}, true, false, false, false, false},
    {"AnUnknownCodecIsEncoded", Container::Mkv, "", {u"AAC"_s}, true, false, false, false, false},
    {"OneAudioStreamsCodecUnknown", Container::Mkv, "AVC", {u"AAC"_s, QString()}, true, false, false, false, false},
    {"BelowItsOwnRate", Container::Mkv, "AVC", {u"AAC"_s}, false, false, false, true, false},
    {"OneAudioRateForAll", Container::Mkv, "AVC", {u"AAC"_s}, true, true, false, true, false},
    {"ADvdVideosStreamsAreTheDiscs", Container::Ps, "MPEG Video", {u"AC-3"_s}, true, false, true, false, false},
    {"AacAlone", Container::Mkv, nullptr, {u"AAC"_s}, true, false, false, true, true},
    {"Mp2AloneIsEncoded", Container::Mp4, nullptr, {u"MPEG Audio"_s}, true, false, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Codecs, PlannerCopyTest, ::testing::ValuesIn(CopyCases), CaseName{});

// A Blu-ray's recordings are planned in the formats they are encoded in: the same bits per pixel at each format's
// picture and frame rate, each file as the container model has it at that frame rate.
TEST(PlannerTest, PlansABlurayInItsFormatsPictures)
{
    PlanRequest request;
    request.sources = {Source("show.ts", 30, 1280, 720, 29.97, 192), Source("sport.ts", 30, 1920, 1080, 59.94, 192),
                       Source("clip.ts", 30, 640, 360, 23.976, 192)};
    request.capacityBytes = 4'000'000'000;
    request.container = Container::M2ts;
    request.limits = *FactsOf(Medium::Bd).video;
    const Plan plan = FitPlan(request);
    const double formats[][3] = {{1280, 720, 60000.0 / 1001}, {1920, 1080, 30000.0 / 1001}, {720, 480, 30000.0 / 1001}};
    for (qsizetype i = 0; i < request.sources.size(); ++i) {
        SCOPED_TRACE(request.sources[i].file.toStdString());
        const PlannedEncode &encode = plan.encodes[i];
        ASSERT_EQ(encode.held, Held::No);
        const double pixels = formats[i][0] * formats[i][1] * formats[i][2];
        ASSERT_TRUE(encode.bitsPerPixel);
        EXPECT_TRUE(Near(*encode.bitsPerPixel, encode.videoKbps * 1000 / pixels));
        EXPECT_TRUE(Near(*encode.bitsPerPixel, *plan.encodes[0].bitsPerPixel));
        const StreamRates rates{encode.videoKbps, encode.audioKbps, true, true};
        EXPECT_TRUE(
            Near(encode.bytes,
                 static_cast<double>(ContainerBytes(Container::M2ts, rates, request.sources[i].seconds, formats[i][2])),
                 1e-6));
    }
}

// An anamorphic recording keeps the shape it is shown in: 720×480 shown at 16:9 goes into the 16:9 SD format.
TEST(PlannerTest, ABlurayFormatFollowsTheDisplayAspect)
{
    PlanRequest request;
    request.container = Container::M2ts;
    request.limits = *FactsOf(Medium::Bd).video;
    PlanSource source = Source("dv.ts", 30, 720, 480, 29.97, 192);
    EXPECT_EQ(BlurayFormatOf(request, source)->Name(), u"480i29.97 4:3"_s);
    source.displayAspect = 16.0 / 9;
    EXPECT_EQ(BlurayFormatOf(request, source)->Name(), u"480i29.97 16:9"_s);
}
