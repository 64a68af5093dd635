// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The container model against files ffmpeg wrote with `-c copy`: the small ones in tests/recordings/containers
// (scripts/make-container-fixtures) and, as numbers, the long ones scripts/calibrate-containers makes. Both ways:
// the file's size from the streams' rates, and the video rate from the file's size.
#include "Calculation.h"
#include "Exception.h"
#include "CaseName.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr long double SecondsPerDay = 86400;

// The model's tolerance: 0.5 % where video and audio together are 1 Mbit/s or more, 1 % below.
double Tolerance(double kbps)
{
    return kbps >= 1000 ? 0.005 : 0.01;
}

} // namespace

struct MuxedFile {
    std::string name;
    Container container;
    double videoBytes, audioBytes; // the streams' own bytes, as ffprobe counts their packets
    double seconds, frameRate;
    qint64 fileBytes;
    const char *fixture = nullptr; // the checked-in file of that size, if there is one

    long double VideoKbps() const { return videoBytes * 8 / seconds / 1000; }
    long double AudioKbps() const { return audioBytes * 8 / seconds / 1000; }
    long double Days() const { return seconds / SecondsPerDay; }
    Packaging Packed() const { return {container, frameRate, std::nullopt}; }
};

// The small files the tests carry, H.264 at 25 fps with AAC in four containers and MPEG-2 with AC-3 in the program
// stream (which takes no AAC), two seconds each.
const MuxedFile SmallFiles[] = {
    {"SmallTs", Container::Ts, 34903, 12204, 2, 25, 62228, "low.ts"},
    {"SmallM2ts", Container::M2ts, 34903, 12204, 2, 25, 67584, "low.m2ts"},
    {"SmallMp4", Container::Mp4, 34903, 12204, 2, 25, 50066, "low.mp4"},
    {"SmallMkv", Container::Mkv, 34903, 12204, 2, 25, 48866, "low.mkv"},
    {"SmallPs", Container::Ps, 59636, 12096, 2, 25, 77824, "low.vob"},
};

// What scripts/calibrate-containers found: MPEG-2 at 6 Mbit/s and 29.97 fps with AC-3 at 192 kbit/s for a minute,
// H.264 with AAC at 1.5 Mbit/s and 23.976 fps for five minutes and at 300 kbit/s and 29.97 fps for ten.
const MuxedFile LongFiles[] = {
    {"Mpeg2Ts", Container::Ts, 45047642, 1440000, 60, 29.97, 48011628},
    {"Mpeg2M2ts", Container::M2ts, 45047642, 1440000, 60, 29.97, 49035264},
    {"Mpeg2Ps", Container::Ps, 45047642, 1440000, 60, 29.97, 47077376},
    {"Mpeg2Mp4", Container::Mp4, 45047642, 1440000, 60, 29.97, 46513018},
    {"Mpeg2Mkv", Container::Mkv, 45047642, 1440000, 60, 29.97, 46521508},
    {"H264Ts", Container::Ts, 56370135, 4832378, 300, 23.976, 64792884},
    {"H264M2ts", Container::M2ts, 56370135, 4832378, 300, 23.976, 66177024},
    {"H264Mp4", Container::Mp4, 56370135, 4832378, 300, 23.976, 61398952},
    {"H264Mkv", Container::Mkv, 56370135, 4832378, 300, 23.976, 61354237},
    {"H264LowTs", Container::Ts, 22518741, 4824854, 600, 29.97, 32991932},
    {"H264LowM2ts", Container::M2ts, 22518741, 4824854, 600, 29.97, 33699840},
    {"H264LowMp4", Container::Mp4, 22518741, 4824854, 600, 29.97, 27993346},
    {"H264LowMkv", Container::Mkv, 22518741, 4824854, 600, 29.97, 27671132},
};

namespace {

// The model's answer against the file's own figure, within the tolerance for the file's rates.
void ExpectWithinTolerance(long double model, long double real, const MuxedFile &f, const char *unit)
{
    const double error = static_cast<double>(model / real - 1);
    EXPECT_LE(std::fabs(error), Tolerance(static_cast<double>(f.VideoKbps() + f.AudioKbps())))
        << "model " << static_cast<double>(model) << " " << unit << ", file " << static_cast<double>(real) << " ("
        << error * 100 << " %)";
}

} // namespace

class ContainerSizeTest : public ::testing::TestWithParam<MuxedFile> {};

TEST_P(ContainerSizeTest, GivesTheFilesSizeFromTheStreams)
{
    const MuxedFile &f = GetParam();
    if (f.fixture) {
        ASSERT_EQ(QFileInfo(QStringLiteral(RECORDINGS_DIR "/containers/") + QString::fromLatin1(f.fixture)).size(),
                  f.fileBytes);
    }
    const long double mbytes =
        Calculate(Quantity::Capacity, 0, f.VideoKbps(), f.AudioKbps(), f.Days(), f.Packed());
    ExpectWithinTolerance(mbytes * 1e6, f.fileBytes, f, "bytes");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ContainerSizeTest, ::testing::ValuesIn(SmallFiles), CaseName{});
