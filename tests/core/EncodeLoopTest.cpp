// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The encode loop against a fake encoder that misses the rates it is asked for as real ones do: by a share of the
// rate, on pictures or sounds it cannot bring up to the rate, with a container that adds more than the model says.
// Whatever it does, the finished set never passes the capacity less the margin, fills at least 99 % of it where not
// every recording is held, and few outputs are redone.
#include "EncodeLoop.h"

#include "CaseName.h"
#include "Exception.h"

#include <QHash>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

PlanSource Video(const char *file, double minutes, int width, int height, double fps, double audioKbps)
{
    return {QString::fromLatin1(file), minutes * 60, width, height, fps, audioKbps};
}

PlanSource Radio(const char *file, double minutes, double audioKbps)
{
    PlanSource source{QString::fromLatin1(file), minutes * 60, {}, {}, {}, audioKbps};
    source.hasVideo = false;
    return source;
}

PlanSource Silent(PlanSource source)
{
    source.audioKbps = 0;
    source.audioStreams = 0;
    return source;
}

// A recording of H.264 and AAC at its own rate, which a plan with room to spare copies.
PlanSource Copied(PlanSource source, double videoKbps)
{
    source.videoKbps = videoKbps;
    source.videoCodec = u"AVC"_s;
    source.audioCodecs = {u"AAC"_s};
    return source;
}

// An encoder as the loop meets it. Its video reaches the rate asked times `video`, but as the recording's file name
// begins: "static" (a still picture) 8 % of it, "capped" no more than 2000 kbit/s, "hard" 18 % more, "easy" 9 % less,
// "noise" 60 % of it and half the rate planned at first, as x264's second pass answers a rate asked apart from the
// one its first pass saw on a picture of noise (a cellular automaton).
// Its audio reaches the rate asked times `audio`, and at most `audioCap`. The container adds `model` more than the
// container model counts, to a copy too.
struct FakeEncoder {
    double video = 1;
    double audio = 1;
    double audioCap = INFINITY;
    double model = 0;
    mutable QHash<qsizetype, double> firstPasses = {};

    double VideoReached(const PlanSource &source, double asked, double firstPass) const
    {
        if (source.file.startsWith(u"static"))
            return 0.08 * asked;
        if (source.file.startsWith(u"capped"))
            return std::min(asked, 2000.0) * video;
        if (source.file.startsWith(u"hard"))
            return 1.18 * asked;
        if (source.file.startsWith(u"easy"))
            return 0.91 * asked;
        if (source.file.startsWith(u"noise"))
            return 0.6 * asked + 0.5 * firstPass;
        return video * asked;
    }

    EncodeOutcome Encode(const EncodeLoop &loop, qsizetype index) const
    {
        const PlanRequest &request = loop.Request();
        const PlanSource &source = request.sources[index];
        const PlannedEncode &planned = loop.Current().encodes[index];
        EncodeOutcome outcome = loop.RequestFor(index);
        double videoKbps = 0, audioKbps = 0;
        if (planned.copy) {
            EXPECT_EQ(outcome.requestedVideoKbps, 0);
            videoKbps = *source.videoKbps;
            audioKbps = source.audioKbps;
        } else {
            // the first pass of a recording is run once, at the rate first asked
            const double firstPass = firstPasses.contains(index) ? firstPasses[index] : outcome.requestedVideoKbps;
            firstPasses.insert(index, firstPass);
            videoKbps = source.hasVideo ? VideoReached(source, outcome.requestedVideoKbps, firstPass) : 0;
            audioKbps = std::min(outcome.requestedAudioKbps * audio, audioCap);
        }
        outcome.bytes = std::llround(EncodeBytes(request, source, videoKbps, audioKbps) * (1 + model));
        return outcome;
    }
};

struct EncodedSet {
    int redos = 0;
    double total = 0;
    QList<qint64> bytes;       // each recording's output as kept
    QList<PlannedEncode> plan; // and what the plan was when it was kept
};

