// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The runner with the real ffmpeg, on recordings of a few seconds that ffmpeg makes from its test sources: every
// output there under its name, read back, of the size the plan gave it; skipped where ffmpeg is not installed.
#include "CaseName.h"
#include "EncodeRunner.h"
#include "QStringPrinter.h"
#include "StandInLoop.h"
#include "TestPlans.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The tables' rows by their names in listings and messages; gtest finds it by argument-dependent lookup, which
// clang-tidy does not follow.
using ::PrintTo; // NOLINT(misc-unused-using-decls)

// Makes a recording of `seconds` from ffmpeg's test sources: a moving picture where `rate` is given, and noise, which
// keeps the AAC encoder at its rate.
bool MakeRecording(const QString &path, const char *rate, int seconds)
{
    QStringList arguments{u"-nostdin"_s, u"-hide_banner"_s, u"-loglevel"_s, u"error"_s};
    if (rate)
        arguments << u"-f"_s << u"lavfi"_s << u"-i"_s
                  << QStringLiteral("testsrc2=size=320x240:rate=%1").arg(QLatin1String(rate));
    arguments << u"-f"_s << u"lavfi"_s << u"-i"_s << u"anoisesrc=color=pink:amplitude=0.5:sample_rate=48000"_s
              << u"-t"_s << QString::number(seconds) << u"-ac"_s << u"2"_s;
    if (rate)
        arguments << u"-c:v"_s << u"libx264"_s << u"-b:v"_s << u"1000k"_s;
    arguments << u"-c:a"_s << u"aac"_s << u"-b:a"_s << u"128k"_s << u"-f"_s << u"mpegts"_s << path;
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_s, arguments);
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

struct TargetCase {
    std::string name;
    Container container;
    std::optional<Medium> disc; // encoded as its video format
    qint64 capacityBytes;
    const char *extension;
};

class RealFfmpeg : public ::testing::TestWithParam<TargetCase> {};

TEST_P(RealFfmpeg, EncodesThePlanIntoTheFolder)
{
    if (QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    const TargetCase &c = GetParam();
    if (c.container == Container::Ps && c.disc && QStandardPaths::findExecutable(u"dvdauthor"_s).isEmpty())
        GTEST_SKIP() << "dvdauthor is not installed";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir(u"out"_s));
    const QString out = root.filePath(u"out"_s);
    const QStringList names{u"it's $(touch pwned).ts"_s, u"録画　ニュース.ts"_s, u"radio.ts"_s};
    const char *const rates[] = {"25", "30000/1001", nullptr};
    QStringList sources;
    for (qsizetype i = 0; i < names.size(); ++i) {
        sources << root.filePath(names[i]);
        ASSERT_TRUE(MakeRecording(sources.last(), rates[i], 3)) << names[i].toStdString();
    }

    PlanRequest request = RequestOf(sources, c.container, c.disc ? FactsOf(*c.disc).video : std::nullopt);
    request.capacityBytes = c.capacityBytes;
    // A transport stream of audio alone states no rate for it.
    request.audioKbps = 128;
    const Plan plan = FitPlan(request);
    standin::EncodeLoop loop(request, plan);
    QList<EncodeProgress> progress;
    const EncodeResult result =
        RunEncodes(ScheduleOf(std::move(loop)), out, [&](const EncodeProgress &p) { progress << p; });
    ASSERT_EQ(result.end, EncodeEnd::Done) << result.error.toStdString();

    qint64 total = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const EncodedRecording &encoded = result.recordings[i];
        const QString output =
            QDir(out).filePath(QFileInfo(names[i]).completeBaseName() + u'.' + QLatin1String(c.extension));
        EXPECT_EQ(encoded.output, output);
        EXPECT_EQ(encoded.bytes, QFileInfo(output).size());
        const Recording recording = ReadRecording(output);
        EXPECT_EQ(recording.problem, QString());
        EXPECT_NEAR(recording.seconds.value_or(0), 3, 0.2) << names[i].toStdString();
        // a DVD-Video's title without video of its own has a still picture
        const bool dvdVideo = IsDvdVideo(request);
        EXPECT_EQ(recording.videoKbps != 0.0, i < 2 || dvdVideo);
        EXPECT_EQ(recording.audioStreams, 1);
        // Two passes at the rate asked land within a few per cent of the plan's size, even at a few seconds.
        EXPECT_NEAR(static_cast<double>(encoded.bytes), plan.encodes[i].bytes, plan.encodes[i].bytes * 0.1)
            << names[i].toStdString();
        total += encoded.bytes;
    }
    EXPECT_EQ(result.totalBytes, total);
    // the outputs, the work folder and a DVD-Video's AUDIO_TS and VIDEO_TS
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              names.size() + (IsDvdVideo(request) ? 3 : 1));
    EXPECT_EQ(result.discFolder, IsDvdVideo(request) ? QDir(out).filePath(u"VIDEO_TS"_s) : QString());
    EXPECT_EQ(QDir(out).entryList({u"pwned"_s}), QStringList());
    EXPECT_EQ(QDir(QDir(out).filePath(u".quorvane-encode"_s)).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"record.json"_s});

    // Each ffmpeg run's reports go forward and its last one is at its end.
    if (!progress.isEmpty() && progress.last().step == EncodeStep::Author)
        progress.removeLast();
    for (qsizetype i = 0; i < progress.size(); ++i) {
        const bool runGoesOn = i + 1 < progress.size() && progress[i + 1].index == progress[i].index &&
                               progress[i + 1].step == progress[i].step;
        if (runGoesOn)
            EXPECT_LE(progress[i].percent, progress[i + 1].percent) << i;
        else
            EXPECT_EQ(progress[i].percent, 100) << i;
    }
    EXPECT_EQ(progress.last().setBytes, total);
}

INSTANTIATE_TEST_SUITE_P(EncodeRunner, RealFfmpeg,
                         ::testing::Values(TargetCase{"Matroska", Container::Mkv, {}, 600'000, "mkv"},
                                           TargetCase{"DvdVideo", Container::Ps, Medium::Dvd, 1'800'000, "mpg"},
                                           TargetCase{"Bluray", Container::M2ts, Medium::Bd, 1'000'000, "m2ts"}),
                         CaseName());

} // namespace