INSTANTIATE_TEST_SUITE_P(Calibration, ContainerSizeTest, ::testing::ValuesIn(LongFiles), CaseName{});

// The other way round, where a plan starts from the disc: over a few seconds the container's tables weigh too much
// for the video rate to follow within the tolerance, so the long files alone.
class ContainerVideoRateTest : public ::testing::TestWithParam<MuxedFile> {};

TEST_P(ContainerVideoRateTest, GivesTheVideoRateFromTheFilesSize)
{
    const MuxedFile &f = GetParam();
    const long double kbps =
        Calculate(Quantity::VideoRate, f.fileBytes / 1e6L, 0, f.AudioKbps(), f.Days(), f.Packed());
    ExpectWithinTolerance(kbps, f.VideoKbps(), f, "kbit/s");
}

INSTANTIATE_TEST_SUITE_P(Calibration, ContainerVideoRateTest, ::testing::ValuesIn(LongFiles), CaseName{});

TEST(ContainerModel, WithoutAContainerIsTheFormula)
{
    for (const Quantity unknown : {Quantity::Capacity, Quantity::VideoRate, Quantity::AudioRate, Quantity::RecordTime})
        EXPECT_EQ(Calculate(unknown, 4700, 5000, 192, 1.0L / 24, Packaging{}),
                  Calculate(unknown, 4700, 5000, 192, 1.0L / 24));
}

// Each quantity found from the others gives back the capacity it was found from.
TEST(ContainerModel, EachQuantityLeadsBackToTheCapacity)
{
    for (const ContainerFacts &row : ModelledContainers()) {
        const Packaging packaging{row.container, 25, std::nullopt};
        const long double C = Calculate(Quantity::Capacity, 0, 5000, 192, 1.0L / 24, packaging);
        EXPECT_NEAR(static_cast<double>(Calculate(Quantity::VideoRate, C, 0, 192, 1.0L / 24, packaging)), 5000, 1e-6);
        EXPECT_NEAR(static_cast<double>(Calculate(Quantity::AudioRate, C, 5000, 0, 1.0L / 24, packaging)), 192, 1e-6);
        EXPECT_NEAR(static_cast<double>(Calculate(Quantity::RecordTime, C, 5000, 192, 0, packaging)), 1.0 / 24, 1e-12);
    }
}

TEST(ContainerModel, ARecordingsMeasuredOverheadStandsForTheContainer)
{
    const Packaging measured{Container::Ts, 29.97, 1.05};
    // an hour at 5000 + 192 kbit/s is 2336.4 MBytes of streams
    EXPECT_NEAR(static_cast<double>(Calculate(Quantity::Capacity, 0, 5000, 192, 1.0L / 24, measured)),
                2336.4 * 1.05, 1e-9);
    EXPECT_NEAR(static_cast<double>(Calculate(Quantity::VideoRate, 2336.4 * 1.05, 0, 192, 1.0L / 24, measured)), 5000,
                1e-6);
}

TEST(ContainerModel, RefusesWhatTheFormulaRefuses)
{
    const Packaging ts{Container::Ts, 29.97, std::nullopt};
    EXPECT_THROW(Calculate(Quantity::VideoRate, 4700, 0, 192, 0, ts), rtl::Exception);
    EXPECT_THROW(Calculate(Quantity::RecordTime, 4700, 0, 0, 0, ts), rtl::Exception);
    // less than the container needs for nothing at all is no time
    EXPECT_EQ(Calculate(Quantity::RecordTime, 0, 1000, 128, 0, Packaging{Container::Mp4, 25, std::nullopt}), 0);
}

TEST(ContainerModel, NamesReadBack)
{
    for (const ContainerFacts &row : AllContainers())
        EXPECT_EQ(ContainerNamed(ContainerName(row.container)), row.container);
    EXPECT_EQ(ContainerNamed(QStringLiteral("formula")), Container::AsDesigned);
    EXPECT_EQ(ContainerNamed(QStringLiteral("avi")), std::nullopt);
    EXPECT_EQ(ContainerNamed(QStringLiteral("TS")), std::nullopt);
}

TEST(ContainerModel, KnowsTheContainersMediaInfoNames)
{
    EXPECT_EQ(ContainerOfFormat(QStringLiteral("MPEG-TS")), Container::Ts);
    EXPECT_EQ(ContainerOfFormat(QStringLiteral("BDAV")), Container::M2ts);
    EXPECT_EQ(ContainerOfFormat(QStringLiteral("MPEG-PS")), Container::Ps);
    EXPECT_EQ(ContainerOfFormat(QStringLiteral("MPEG-4")), Container::Mp4);
    EXPECT_EQ(ContainerOfFormat(QStringLiteral("Matroska")), Container::Mkv);
    EXPECT_EQ(ContainerOfFormat(QStringLiteral("AVI")), std::nullopt);
    EXPECT_EQ(ContainerOfFormat(QString()), std::nullopt);
}