// Encodes the recordings in the loop's order, each until the loop keeps it.
EncodedSet Encode(EncodeLoop &loop, const FakeEncoder &encoder)
{
    EncodedSet run;
    run.bytes.resize(loop.Request().sources.size());
    run.plan.resize(loop.Request().sources.size());
    for (const qsizetype index : loop.Order()) {
        for (int attempt = 0;; ++attempt) {
            if (attempt > EncodeLoop::MaxRedosToFit) {
                ADD_FAILURE() << "never kept: " << loop.Request().sources[index].file.toStdString();
                return run;
            }
            const EncodeOutcome outcome = encoder.Encode(loop, index);
            const PlannedEncode planned = loop.Current().encodes[index];
            if (loop.Record(index, outcome) == Verdict::Keep) {
                run.plan[index] = planned;
                run.bytes[index] = outcome.bytes;
                run.total += static_cast<double>(outcome.bytes);
                break;
            }
            ++run.redos;
        }
    }
    return run;
}

constexpr qint64 Dvd = 4'700'000'000;
constexpr qint64 Bd = 25'000'000'000;

// An evening's recordings, as the planner's test has them.
const QList<PlanSource> Evening{
    Video("film.ts", 125, 1920, 1080, 23.976, 448),   Video("episode1.ts", 46, 720, 480, 29.97, 192),
    Video("episode2.ts", 46, 720, 480, 29.97, 192),   Video("music.ts", 58, 1280, 720, 59.94, 320),
    Video("documentary.ts", 52, 1440, 1080, 25, 256),
};

QList<PlanSource> And(QList<PlanSource> sources, const QList<PlanSource> &more)
{
    return sources << more;
}

} // namespace

struct LoopCase {
    const char *name;
    QList<PlanSource> sources;
    qint64 capacity;
    Container container;
    FakeEncoder encoder;
    bool fills;    // not every recording is held: the set fills the room
    int mostRedos; // of all the set's outputs together
    int ceilings;  // recordings the encoder cannot bring up to their rates
    std::optional<double> audioKbps = {};
    std::optional<VideoDiscFormat> limits = {};
};

class EncodeLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(EncodeLoopTest, FillsTheRoomAndNeverPassesIt)
{
    const LoopCase &c = GetParam();
    PlanRequest request{c.sources, c.capacity, c.limits ? c.limits->container : c.container};
    request.audioKbps = c.audioKbps;
    request.limits = c.limits;
    EncodeLoop loop(request);
    const EncodedSet run = Encode(loop, c.encoder);
    const double target = double(c.capacity) * (1 - request.marginPercent / 100);
    int ceilings = 0;
    for (qsizetype i = 0; i < request.sources.size(); ++i) {
        SCOPED_TRACE(request.sources[i].file.toStdString());
        EXPECT_TRUE(loop.Done(i));
        // the plan counts what the outputs are
        EXPECT_EQ(loop.Current().encodes[i].bytes, double(run.bytes[i]));
        // each within its tolerance of the plan, but where the encoder could not reach it or may not be asked more
        const Held held = run.plan[i].held;
        const bool atItsMost = held == Held::VideoLimit || held == Held::TotalLimit || held == Held::EncoderLimit;
        if (loop.Ceiling(i)) {
            ++ceilings;
            EXPECT_LT(double(run.bytes[i]), run.plan[i].bytes);
        } else if (!atItsMost) {
            EXPECT_NEAR(double(run.bytes[i]) / run.plan[i].bytes, 1, EncodeLoop::Tolerance);
        }
    }
    EXPECT_EQ(ceilings, c.ceilings);
    EXPECT_DOUBLE_EQ(loop.Current().totalBytes, run.total);
    EXPECT_LE(run.total, target);
    if (c.fills) {
        EXPECT_GE(run.total, EncodeLoop::LeastFill * target) << run.total / target;
    }
    EXPECT_LE(run.redos, c.mostRedos);
}

