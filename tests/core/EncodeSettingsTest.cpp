// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The encodes as data: which run writes what and takes which path, what the streams are asked at rates other than
// the plan's, and the outputs' names in a folder of the caller's choosing. The arguments themselves are checked
// through the script (EncodeScriptTest), which writes them.
#include "EncodeSettings.h"
#include "CaseName.h"
#include "QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

// The tables' rows by their names in listings and messages; gtest finds it by argument-dependent lookup, which
// clang-tidy does not follow.
using ::PrintTo; // NOLINT(misc-unused-using-decls)

const QString In = QStringLiteral("<in>");
const QString Out = QStringLiteral("<out>");
const QString Log = QStringLiteral("<log>");

PlanRequest RequestOf(Container container, std::optional<VideoDiscFormat> limits, bool video, int audioStreams)
{
    PlanRequest request;
    request.sources << PlanSource{.file = QStringLiteral("/recordings/film.ts"),
                                  .seconds = 60,
                                  .width = 1920,
                                  .height = 1080,
                                  .frameRate = 25,
                                  .audioKbps = 256,
                                  .audioStreams = audioStreams,
                                  .hasVideo = video};
    request.container = container;
    request.limits = limits;
    return request;
}

// The values that follow `option` in the arguments.
QStringList ValuesAfter(const QStringList &arguments, const QString &option)
{
    QStringList values;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == option)
            values << arguments[i + 1];
    }
    return values;
}

struct RunsCase {
    std::string name;
    Container container;
    std::optional<VideoDiscFormat> limits;
    bool video;
    QList<EncodePass> passes;
    bool copy = false;
};

const VideoDiscFormat Dvd = *FactsOf(Medium::Dvd).video;
const VideoDiscFormat Bluray = *FactsOf(Medium::Bd).video;

class EncodeRuns : public ::testing::TestWithParam<RunsCase> {};

