// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// A recording's values from MediaInfo's answers, and sets of recordings taken as one.
#include "CaseName.h"
#include "QStringPrinter.h"
#include "Recording.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// Stands for an expected value that must be absent in the case table below, as opposed to 0.0,
// which is a known value.
std::optional<double> None()
{
    return std::nullopt;
}

} // namespace

// One row of the table: what MediaInfo answered and the values expected from it. An empty optional
// means the value cannot be known, while 0.0 means there is no such stream, so the two must not be
// swapped.
struct FieldsCase {
    std::string name;
    MediaFields fields;
    std::optional<double> seconds, videoKbps, audioKbps;
};

// Holds no state; each row arrives through GetParam(). The instantiation's prefix makes these
// tests Recording/RecordingFields, which keeps them apart from the plain TESTs of the same name
// further down, and those do not use this fixture.
class RecordingFields : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(RecordingFields, GiveTheValuesInTheWindowsUnits)
{
    const FieldsCase &c = GetParam();
    // The file size is the same for every row and takes no part in the expected rates. It is
    // counted in decimal megabytes: 4,700,000,000 bytes give 4700.
    const Recording r = RecordingFromFields(c.fields, 4'700'000'000);
    // An empty problem marks an accepted recording.
    EXPECT_EQ(r.problem, QString());
    EXPECT_EQ(r.sizeMBytes, 4700);
    // The first video stream's duration goes before the overall one: 4000 ms beats 3920 ms and
    // gives 4.0. Without a video stream the audio's 4008 ms beats the overall 3864 ms, and a video
    // stream that states no duration falls back to the overall 3920 ms, giving 3.92.
    EXPECT_EQ(r.seconds, c.seconds);
    // A stated rate is divided by 1000, and of "800000 / 700000" only the first number counts.
    // Without a stated rate it comes from the stream's size and duration: 1,000,000 bytes * 8 / 8
    // s = 1,000,000 bit/s, or 1000 kbit/s. No video stream gives 0, a stream without usable data
    // gives no value.
    EXPECT_EQ(r.videoKbps, c.videoKbps);
    // The tracks are summed, 192 + 128 = 320, and a single track of unknown rate makes the whole
    // sum unknown instead of too low. A rate derived from a size uses the track's own duration:
    // 32,000 bytes * 8 / 2 s = 128 kbit/s, not the 8 s of the video beside it.
    EXPECT_EQ(r.audioKbps, c.audioKbps);
}

// Fields: duration (ms), bit rate (bit/s), stream size (bytes).
INSTANTIATE_TEST_SUITE_P(
    Recording, RecordingFields,
    ::testing::Values(
        FieldsCase{"StatedRatesAndTwoAudioTracksSummed",
                   {QStringLiteral("MPEG-TS"),
                    QStringLiteral("3920.000000"),
                    {{QStringLiteral("4000"), QStringLiteral("5000000"), {}}},
                    {{QStringLiteral("4008"), QStringLiteral("192000"), {}}, {{}, QStringLiteral("128000"), {}}}},
                   4.0,
                   5000.0,
                   320.0},
        FieldsCase{"StreamSizeOverDurationWhereNoRateIsStated",
                   {QStringLiteral("Matroska"),
                    QStringLiteral("10000"),
                    {{QStringLiteral("8000"), {}, QStringLiteral("1000000")}},
                    {{QStringLiteral("2000"), QStringLiteral(""), QStringLiteral("32000")}}},
                   8.0,
                   1000.0,
                   128.0},
        FieldsCase{"FirstOfSeveralValuesInAField",
                   {QStringLiteral("MPEG-4"),
                    QStringLiteral("1000"),
                    {{{}, QStringLiteral("800000 / 700000"), {}}},
                    {{{}, QStringLiteral("128000 / 64000"), {}}}},
                   1.0,
                   800.0,
                   128.0},
        FieldsCase{"NoAudioTrackIsNoAudio",
                   {QStringLiteral("MPEG-4"), QStringLiteral("1000"), {{{}, QStringLiteral("800000"), {}}}, {}},
                   1.0,
                   800.0,
                   0.0},
        FieldsCase{"AudioAloneHasNoVideoAndTheAudiosDuration",
                   {QStringLiteral("MPEG-TS"),
                    QStringLiteral("3864"),
                    {},
                    {{QStringLiteral("4008"), QStringLiteral("128000"), {}}}},
                   4.008,
                   0.0,
                   128.0},
        FieldsCase{"OneAudioTrackWithoutARateLeavesTheSumUnknown",
                   {QStringLiteral("Matroska"),
                    {},
                    {{QStringLiteral("1000"), QStringLiteral("800000"), {}}},
                    {{{}, QStringLiteral("128000"), {}}, {{}, {}, QStringLiteral("5000")}}},
                   1.0,
                   800.0,
                   None()},
        FieldsCase{"AnAudioTrackWithoutDataIsUnknownNotSilent",
                   {QStringLiteral("MPEG-TS"),
                    QStringLiteral("3920"),
                    {{QStringLiteral("4000"), QStringLiteral("5000000"), {}}},
                    {{QStringLiteral("4008"), QStringLiteral("192000"), {}}, {}}},
                   4.0,
                   5000.0,
                   None()},
        FieldsCase{"AVideoStreamWithoutDataIsUnknownAndTheOverallDurationCounts",
                   {QStringLiteral("MPEG-TS"), QStringLiteral("3920"), {{}}, {{{}, QStringLiteral("128000"), {}}}},
                   3.92,
                   None(),
                   128.0},
        FieldsCase{"OneSecondIsARecording",
                   {QStringLiteral("MPEG-4"), {}, {{QStringLiteral("1000"), QStringLiteral("800000"), {}}}, {}},
                   1.0,
                   800.0,
                   0.0},
        FieldsCase{"NumbersThatAreNoneAreUnknown",
                   {QStringLiteral("Matroska"),
                    QStringLiteral("nan"),
                    {{QStringLiteral("-1000"), QStringLiteral("inf"), QStringLiteral("1000")}},
                    {{QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("1e999")}}},
                   None(),
                   None(),
                   None()}),
    CaseName());

// Answers that must not be taken for a recording. There are no expected values because every row
// has the same outcome.
struct NoRecordingCase {
    std::string name;
    MediaFields fields;
};

class NoRecordingFields : public ::testing::TestWithParam<NoRecordingCase> {};

TEST_P(NoRecordingFields, AreRefusedWithoutAnyValue)
{
    const Recording r = RecordingFromFields(GetParam().fields, 1000);
    // Only the presence of a message is checked, so its wording may change freely.
    EXPECT_THAT(r.problem, ::testing::Not(QString()));
    // The optionals are tested for presence, not for their number, so even a rate of 0 would fail
    // here. A refused file must not leave partial values behind.
    EXPECT_FALSE(r.seconds || r.videoKbps || r.audioKbps);
    // The size stays at 0 as well, although 1000 bytes were passed in.
    EXPECT_EQ(r.sizeMBytes, 0);
}

// The shortest recording lasts one second: 999 ms is refused here, while 1000 ms is accepted in
// OneSecondIsARecording above. Where the streams state no duration, the overall one is held to the
// same limit, as with 400 ms. An overall 5000 ms does not help when no stream has any data, and a
// missing format is refused even with a good duration and rate.
INSTANTIATE_TEST_SUITE_P(
    Recording, NoRecordingFields,
    ::testing::Values(
        NoRecordingCase{"UnknownFormat", {{}, QStringLiteral("1000"), {{{}, QStringLiteral("800000"), {}}}, {}}},
        NoRecordingCase{"NoStreams", {QStringLiteral("PNG"), {}, {}, {}}},
        NoRecordingCase{"StreamsWithoutData",
                        {QStringLiteral("MPEG-TS"), QStringLiteral("5000"), {{}}, {{}, {QStringLiteral("0"), {}, {}}}}},
        NoRecordingCase{"StreamUnderASecond",
                        {QStringLiteral("MPEG-TS"),
                         QStringLiteral("40"),
                         {{QStringLiteral("999"), QStringLiteral("31400"), QStringLiteral("157")}},
                         {}}},
        NoRecordingCase{"FileUnderASecond",
                        {QStringLiteral("MPEG-4"),
                         QStringLiteral("400"),
                         {{{}, QStringLiteral("800000"), {}}},
                         {{{}, QStringLiteral("128000"), {}}}}}),
    CaseName());

TEST(RecordingFields, TheWindowTakesUnderADayRoundedToTheSecond)
{
    Recording r;
    // Half a second rounds up, so 7262.5 becomes 7263 s, expressed as a fraction of a day.
    r.seconds = 7262.5;
    EXPECT_EQ(r.PickerDays(), 7263.0 / 86400);
    // 86399 s, or 23:59:59, is the longest duration that fits.
    r.seconds = 86399.4;
    EXPECT_EQ(r.PickerDays(), 86399.0 / 86400);
    // The limit applies after rounding: 86399.5 becomes 86400, a full day, and gives no value even
    // though the duration itself is below 24 hours.
    r.seconds = 86399.5;
    EXPECT_EQ(r.PickerDays(), std::nullopt);
    // The two rates are listed because they were never set. The duration is known but does not
    // fit, so it is listed too, with the note that it is 24 hours or more. The order is part of
    // the check.
    EXPECT_THAT(r.Missing(),
                ::testing::ElementsAre(QStringLiteral("ビデオビットレート"), QStringLiteral("音声ビットレート"),
                                       QStringLiteral("録画時間（24 時間以上）")));
}

TEST(RecordingSet, AddsSizesAndDurationsAndWeighsTheRatesByDuration)
{
    // The positional values are problem, size in MB, seconds, video kbit/s, audio kbit/s and
    // format; the members after them keep their defaults.
    const Recording hour{{}, 2700, 3600, 5000, 192, QStringLiteral("MPEG-TS")};
    const Recording halfHour{{}, 1000, 1800, 2000, 384, QStringLiteral("MPEG-TS")};
    const Recording set = CombinedRecording({hour, halfHour});
    EXPECT_DOUBLE_EQ(set.sizeMBytes, 3700);
    EXPECT_EQ(set.seconds, 5400);
    // Weighted by duration: (5000 * 3600 + 2000 * 1800) / 5400 = 4000, where a plain mean would
    // give 3500. The audio likewise gives 256 and not 288.
    EXPECT_DOUBLE_EQ(*set.videoKbps, 4000);
    EXPECT_DOUBLE_EQ(*set.audioKbps, 256);
    EXPECT_EQ(set.format, QStringLiteral("MPEG-TS"));

    const Recording noVideo{{}, 100, 600, std::nullopt, 128, QStringLiteral("MPEG-4")};
    const Recording mixed = CombinedRecording({hour, noVideo});
    EXPECT_DOUBLE_EQ(mixed.sizeMBytes, 2800);
    EXPECT_EQ(mixed.seconds, 4200);
    // One unknown rate makes the combined rate unknown; averaging only the known ones would
    // misstate the set.
    EXPECT_EQ(mixed.videoKbps, std::nullopt);
    // Differing formats leave the set without one.
    EXPECT_TRUE(mixed.format.isEmpty());

    const Recording noDuration{{}, 100, std::nullopt, 1000, 128, {}};
    const Recording unknown = CombinedRecording({hour, noDuration});
    EXPECT_EQ(unknown.seconds, std::nullopt);
    // Both video rates are known here, but without every duration there are no weights to combine
    // them. The sizes need no duration and still add up.
    EXPECT_EQ(unknown.videoKbps, std::nullopt);
    EXPECT_EQ(unknown.Overhead(), std::nullopt);
    EXPECT_DOUBLE_EQ(unknown.sizeMBytes, 2800);
}

TEST(RecordingSet, MeasuresTheFilesBytesAgainstItsStreams)
{
    const Recording r{{}, 48.01, 60, 6000, 192, {}};
    // Overhead is the file's bytes over the streams' bytes. One kbit/s is 125 bytes per second, so
    // 6192 * 125 * 60 = 46,440,000 bytes, and 48,010,000 over that is about 1.034.
    EXPECT_NEAR(*r.Overhead(), 48.01e6 / (6192 * 125 * 60), 1e-12);
    // Rates of 0 are known values, but they make the streams' bytes 0, and nothing can be measured
    // against that.
    EXPECT_EQ((Recording{{}, 1, 60, 0, 0, {}}).Overhead(), std::nullopt);
    EXPECT_EQ((Recording{{}, 1, std::nullopt, 1000, 128, {}}).Overhead(), std::nullopt);
}

// The picture and frame rate of the first video stream, as MediaInfo states them; nothing without video.
TEST(RecordingFields, GiveTheFirstVideoStreamsPictureAndFrameRate)
{
    // The order is duration, bit rate, stream size, width, height and frame rate.
    StreamFields video{QStringLiteral("60000"), QStringLiteral("8000000"), {},
                       QStringLiteral("1920"),  QStringLiteral("1080"),    QStringLiteral("29.970")};
    StreamFields second = video;
    // Only the width differs between the two streams, so the 1920 expected below shows that the
    // first one is used.
    second.width = QStringLiteral("720");
    const Recording r = RecordingFromFields({QStringLiteral("MPEG-TS"), {}, {video, second}, {}}, 60'000'000);
    EXPECT_EQ(r.width, 1920);
    EXPECT_EQ(r.height, 1080);
    EXPECT_EQ(r.frameRate, 29.97);

    // Zero and negative numbers count as not stated. Each field is judged by itself, so the height
    // survives a bad width.
    video.width = QStringLiteral("0");
    video.frameRate = QStringLiteral("-25");
    const Recording unstated = RecordingFromFields({QStringLiteral("MPEG-TS"), {}, {video}, {}}, 60'000'000);
    EXPECT_EQ(unstated.width, std::nullopt);
    EXPECT_EQ(unstated.height, 1080);
    EXPECT_EQ(unstated.frameRate, std::nullopt);

    const StreamFields audio{QStringLiteral("60000"), QStringLiteral("128000"), {}, {}, {}, {}};
    const Recording radio = RecordingFromFields({QStringLiteral("MPEG-TS"), {}, {}, {audio}}, 1'000'000);
    EXPECT_EQ(radio.width, std::nullopt);
    EXPECT_EQ(radio.frameRate, std::nullopt);
}

// The first video stream's codec and each audio stream's, in their order; one not stated stays empty.
TEST(RecordingFields, GiveTheFirstVideoStreamsCodecAndEachAudioStreams)
{
    // The codec is the seventh member of StreamFields, so the size, width, height and frame rate
    // before it are passed empty.
    const auto stream = [](const char *rate, const char *codec) {
        return StreamFields{QStringLiteral("60000"),   QString::fromLatin1(rate), {}, {}, {}, {},
                            QString::fromLatin1(codec)};
    };
    const Recording r = RecordingFromFields({QStringLiteral("MPEG-TS"),
                                             {},
                                             {stream("8000000", "HEVC"), stream("2000000", "AVC")},
                                             {stream("128000", "AAC"), stream("96000", ""), stream("448000", "AC-3")}},
                                            60'000'000);
    EXPECT_EQ(r.videoCodec, QStringLiteral("HEVC"));
    // The track without a codec keeps its place as an empty string, so a position in the list
    // still matches the audio stream.
    EXPECT_EQ(r.audioCodecs, (QStringList{QStringLiteral("AAC"), QString(), QStringLiteral("AC-3")}));

    const Recording radio =
        RecordingFromFields({QStringLiteral("MPEG-TS"), {}, {}, {stream("128000", "MPEG Audio")}}, 1'000'000);
    EXPECT_EQ(radio.videoCodec, QString());
    EXPECT_EQ(radio.audioCodecs, QStringList{QStringLiteral("MPEG Audio")});
}

TEST(RecordingSet, KeepsThePictureFrameRateAndCodecsTheRecordingsShare)
{
    Recording hd{{}, 2700, 3600, 5000, 192, QStringLiteral("MPEG-TS")};
    hd.width = 1920;
    hd.height = 1080;
    hd.frameRate = 29.97;
    hd.videoCodec = QStringLiteral("MPEG Video");
    hd.audioCodecs = {QStringLiteral("AAC"), QStringLiteral("AAC")};
    const Recording same = CombinedRecording({hd, hd});
    EXPECT_EQ(same.width, 1920);
    EXPECT_EQ(same.height, 1080);
    EXPECT_EQ(same.frameRate, 29.97);
    EXPECT_EQ(same.videoCodec, hd.videoCodec);
    EXPECT_EQ(same.audioCodecs, hd.audioCodecs);

    // The width stays at 1920 and only the height changes, which the picture check below depends
    // on.
    Recording film = hd;
    film.frameRate = 23.976;
    film.height = 800;
    film.videoCodec = QStringLiteral("AVC");
    film.audioCodecs = {QStringLiteral("AAC")};
    const Recording mixed = CombinedRecording({hd, film});
    // Width and height are kept or dropped as a pair: the equal widths are dropped too, because
    // 1920x1080 and 1920x800 are different pictures.
    EXPECT_EQ(mixed.width, std::nullopt);
    EXPECT_EQ(mixed.height, std::nullopt);
    EXPECT_EQ(mixed.frameRate, std::nullopt);
    EXPECT_EQ(mixed.videoCodec, QString());
    EXPECT_EQ(mixed.audioCodecs, QStringList());
}

TEST(RecordingSet, IsNeverEmpty)
{
    // An empty list is a caller's error and throws; it does not yield a blank recording.
    EXPECT_THROW(CombinedRecording({}), std::invalid_argument);
}

// What opened recordings make the packaging: each part from them, or its default where they do not give it, so
// nothing of an earlier choice stays.
struct OwnPackagingCase {
    std::string name;
    Recording recording;
    // The expected parts in the order container, frame rate and measured overhead.
    Packaging packaging;
};

class RecordingsOwnPackaging : public ::testing::TestWithParam<OwnPackagingCase> {};

TEST_P(RecordingsOwnPackaging, IsWhatTheyGive)
{
    const OwnPackagingCase &c = GetParam();
    const Packaging p = c.recording.OwnPackaging();
    // MPEG-TS, Matroska and BDAV map to Ts, Mkv and M2ts. Another format such as AVI, or none at
    // all, gives AsDesigned.
    EXPECT_EQ(p.container, c.packaging.container);
    EXPECT_EQ(p.frameRate, c.packaging.frameRate);
    // The measurement does not depend on the container: AVI still has one, while Matroska without
    // an audio rate has none. The exact comparison holds because 6000 * 125 * 6 is 4,500,000
    // bytes, the same as the file's 4.5 MB.
    EXPECT_EQ(p.measuredOverhead, c.packaging.measuredOverhead);
}

namespace {

// Sets the frame rate on its own copy, as the positional lists in the table end at the format and
// do not reach that member.
Recording Filmed(Recording recording, std::optional<double> frameRate)
{
    recording.frameRate = frameRate;
    return recording;
}

} // namespace

// 4.5 MB in 6 s of 5000 + 1000 kbit/s: the streams' 4.5 MB exactly, an overhead of 1.
INSTANTIATE_TEST_SUITE_P(
    Recording, RecordingsOwnPackaging,
    ::testing::Values(OwnPackagingCase{"TransportStreamMeasured",
                                       Filmed({{}, 4.5, 6, 5000, 1000, QStringLiteral("MPEG-TS")}, 25),
                                       {Container::Ts, 25, 1.0}},
                      OwnPackagingCase{"MatroskaWithoutAnAudioRateIsItsModel",
                                       Filmed({{}, 4.5, 6, 5000, std::nullopt, QStringLiteral("Matroska")}, 23.976),
                                       {Container::Mkv, 23.976, std::nullopt}},
                      OwnPackagingCase{"AContainerNotModelledIsItsMeasurementAlone",
                                       Filmed({{}, 4.5, 6, 5000, 1000, QStringLiteral("AVI")}, 30),
                                       {Container::AsDesigned, 30, 1.0}},
                      OwnPackagingCase{"NoFrameRateIsTheDefault",
                                       {{}, 4.5, 6, 5000, 1000, QStringLiteral("BDAV")},
                                       {Container::M2ts, DefaultFrameRate, 1.0}},
                      OwnPackagingCase{"NothingKnownIsTheFormula",
                                       {{}, 4.5, std::nullopt, std::nullopt, std::nullopt, {}},
                                       {Container::AsDesigned, DefaultFrameRate, std::nullopt}}),
    CaseName());
