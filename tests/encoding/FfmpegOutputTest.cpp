// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// What ffmpeg says while it runs: -progress on standard output, in whatever pieces the pipe gives it, and the end of
// standard error.
#include "FfmpegOutput.h"
#include "CaseName.h"
#include "QStringPrinter.h"

#include <gmock/gmock.h>

namespace {

// The tables' rows by their names in listings and messages; gtest finds it by argument-dependent lookup, which
// clang-tidy does not follow.
using ::PrintTo; // NOLINT(misc-unused-using-decls)

// ffmpeg 5.1's -progress for two reports, as it writes them.
const QByteArray TwoReports = "frame=12\nfps=0.00\nstream_0_0_q=28.0\nbitrate=N/A\ntotal_size=48\n"
                              "out_time_us=480000\nout_time_ms=480000\nout_time=00:00:00.480000\ndup_frames=0\n"
                              "drop_frames=0\nspeed=0.95x\nprogress=continue\n"
                              "frame=100\nfps=99.1\nbitrate= 801.6kbits/s\ntotal_size=400788\n"
                              "out_time_us=4000000\nout_time_ms=4000000\nout_time=00:00:04.000000\ndup_frames=0\n"
                              "drop_frames=0\nspeed=3.97x\nprogress=end\n";

struct Piece {
    std::string name;
    qsizetype size; // the bytes each read gives
};

class ProgressPieces : public ::testing::TestWithParam<Piece> {};

TEST_P(ProgressPieces, GivesTheSameReportsHoweverThePipeCutsThem)
{
    FfmpegProgress progress;
    QList<FfmpegReport> reports;
    for (qsizetype at = 0; at < TwoReports.size(); at += GetParam().size)
        reports << progress.Feed(TwoReports.mid(at, GetParam().size));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].outTimeUs, 480000);
    EXPECT_EQ(reports[0].totalBytes, 48);
    EXPECT_FALSE(reports[0].end);
    EXPECT_EQ(reports[1].outTimeUs, 4000000);
    EXPECT_EQ(reports[1].totalBytes, 400788);
    EXPECT_TRUE(reports[1].end);
}

INSTANTIATE_TEST_SUITE_P(FfmpegProgress, ProgressPieces,
                         ::testing::Values(Piece{"Whole", 1 << 20}, Piece{"ByteByByte", 1}, Piece{"Odd", 7},
                                           Piece{"Lines", 40}),
                         CaseName());

struct ReportCase {
    std::string name;
    QByteArray text;
    std::optional<qint64> outTimeUs;
    std::optional<qint64> totalBytes;
};

class ProgressReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ProgressReport, ReadsWhatIsKnown)
{
    FfmpegProgress progress;
    const QList<FfmpegReport> reports = progress.Feed(GetParam().text);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].outTimeUs, GetParam().outTimeUs);
    EXPECT_EQ(reports[0].totalBytes, GetParam().totalBytes);
}

INSTANTIATE_TEST_SUITE_P(
    FfmpegProgress, ProgressReport,
    ::testing::Values(
        // Before the first frame, and the null muxer of a first pass, which writes no bytes.
        ReportCase{"NothingYet",
                   "total_size=N/A\nout_time_us=N/A\nout_time_ms=N/A\nout_time=N/A\nprogress=continue\n",
                   {},
                   {}},
        ReportCase{"MillisecondsAlone", "out_time_ms=1500000\nprogress=continue\n", 1500000, {}},
        ReportCase{"TimeAlone", "out_time=01:02:03.500000\ntotal_size=7\nprogress=continue\n", 3723500000, 7},
        ReportCase{"CarriageReturns", "out_time_us=2000000\r\ntotal_size=10\r\nprogress=end\r\n", 2000000, 10}),
    CaseName());

TEST(FfmpegErrors, GivesTheLastLinesThatSayAnything)
{
    FfmpegErrors errors;
    for (int i = 1; i <= 2000; ++i)
        errors.Feed(QByteArray("warning ") + QByteArray::number(i) + "\n");
    errors.Feed("\n  \nframe=1 fps=1\rframe=2 fps=2\r");
    errors.Feed("[matroska @ 0x1] 書き込めません: No space left on");
    errors.Feed(" device\nConversion failed!\n\n");
    EXPECT_EQ(errors.LastLines(4), QStringLiteral("frame=1 fps=1\nframe=2 fps=2\n[matroska @ 0x1] 書き込めません: "
                                                  "No space left on device\nConversion failed!"));
    EXPECT_EQ(errors.LastLines(1), QStringLiteral("Conversion failed!"));
    EXPECT_EQ(FfmpegErrors().LastLines(5), QString());
}

} // namespace