// What a runner relies on: each run reads the recording, only the last writes the output, and the passes share a log.
TEST_P(EncodeRuns, ReadTheRecordingAndWriteTheOutputInTheLastRunAlone)
{
    const RunsCase &c = GetParam();
    const PlanRequest request = RequestOf(c.container, c.limits, c.video, 1);
    const RecordingEncode encode = EncodeOf(request, request.sources[0], {3000, 192, c.copy});
    QList<EncodePass> passes;
    for (const EncodeRun &run : encode.runs)
        passes << run.pass;
    EXPECT_EQ(passes, c.passes);
    for (const EncodeRun &run : encode.runs) {
        const QStringList arguments = run.Arguments(In, Out, Log);
        EXPECT_EQ(arguments.count(In), 1);
        EXPECT_EQ(ValuesAfter(arguments, QStringLiteral("-i")), QStringList{In});
        const bool writes = &run == &encode.OutputRun();
        EXPECT_EQ(arguments.count(Out), writes ? 1 : 0);
        // A runner writes into a file whose name has no extension to tell ffmpeg the muxer.
        if (writes) {
            EXPECT_EQ(arguments.last(), Out);
            EXPECT_TRUE(arguments.contains(u"-target"_s) || !ValuesAfter(arguments, u"-f"_s).isEmpty());
        } else {
            EXPECT_EQ(arguments.mid(arguments.size() - 3), (QStringList{u"-f"_s, u"null"_s, u"-"_s}));
        }
        const bool twoPass = run.pass == EncodePass::First || run.pass == EncodePass::Second;
        EXPECT_EQ(ValuesAfter(arguments, QStringLiteral("-passlogfile")), twoPass ? QStringList{Log} : QStringList());
        // a copy encodes nothing, and asks no rate
        EXPECT_EQ(ValuesAfter(arguments, QStringLiteral("-c")), c.copy ? QStringList{u"copy"_s} : QStringList());
        EXPECT_EQ(ValuesAfter(arguments, QStringLiteral("-b:v")).isEmpty() &&
                      ValuesAfter(arguments, QStringLiteral("-b:a")).isEmpty(),
                  c.copy);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EncodeSettings, EncodeRuns,
    ::testing::Values(RunsCase{"Files", Container::Mkv, {}, true, {EncodePass::First, EncodePass::Second}},
                      RunsCase{"DvdVideo", Container::Ps, Dvd, true, {EncodePass::First, EncodePass::Second}},
                      RunsCase{"Bluray", Container::M2ts, Bluray, true, {EncodePass::First, EncodePass::Second}},
                      RunsCase{"AudioAlone", Container::Mp4, {}, false, {EncodePass::Only}},
                      RunsCase{"AudioAloneOnADvd", Container::Ps, Dvd, false, {EncodePass::Only}},
                      RunsCase{"Copy", Container::Mkv, {}, true, {EncodePass::Copy}, true},
                      RunsCase{"CopyIntoATransportStream", Container::Ts, {}, true, {EncodePass::Copy}, true},
                      RunsCase{"AudioAloneCopied", Container::Mp4, {}, false, {EncodePass::Copy}, true}),
    CaseName());

// A recording whose streams go into the container as they are: one run that copies every stream into the muxer.
TEST(EncodeSettings, ACopyIsOneRunOfTheStreamsAsTheyAre)
{
    for (const Container container : {Container::Mkv, Container::Mp4, Container::Ts}) {
        const PlanRequest request = RequestOf(container, {}, true, 2);
        const RecordingEncode encode = EncodeOf(request, request.sources[0], {3000, 256, true});
        ASSERT_EQ(encode.runs.size(), 1);
        EXPECT_EQ(encode.runs[0].pass, EncodePass::Copy);
        const QStringList arguments = encode.runs[0].Arguments(In, Out, Log);
        EXPECT_EQ(ValuesAfter(arguments, u"-c"_s), QStringList{u"copy"_s});
        EXPECT_EQ(ValuesAfter(arguments, u"-map"_s), (QStringList{u"0:v:0?"_s, u"0:a?"_s}));
        EXPECT_EQ(ValuesAfter(arguments, u"-f"_s), QStringList{QString::fromLatin1(FactsOf(container).muxer)});
        EXPECT_TRUE(ValuesAfter(arguments, u"-b:v"_s).isEmpty());
        EXPECT_EQ(arguments.last(), Out);
        EXPECT_EQ(encode.audioStreams, 2);
    }
}

struct RatesCase {
    std::string name;
    Container container;
    std::optional<VideoDiscFormat> limits;
    int streams;
    EncoderRates asked;
    QStringList videoBits; // -b:v's value, then -maxrate's (-maxrate:v's) where there is one
    QStringList audioBits; // -b:a's value
    int keptStreams;
};

class EncodeAtRates : public ::testing::TestWithParam<RatesCase> {};

// The rates asked, not the plan's, reach the encoder, and what the encode says it asks of the audio is what its
// arguments ask: a runner checks the output's streams against it.
TEST_P(EncodeAtRates, AsksTheRatesGivenAndSaysWhatTheAudioGets)
{
    const RatesCase &c = GetParam();
    const PlanRequest request = RequestOf(c.container, c.limits, true, c.streams);
    const RecordingEncode encode = EncodeOf(request, request.sources[0], c.asked);
    for (const EncodeRun &run : encode.runs) {
        const QStringList arguments = run.Arguments(In, Out, Log);
        EXPECT_EQ(ValuesAfter(arguments, QStringLiteral("-b:v")) + ValuesAfter(arguments, QStringLiteral("-maxrate")) +
                      ValuesAfter(arguments, QStringLiteral("-maxrate:v")),
                  c.videoBits);
        EXPECT_EQ(ValuesAfter(arguments, QStringLiteral("-b:a")), c.audioBits);
        EXPECT_EQ(ValuesAfter(arguments, QStringLiteral("-map")).count(QStringLiteral("0:v:0")), 1);
        EXPECT_EQ(ValuesAfter(arguments, QStringLiteral("-map")).size() - 1, c.keptStreams);
    }
    EXPECT_EQ(encode.audioStreams, c.keptStreams);
    const double each = c.audioBits.isEmpty() ? 0 : c.audioBits[0].toDouble() / 1000;
    EXPECT_DOUBLE_EQ(encode.audioKbps, each * c.keptStreams);
}

INSTANTIATE_TEST_SUITE_P(
    EncodeSettings, EncodeAtRates,
    ::testing::Values(
        RatesCase{"Aac", Container::Mkv, {}, 2, {2500.5, 200}, {u"2500500"_s}, {u"100000"_s}, 2},
        // 2 × 96 of AC-3 leave the video's peaks 10080 / 1.06 - 192 of the DVD's program stream with its packs.
        RatesCase{"DvdVideo", Container::Ps, Dvd, 2, {4000, 200}, {u"4000000"_s, u"9317433"_s}, {u"96000"_s}, 2},
        RatesCase{"DvdVideoAudioToItsLimit",
                  Container::Ps,
                  Dvd,
                  1,
                  {4000, 1000},
                  {u"4000000"_s, u"9061433"_s},
                  {u"448000"_s},
                  1},
        // 20 kbit/s each is below AC-3's least: one stream keeps the 40.
        RatesCase{"BlurayFewerStreams",
                  Container::M2ts,
                  Bluray,
                  2,
                  {20000, 40},
                  {u"20000000"_s, u"40000000"_s},
                  {u"40000"_s},
                  1},
        RatesCase{"NoAudioAsked", Container::Mkv, {}, 2, {1000, 0}, {u"1000000"_s}, {}, 0}),
    CaseName());

class OutputNaming : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString Folder() const { return folder_.path(); }

    static QList<PlanSource> Sources(const QStringList &files)
    {
        QList<PlanSource> sources;
        for (const QString &file : files)
            sources << PlanSource{.file = file, .seconds = 60};
        return sources;
    }

private:
    QTemporaryDir folder_;
};