const LoopCase LoopCases[] = {
    {"AnEncoderThatGivesMore", Evening, Dvd, Container::Mkv, {1.18}, true, 1, 0},
    {"AnEncoderThatGivesLess", Evening, Dvd, Container::Mkv, {0.91}, true, 1, 0},
    {"AnExactEncoder", Evening, Bd, Container::Mp4, {}, true, 0, 0},
    {"HardAndEasyRecordings",
     {Video("hard-sports.ts", 120, 1920, 1080, 29.97, 256), Video("easy-news.ts", 30, 1440, 1080, 29.97, 192),
      Video("hard-concert.ts", 90, 1920, 1080, 29.97, 448), Video("easy-talk.ts", 45, 720, 480, 29.97, 192)},
     Bd,
     Container::Mkv,
     {},
     true,
     4,
     0},
    // a slide show reaches a tenth of its rate whatever is asked: it keeps what it took and the others take the rest
    {"AStaticPicture",
     And(Evening, {Video("static-slides.ts", 60, 1920, 1080, 29.97, 128)}),
     Dvd,
     Container::Mkv,
     {1.18},
     true,
     1,
     1},
    // an hour of full HD on a DVD is planned above the 2000 kbit/s the encoder gives it, asked for more or not
    {"AnEncoderThatCannotPassARate",
     And(Evening, {Video("capped-film.ts", 60, 1920, 1080, 29.97, 192)}),
     Dvd,
     Container::Mkv,
     {0.91},
     true,
     2,
     1},
    {"ShortRecordings",
     {Video("a.ts", 0.25, 1280, 720, 29.97, 192), Video("b.ts", 0.25, 1280, 720, 29.97, 192),
      Video("c.ts", 0.25, 720, 480, 29.97, 128), Video("d.ts", 0.25, 1920, 1080, 25, 256)},
     30'000'000,
     Container::Mkv,
     {1.18, 1, INFINITY, 0.004},
     true,
     2,
     0},
    {"AShortRecordingAmongLongOnes",
     {Video("trailer.ts", 0.25, 1920, 1080, 23.976, 192), Video("film.ts", 180, 1920, 1080, 23.976, 448),
      Video("series.ts", 120, 1280, 720, 29.97, 256)},
     Dvd,
     Container::Ts,
     {0.91, 1, INFINITY, 0.003},
     true,
     2,
     0},
    // x264 on noise: asked 10 % less, its second pass gives 6 % less
    {"AnEncoderThatAnswersAShareOfTheChange",
     {Video("noise-a.ts", 0.5, 1280, 720, 59.94, 128), Video("noise-b.ts", 0.5, 1280, 720, 59.94, 128),
      Video("noise-c.ts", 1, 1920, 1080, 29.97, 192)},
     100'000'000,
     Container::Mkv,
     {},
     true,
     6,
     0},
    {"LongRecordings",
     {Video("opera.ts", 200, 1920, 1080, 29.97, 448), Video("marathon.ts", 240, 1440, 1080, 29.97, 256),
      Video("festival.ts", 180, 1920, 1080, 25, 320)},
     Bd,
     Container::M2ts,
     {1.18},
     true,
     1,
     0},
    // AAC that reaches 158 of 192 kbit/s: asked for more it reaches the plan's
    {"AudioAlone",
     {Radio("morning.ts", 120, 256), Radio("evening.ts", 90, 128), Radio("night.ts", 180, 128)},
     Dvd,
     Container::Mkv,
     {1, 158.0 / 192},
     false,
     1,
     0,
     192},
    // ... or reaches no more than 158 whatever is asked, and keeps what it took
    {"AudioThatStopsShortOfItsRate",
     {Radio("morning.ts", 120, 256), Radio("evening.ts", 90, 128), Radio("night.ts", 180, 128)},
     Dvd,
     Container::Mp4,
     {1, 1, 158},
     false,
     3,
     3,
     192},
    // the video takes up what the audio leaves
    {"AudioAloneBesideVideo",
     And(Evening, {Radio("radio.ts", 120, 128)}),
     Dvd,
     Container::Mkv,
     {1.18, 158.0 / 192},
     true,
     2,
     0,
     192},
    {"VideoAlone",
     {Silent(Video("camera1.mp4", 40, 1920, 1080, 29.97, 0)), Silent(Video("camera2.mp4", 25, 3840, 2160, 29.97, 0)),
      Silent(Video("camera3.mp4", 10, 1280, 720, 59.94, 0))},
     Dvd,
     Container::Mp4,
     {1.18},
     true,
     1,
     0},
    // a short full-HD film is held at the disc's largest video rate, which an encoder 9 % short does not reach
    {"ADvdVideosLimit",
     {Video("film.ts", 20, 1920, 1080, 29.97, 192), Video("sd.ts", 60, 720, 480, 29.97, 192),
      Video("sd2.ts", 90, 720, 480, 29.97, 192)},
     Dvd,
     Container::Ps,
     {0.91},
     true,
     1,
     0,
     {},
     *FactsOf(Medium::Dvd).video},
    // a recording at its own low rate is copied, its file 0.3 % larger than the model counts
    {"ACopyBesideEncodes",
     And(Evening, {Copied(Video("camera.mp4", 30, 1280, 720, 29.97, 128), 900)}),
     Dvd,
     Container::Mkv,
     {1.18, 1, INFINITY, 0.003},
     true,
     1,
     0},
};