TEST_F(OutputNaming, AvoidsTheSourcesInTheFolderGivenNotTheCurrentOne)
{
    const QString here = QDir::currentPath();
    const QList<PlanSource> sources =
        Sources({QDir(Folder()).filePath(QStringLiteral("film.mkv")), QDir(here).filePath(QStringLiteral("clip.ts"))});
    EXPECT_EQ(OutputNames(sources, Container::Mkv, Folder()),
              (QStringList{QStringLiteral("film (2).mkv"), QStringLiteral("clip.mkv")}));
}

TEST_F(OutputNaming, PassesOverTheNamesTakenForEachSourceWhateverTheirCase)
{
    const QList<PlanSource> sources = Sources({QStringLiteral("/a/film.ts"), QStringLiteral("/b/FILM.ts"),
                                               QStringLiteral("/c/news.ts"), QStringLiteral("/d/radio.ts")});
    // The second source's own file stands at FILM (3).m2ts: taken for the others, free for it.
    const QSet<QString> taken{QStringLiteral("FILM.m2ts"), QStringLiteral("film (3).m2ts"),
                              QStringLiteral("NEWS.M2TS")};
    QList<std::pair<qsizetype, QString>> asked;
    const QStringList names =
        OutputNames(sources, Container::M2ts, Folder(), [&](qsizetype source, const QString &name) {
            asked << std::pair(source, name);
            if (source == 1 && name == QStringLiteral("FILM (3).m2ts"))
                return false;
            return std::ranges::any_of(
                taken, [&](const QString &file) { return file.compare(name, Qt::CaseInsensitive) == 0; });
        });
    EXPECT_EQ(names, (QStringList{QStringLiteral("film (2).m2ts"), QStringLiteral("FILM (3).m2ts"),
                                  QStringLiteral("news (2).m2ts"), QStringLiteral("radio.m2ts")}));
    EXPECT_EQ(asked, (QList<std::pair<qsizetype, QString>>{{0, u"film.m2ts"_s},
                                                           {0, u"film (2).m2ts"_s},
                                                           {1, u"FILM.m2ts"_s},
                                                           {1, u"FILM (3).m2ts"_s},
                                                           {2, u"news.m2ts"_s},
                                                           {2, u"news (2).m2ts"_s},
                                                           {3, u"radio.m2ts"_s}}))
        << "a name an earlier output took is not asked about";
}

} // namespace