INSTANTIATE_TEST_SUITE_P(Sets, EncodeLoopTest, ::testing::ValuesIn(LoopCases), CaseName{});

// An encoder whose error is not the same from one output to the next: each misses by a bias of the set (from 15 %
// short to 20 % over) and by up to half a per cent more or less, as two passes of x264 spread. Over two hundred such
// encoders the set never passes the room, fills it, and takes a few redos at most.
TEST(EncodeLoop, ANoisyEncoderStillFillsTheRoomAndNeverPassesIt)
{
    // splitmix64, so that the draws are the same with every standard library
    quint64 state = 20261216;
    const auto uniform = [&state](double from, double to) {
        quint64 z = (state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return from + (to - from) * double((z ^ (z >> 31)) >> 11) / double(quint64{1} << 53);
    };
    const QList<PlanSource> sources = And(Evening, {Video("trailer.ts", 0.25, 1280, 720, 29.97, 192)});
    for (int set = 0; set < 200; ++set) {
        EncodeLoop loop({sources, Dvd});
        const double bias = uniform(0.85, 1.2);
        int redos = 0;
        double total = 0;
        for (const qsizetype index : loop.Order()) {
            for (;;) {
                EncodeOutcome outcome = loop.RequestFor(index);
                const double video = outcome.requestedVideoKbps * bias * uniform(0.995, 1.005);
                outcome.bytes =
                    std::llround(EncodeBytes(loop.Request(), sources[index], video, outcome.requestedAudioKbps));
                if (loop.Record(index, outcome) == Verdict::Keep) {
                    total += static_cast<double>(outcome.bytes);
                    break;
                }
                ++redos;
            }
        }
        SCOPED_TRACE(set);
        EXPECT_LE(total, loop.TargetBytes());
        EXPECT_GE(total, EncodeLoop::LeastFill * loop.TargetBytes());
        EXPECT_LE(redos, 4);
    }
}

// An output teaches the encoder's error: the recording is asked again for its planned rate over what the output
// reached per kbit/s asked, and a recording not yet encoded is asked for its rate over the set's.
TEST(EncodeLoop, AsksForThePlannedRateCorrectedByWhatTheOutputsReached)
{
    EncodeLoop loop({Evening, Bd});
    const FakeEncoder encoder{1.18};
    const qsizetype first = loop.Order().constFirst();
    const qsizetype second = loop.Order()[1];
    EXPECT_EQ(loop.RequestFor(first).requestedVideoKbps, loop.Current().encodes[first].videoKbps);
    EXPECT_EQ(loop.RequestFor(first).requestedAudioKbps, loop.Current().encodes[first].audioKbps);
    EXPECT_EQ(loop.RequestFor(first).bytes, std::llround(loop.Current().encodes[first].bytes));

    ASSERT_EQ(loop.Record(first, encoder.Encode(loop, first)), Verdict::Redo);
    EXPECT_FALSE(loop.Done(first));
    EXPECT_EQ(loop.Redos(first), 0);
    for (const qsizetype index : {first, second})
        EXPECT_NEAR(loop.RequestFor(index).requestedVideoKbps, loop.Current().encodes[index].videoKbps / 1.18,
                    0.001 * loop.Current().encodes[index].videoKbps);
    ASSERT_EQ(loop.Record(first, encoder.Encode(loop, first)), Verdict::Keep);
    EXPECT_TRUE(loop.Done(first));
    EXPECT_EQ(loop.Redos(first), 1);
    EXPECT_FALSE(loop.Order().contains(first));
}

// Where outputs are there from an earlier run, they count at their bytes, and the others are planned on the rest.
TEST(EncodeLoop, OutputsThereAlreadyCountAtTheirBytes)
{
    const PlanRequest request{Evening, Dvd};
    EncodeLoop loop(request);
    const double target = loop.TargetBytes();
    const double planned = loop.Current().encodes[0].bytes;
    loop.Finished(0, std::llround(planned * 1.05));
    EXPECT_TRUE(loop.Done(0));
    EXPECT_EQ(loop.Current().encodes[0].bytes, double(std::llround(planned * 1.05)));
    EXPECT_EQ(loop.Order().size(), request.sources.size() - 1);
    // the others take less, and still fill the room
    EXPECT_LT(loop.Current().encodes[1].videoKbps, FitPlan(request).encodes[1].videoKbps);
    EXPECT_LE(loop.Current().totalBytes, target);
    EXPECT_GE(loop.Current().totalBytes, 0.995 * target);
    const EncodedSet run = Encode(loop, FakeEncoder{0.91});
    EXPECT_LE(run.total + loop.Current().encodes[0].bytes, target);
    EXPECT_GE(run.total + loop.Current().encodes[0].bytes, EncodeLoop::LeastFill * target);

    EncodeLoop full(request);
    EXPECT_THROW(full.Finished(0, std::llround(target + 1e6)), rtl::Exception);
    EXPECT_FALSE(full.Done(0));
    EXPECT_EQ(full.Current().totalBytes, FitPlan(request).totalBytes);
    EXPECT_THROW(loop.Finished(0, 1), std::logic_error);
    EXPECT_THROW(loop.Record(0, {}), std::logic_error);
}

// An output that would leave the others less than their floors is never kept: a copy is encoded instead, lower; an
// encoder that gives no less whatever is asked is given up on with the file's name.
TEST(EncodeLoop, AnOutputThatWouldNotFitIsRedoneLower)
{
    // the copy takes most of the room, and its file is 5 % more than its model's; a short clip beside it gets the
    // picture quality the copy has, and half as much again
    const PlanSource copied = Copied(Video("camera.mp4", 60, 1280, 720, 29.97, 128), 4000);
    const PlanSource other = Video("news.ts", 0.25, 720, 480, 29.97, 128);
    PlanRequest request{{copied, other}, 0};
    const double otherAtTheCopysQuality = EncodeBytes(request, other, 4000.0 * 720 * 480 / (1280 * 720), 128);
    request.capacityBytes = std::llround((EncodeBytes(request, copied, 4000, 128) + 1.5 * otherAtTheCopysQuality) /
                                         (1 - request.marginPercent / 100));
    EncodeLoop loop(request);
    ASSERT_TRUE(loop.Current().encodes[0].copy);
    ASSERT_EQ(loop.Order().constFirst(), 0);
    EXPECT_GT(loop.Current().encodes[0].bytes * 1.05 + LeastBytes(request, other), loop.TargetBytes());
    EXPECT_EQ(loop.Record(0, FakeEncoder{1, 1, INFINITY, 0.05}.Encode(loop, 0)), Verdict::Redo);
    EXPECT_FALSE(loop.Current().encodes[0].copy);
    EXPECT_LT(loop.RequestFor(0).requestedVideoKbps, 4000 / 1.04);
    const EncodedSet run = Encode(loop, FakeEncoder{1, 1, INFINITY, 0.05});
    EXPECT_LE(run.total, loop.TargetBytes());
    EXPECT_GE(run.total, EncodeLoop::LeastFill * loop.TargetBytes());

    EncodeLoop stubborn(request);
    const EncodeOutcome tooLarge{0, 0, std::llround(loop.TargetBytes())};
    for (int redo = 0; redo < EncodeLoop::MaxRedosToFit; ++redo)
        ASSERT_EQ(stubborn.Record(0, tooLarge), Verdict::Redo);
    try {
        stubborn.Record(0, tooLarge);
        ADD_FAILURE() << "kept";
    } catch (const rtl::Exception &error) {
        EXPECT_TRUE(error.message().startsWith(u"camera.mp4: "_s)) << error.message().toStdString();
    }
}

// The copies first, then what a limit or its own rate holds, then the rest from the smallest to the largest, which
// has the most room to take up what the others left.
TEST(EncodeLoop, EncodesTheLargestFreeRecordingLast)
{
    const QList<PlanSource> sources{Video("film.ts", 125, 1920, 1080, 23.976, 448),
                                    Copied(Video("camera.mp4", 30, 1280, 720, 29.97, 128), 900),
                                    Video("episode.ts", 46, 720, 480, 29.97, 192), Radio("radio.ts", 60, 128),
                                    Video("music.ts", 58, 1280, 720, 59.94, 320)};
    const EncodeLoop loop({sources, Dvd});
    EXPECT_EQ(loop.Order(), (QList<qsizetype>{1, 3, 2, 4, 0}));
}

TEST(EncodeLoop, ASetThatCannotFitIsRefusedAsThePlannerRefusesIt)
{
    EXPECT_THROW(EncodeLoop({Evening, 100'000'000}), rtl::Exception);
}
