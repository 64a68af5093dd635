// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The container model against files ffmpeg wrote with `-c copy`: the small ones in tests/recordings/containers
// (scripts/make-container-fixtures) and, as numbers, the long ones scripts/calibrate-containers makes. Both ways:
// the file's size from the streams' rates, and the video rate (the audio's where it is alone) from the file's size;
// and each of the model's terms against the same bytes read from the small files.
#include "Calculation.h"
#include "CaseName.h"
#include "Exception.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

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
    double videoBytes, audioBytes; // the streams' own bytes, as ffprobe counts their packets; 0 for none
    double seconds, frameRate;
    qint64 fileBytes;
    const char *fixture = nullptr; // the checked-in file of that size, if there is one

    long double VideoKbps() const { return videoBytes * 8 / seconds / 1000; }
    long double AudioKbps() const { return audioBytes * 8 / seconds / 1000; }
    long double Days() const { return seconds / SecondsPerDay; }
    Packaging Packed() const { return {container, frameRate, std::nullopt}; }
    StreamRates Rates() const { return {VideoKbps(), AudioKbps(), videoBytes > 0, audioBytes > 0}; }
};

// The small files the tests carry (scripts/make-container-fixtures): two seconds of H.264 at 25 fps with AAC in
// four containers and of MPEG-2 with AC-3 in the program stream (which takes no AAC).
const MuxedFile SmallFiles[] = {
    {"SmallTs", Container::Ts, 34903, 12204, 2, 25, 62228, "low.ts"},
    {"SmallM2ts", Container::M2ts, 34903, 12204, 2, 25, 67584, "low.m2ts"},
    {"SmallMp4", Container::Mp4, 34903, 12204, 2, 25, 50066, "low.mp4"},
    {"SmallMkv", Container::Mkv, 34903, 12204, 2, 25, 48866, "low.mkv"},
    {"SmallPs", Container::Ps, 59636, 12096, 2, 25, 77824, "low.vob"},
};

// And the same video alone, four seconds of audio alone (AAC; AC-3 in the program stream), and 230 frames of
// stereo AAC at 256 kbit/s in a transport stream, whose PES come too often for the tables to go with each. Their
// sizes are checked on the long files below: at a few seconds a single stream's start and end weigh several per cent
// (an M2TS file's padding to 32 packets alone up to 5 %), so these check the model's terms.
const MuxedFile SmallLoneStreams[] = {
    {"VideoAloneTs", Container::Ts, 34903, 0, 2, 25, 48504, "video.ts"},
    {"VideoAloneM2ts", Container::M2ts, 34903, 0, 2, 25, 55296, "video.m2ts"},
    {"VideoAloneMp4", Container::Mp4, 34903, 0, 2, 25, 36381, "video.mp4"},
    {"VideoAloneMkv", Container::Mkv, 34903, 0, 2, 25, 35872, "video.mkv"},
    {"VideoAlonePs", Container::Ps, 59636, 0, 2, 25, 63488, "video.vob"},
    {"AudioAloneTs", Container::Ts, 0, 63364, 4, 25, 79900, "radio.ts"},
    {"AudioAloneM2ts", Container::M2ts, 0, 63364, 4, 25, 86016, "radio.m2ts"},
    {"AudioAloneMp4", Container::Mp4, 0, 63364, 4, 25, 64939, "radio.mp4"},
    {"AudioAloneMkv", Container::Mkv, 0, 63364, 4, 25, 65242, "radio.mkv"},
    {"AudioAlonePs", Container::Ps, 0, 64000, 4, 25, 67584, "radio.vob"},
    {"AudioAlone256Ts", Container::Ts, 0, 157003, 230 * 1024 / 48000.0, 25, 183112, "radio256.ts"},
};

// What scripts/calibrate-containers found: MPEG-2 at 6 Mbit/s and 29.97 fps with AC-3 at 192 kbit/s for a minute,
// H.264 with AAC at 1.5 Mbit/s and 23.976 fps for five minutes and at 300 kbit/s and 29.97 fps for ten; the video
// of the first two alone; an hour of AAC alone at 128 kbit/s and of AC-3 alone at 192 kbit/s; and an hour of AAC
// alone at eight rates from 48 to 320 kbit/s (ffmpeg's encoder gives 296 for the last) in a transport stream.
const MuxedFile LongFiles[] = {
    {"Mpeg2Ts", Container::Ts, 45047642, 1440000, 60, 29.97, 48011628},
    {"Mpeg2M2ts", Container::M2ts, 45047642, 1440000, 60, 29.97, 49035264},
    {"Mpeg2Ps", Container::Ps, 45047642, 1440000, 60, 29.97, 47077376},
    {"Mpeg2Mp4", Container::Mp4, 45047642, 1440000, 60, 29.97, 46513018},
    {"Mpeg2Mkv", Container::Mkv, 45047642, 1440000, 60, 29.97, 46521508},
    {"H264Ts", Container::Ts, 56370977, 4832378, 300, 23.976, 64787056},
    {"H264M2ts", Container::M2ts, 56370977, 4832378, 300, 23.976, 66170880},
    {"H264Mp4", Container::Mp4, 56370977, 4832378, 300, 23.976, 61399794},
    {"H264Mkv", Container::Mkv, 56370977, 4832378, 300, 23.976, 61355079},
    {"H264LowTs", Container::Ts, 22515658, 4824854, 600, 29.97, 32966364},
    {"H264LowM2ts", Container::M2ts, 22515658, 4824854, 600, 29.97, 33669120},
    {"H264LowMp4", Container::Mp4, 22515658, 4824854, 600, 29.97, 27990263},
    {"H264LowMkv", Container::Mkv, 22515658, 4824854, 600, 29.97, 27668049},
    {"Mpeg2VideoTs", Container::Ts, 45047642, 0, 60, 29.97, 46484128},
    {"Mpeg2VideoM2ts", Container::M2ts, 45047642, 0, 60, 29.97, 47474688},
    {"Mpeg2VideoPs", Container::Ps, 45047642, 0, 60, 29.97, 45611008},
    {"Mpeg2VideoMp4", Container::Mp4, 45047642, 0, 60, 29.97, 45056954},
    {"Mpeg2VideoMkv", Container::Mkv, 45047642, 0, 60, 29.97, 45068079},
    {"H264VideoTs", Container::Ts, 56370977, 0, 300, 23.976, 59509144},
    {"H264VideoM2ts", Container::M2ts, 56370977, 0, 300, 23.976, 60776448},
    {"H264VideoMp4", Container::Mp4, 56370977, 0, 300, 23.976, 56446107},
    {"H264VideoMkv", Container::Mkv, 56370977, 0, 300, 23.976, 56424064},
    {"RadioTs", Container::Ts, 0, 58005017, 3600, 29.97, 72627972},
    {"RadioM2ts", Container::M2ts, 0, 58005017, 3600, 29.97, 74176512},
    {"RadioMp4", Container::Mp4, 0, 58005017, 3600, 29.97, 58681624},
    {"RadioMkv", Container::Mkv, 0, 58005017, 3600, 29.97, 59214718},
    {"Ac3Ps", Container::Ps, 0, 86400000, 3600, 29.97, 87834624},
    {"Aac48Ts", Container::Ts, 0, 21745644, 3600, 29.97, 28923800},
    {"Aac48M2ts", Container::M2ts, 0, 21745644, 3600, 29.97, 29540352},
    {"Aac64Ts", Container::Ts, 0, 28949124, 3600, 29.97, 36682748},
    {"Aac64M2ts", Container::M2ts, 0, 28949124, 3600, 29.97, 37466112},
    {"Aac96Ts", Container::Ts, 0, 43347594, 3600, 29.97, 53135192},
    {"Aac96M2ts", Container::M2ts, 0, 43347594, 3600, 29.97, 54269952},
    {"Aac128Ts", Container::Ts, 0, 57990894, 3600, 29.97, 72639816},
    {"Aac128M2ts", Container::M2ts, 0, 57990894, 3600, 29.97, 74188800},
    {"Aac160Ts", Container::Ts, 0, 72147984, 3600, 29.97, 91061372},
    {"Aac160M2ts", Container::M2ts, 0, 72147984, 3600, 29.97, 93001728},
    {"Aac192Ts", Container::Ts, 0, 86554062, 3600, 29.97, 108859896},
    {"Aac192M2ts", Container::M2ts, 0, 86554062, 3600, 29.97, 111181824},
    {"Aac256Ts", Container::Ts, 0, 115337466, 3600, 29.97, 134693916},
    {"Aac256M2ts", Container::M2ts, 0, 115337466, 3600, 29.97, 137564160},
    {"Aac320Ts", Container::Ts, 0, 133388496, 3600, 29.97, 157744408},
    {"Aac320M2ts", Container::M2ts, 0, 133388496, 3600, 29.97, 161101824},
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

QByteArray Fixture(const MuxedFile &f)
{
    QFile file(QStringLiteral(RECORDINGS_DIR "/containers/") + QString::fromLatin1(f.fixture));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ContainerSizeTest : public ::testing::TestWithParam<MuxedFile> {};

TEST_P(ContainerSizeTest, GivesTheFilesSizeFromTheStreams)
{
    const MuxedFile &f = GetParam();
    if (f.fixture) {
        ASSERT_EQ(Fixture(f).size(), f.fileBytes);
    }
    const long double mbytes = Calculate(Quantity::Capacity, 0, f.VideoKbps(), f.AudioKbps(), f.Days(), f.Packed());
    ExpectWithinTolerance(mbytes * 1e6, f.fileBytes, f, "bytes");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ContainerSizeTest, ::testing::ValuesIn(SmallFiles), CaseName{});
INSTANTIATE_TEST_SUITE_P(Calibration, ContainerSizeTest, ::testing::ValuesIn(LongFiles), CaseName{});

// The other way round, where a plan starts from the disc: the video rate, or the audio's where there is no video.
// Over a few seconds the container's tables weigh too much for the rate to follow within the tolerance, so the
// long files alone. Audio alone in a transport stream does not tell its rate so closely: where its PES fill the same
// packets, files of several rates are one size (46.7 to 48.2 kbit/s of AAC make the same minute), and the rate
// found is the largest that fits. There each rate between the stream's own and the one found makes a file the model
// cannot tell from this one.
class ContainerRateTest : public ::testing::TestWithParam<MuxedFile> {};

TEST_P(ContainerRateTest, GivesTheStreamsRateFromTheFilesSize)
{
    const MuxedFile &f = GetParam();
    const long double C = f.fileBytes / 1e6L;
    if (f.videoBytes > 0) {
        ExpectWithinTolerance(Calculate(Quantity::VideoRate, C, 0, f.AudioKbps(), f.Days(), f.Packed()), f.VideoKbps(),
                              f, "kbit/s");
        return;
    }
    const long double found = Calculate(Quantity::AudioRate, C, 0, 0, f.Days(), f.Packed());
    if (!AudioRateRisingFrom(f.Packed(), false)) {
        ExpectWithinTolerance(found, f.AudioKbps(), f, "kbit/s");
        return;
    }
    for (int step = 0; step <= 10; ++step) {
        const long double rate = f.AudioKbps() + (found - f.AudioKbps()) * step / 10;
        SCOPED_TRACE(static_cast<double>(rate));
        ExpectWithinTolerance(Calculate(Quantity::Capacity, 0, 0, rate, f.Days(), f.Packed()) * 1e6, f.fileBytes, f,
                              "bytes");
    }
}

INSTANTIATE_TEST_SUITE_P(Calibration, ContainerRateTest, ::testing::ValuesIn(LongFiles), CaseName{});

namespace {

quint32 BigEndian(const uchar *p, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[i];
    return value;
}

// The terms of a file ffmpeg wrote, read from its structure. The streams' own bytes are known, and what else the
// PES packets, SimpleBlocks or mdat hold is counted as frame headers.
ContainerTerms WithFrameHeaders(ContainerTerms terms, long double carried, long double streamBytes)
{
    terms.payload = streamBytes;
    terms.frameHeaders = carried - streamBytes;
    return terms;
}

// A transport stream: the packets of each PID whose first payload starts a PES carry the streams; the others are
// tables, but for the null packets that pad an M2TS file.
ContainerTerms MeasuredTransportStream(const QByteArray &file, int packetBytes, long double streamBytes)
{
    const int timestamp = packetBytes - 188;
    ContainerTerms terms;
    long double carried = 0;
    std::map<quint32, bool> carriesPes;
    for (qsizetype at = 0; at + packetBytes <= file.size(); at += packetBytes) {
        const auto *p = reinterpret_cast<const uchar *>(file.constData()) + at + timestamp;
        const quint32 pid = BigEndian(p + 1, 2) & 0x1fff;
        const int payloadStart = p[3] & 0x20 ? 5 + p[4] : 4; // after the adaptation field
        const bool startsPes = payloadStart + 3 <= 188 && BigEndian(p + payloadStart, 3) == 1;
        if (pid == 0x1fff) {
            terms.packetHeaders += packetBytes;
        } else if (carriesPes.try_emplace(pid, startsPes).first->second) {
            terms.packetHeaders += timestamp + payloadStart;
            carried += 188 - payloadStart;
        } else {
            terms.index += packetBytes;
        }
    }
    return WithFrameHeaders(terms, carried, streamBytes);
}

// A program stream: pack headers and padding packets, the system header, PES packets.
ContainerTerms MeasuredProgramStream(const QByteArray &file, long double streamBytes)
{
    ContainerTerms terms;
    long double carried = 0;
    for (qsizetype at = 0; at + 6 <= file.size();) {
        const auto *p = reinterpret_cast<const uchar *>(file.constData()) + at;
        const quint32 code = BigEndian(p, 4);
        const qsizetype bytes = code == 0x1ba ? 14 + (p[13] & 7) : code == 0x1b9 ? 4 : 6 + BigEndian(p + 4, 2);
        if (code == 0x1bb)
            terms.index += bytes;
        else if (code == 0x1ba || code == 0x1b9 || code == 0x1be)
            terms.packetHeaders += bytes;
        else
            carried += bytes;
        at += bytes;
    }
    return WithFrameHeaders(terms, carried, streamBytes);
}

// MP4: the moov, and the boxes around the data.
ContainerTerms MeasuredMp4(const QByteArray &file, long double streamBytes)
{
    ContainerTerms terms;
    long double carried = 0;
    for (qsizetype at = 0; at + 8 <= file.size();) {
        const auto *p = reinterpret_cast<const uchar *>(file.constData()) + at;
        const qsizetype bytes = std::max<qsizetype>(8, BigEndian(p, 4)); // no box is smaller than its header
        const QByteArray type = file.mid(at + 4, 4);
        if (type == "moov") {
            terms.index += bytes;
        } else if (type == "mdat") {
            terms.packetHeaders += 8;
            carried += bytes - 8;
        } else {
            terms.packetHeaders += bytes;
        }
        at += bytes;
    }
    return WithFrameHeaders(terms, carried, streamBytes);
}

// An EBML element at p: its ID and the bytes of its ID and size, and the size of its content.
struct Element {
    quint32 id;
    qsizetype headerBytes;
    qsizetype contentBytes;
};

Element ElementAt(const uchar *p)
{
    const auto length = [](uchar first) { return std::countl_zero(first) + 1; };
    const int idBytes = length(p[0]);
    const int sizeBytes = length(p[idBytes]);
    quint64 size = p[idBytes] & (0xff >> sizeBytes);
    for (int i = 1; i < sizeBytes; ++i)
        size = size << 8 | p[idBytes + i];
    return {BigEndian(p, idBytes), idBytes + sizeBytes, static_cast<qsizetype>(size)};
}

// Matroska: the clusters' headers and timecodes, their SimpleBlocks, and all else (EBML header, SeekHead, Info,
// Tracks, Tags, Cues) as the index.
ContainerTerms MeasuredMatroska(const QByteArray &file, long double streamBytes)
{
    constexpr quint32 SegmentId = 0x18538067, ClusterId = 0x1f43b675, SimpleBlockId = 0xa3;
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    ContainerTerms terms;
    long double carried = 0;
    for (qsizetype at = 0; at < file.size();) {
        const Element e = ElementAt(data + at);
        if (e.id == SegmentId) {
            terms.index += e.headerBytes;
            at += e.headerBytes;
        } else if (e.id == ClusterId) {
            terms.packetHeaders += e.headerBytes;
            const qsizetype end = std::min(file.size(), at + e.headerBytes + e.contentBytes);
            for (qsizetype in = at + e.headerBytes; in < end;) {
                const Element child = ElementAt(data + in);
                const qsizetype bytes = child.headerBytes + child.contentBytes;
                (child.id == SimpleBlockId ? carried : terms.packetHeaders) += bytes;
                in += bytes;
            }
            at += e.headerBytes + e.contentBytes;
        } else {
            terms.index += e.headerBytes + e.contentBytes;
            at += e.headerBytes + e.contentBytes;
        }
    }
    return WithFrameHeaders(terms, carried, streamBytes);
}

ContainerTerms MeasuredTerms(Container container, const QByteArray &file, long double streamBytes)
{
    switch (container) {
    case Container::Ts:
        return MeasuredTransportStream(file, 188, streamBytes);
    case Container::M2ts:
        return MeasuredTransportStream(file, 192, streamBytes);
    case Container::Ps:
        return MeasuredProgramStream(file, streamBytes);
    case Container::Mp4:
        return MeasuredMp4(file, streamBytes);
    case Container::Mkv:
    case Container::AsDesigned:
        break;
    }
    return MeasuredMatroska(file, streamBytes);
}

// How far a term of the model may miss a few seconds' file: 15 % of the file's own, or the container's unit of
// padding where that is more: a transport stream's two packets (an M2TS file's 16, half the unit it is padded
// to), a program stream's pack, an MP4 box header, a Matroska cluster's header and cue point.
long double TermSlack(Container container)
{
    switch (container) {
    case Container::Ts:
        return 2 * 188;
    case Container::M2ts:
        return 16 * 192;
    case Container::Ps:
        return 2048;
    case Container::Mp4:
        return 8;
    case Container::Mkv:
    case Container::AsDesigned:
        break;
    }
    return 40;
}

} // namespace

// Each of the model's terms against the same bytes in the checked-in files, so that a total that fits cannot hide
// terms that miss in opposite directions.
class ContainerTermsTest : public ::testing::TestWithParam<MuxedFile> {};

TEST_P(ContainerTermsTest, EachTermIsWhatTheFileHolds)
{
    const MuxedFile &f = GetParam();
    const QByteArray file = Fixture(f);
    ASSERT_EQ(file.size(), f.fileBytes);
    const ContainerTerms real = MeasuredTerms(f.container, file, f.videoBytes + f.audioBytes);
    ASSERT_EQ(real.Sum(), f.fileBytes) << "the parser left bytes out";
    const ContainerTerms model = ContainerTermsOf(f.container, f.Rates(), f.seconds, f.frameRate);
    const struct {
        const char *name;
        long double ContainerTerms::*term;
    } terms[] = {{"payload", &ContainerTerms::payload},
                 {"frame headers", &ContainerTerms::frameHeaders},
                 {"packet headers", &ContainerTerms::packetHeaders},
                 {"index", &ContainerTerms::index}};
    for (const auto &[name, term] : terms) {
        EXPECT_NEAR(static_cast<double>(model.*term), static_cast<double>(real.*term),
                    static_cast<double>(std::max(0.15L * real.*term, TermSlack(f.container))))
            << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ContainerTermsTest, ::testing::ValuesIn(SmallFiles), CaseName{});
INSTANTIATE_TEST_SUITE_P(LoneStreams, ContainerTermsTest, ::testing::ValuesIn(SmallLoneStreams), CaseName{});

// Each quantity found from the others gives back the capacity it was found from, with both streams and with either
// alone: the rate of a stream that is there, and the time.
TEST(ContainerModel, EachQuantityLeadsBackToTheCapacity)
{
    // audio alone also where its PES in a transport stream are full at 17 frames (48) and take the tables with every
    // other (256)
    for (const auto &[V, A] :
         {std::pair{5000.0L, 192.0L}, {5000.0L, 0.0L}, {0.0L, 192.0L}, {0.0L, 48.0L}, {0.0L, 256.0L}}) {
        for (const ContainerFacts &row : ModelledContainers()) {
            const Container container = row.container;
            SCOPED_TRACE(ContainerName(container).toStdString() + " " + std::to_string(static_cast<double>(V)) + " + " +
                         std::to_string(static_cast<double>(A)));
            const Packaging packaging{container, 25, std::nullopt};
            const long double C = Calculate(Quantity::Capacity, 0, V, A, 1.0L / 24, packaging);
            if (V > 0) {
                EXPECT_NEAR(static_cast<double>(Calculate(Quantity::VideoRate, C, 0, A, 1.0L / 24, packaging)),
                            static_cast<double>(V), 1e-6);
            }
            if (A > 0) {
                EXPECT_NEAR(static_cast<double>(Calculate(Quantity::AudioRate, C, V, 0, 1.0L / 24, packaging)),
                            static_cast<double>(A), 1e-6);
            }
            EXPECT_NEAR(static_cast<double>(Calculate(Quantity::RecordTime, C, V, A, 0, packaging)), 1.0 / 24, 1e-12);
        }
    }
}

// Audio alone in a transport stream: the file shrinks where the audio's PES come too often for the tables to go with
// each (ffmpeg's from 212 to 216 kbit/s of AAC, by 0.7 %), so a capacity that fits 212 kbit/s fits a higher rate too,
// past the dip; the rate found is the largest that fits.
class LoneAudioRateTest : public ::testing::TestWithParam<Container> {};

TEST_P(LoneAudioRateTest, IsTheLargestThatFitsPastADip)
{
    const Packaging packaging{GetParam(), 29.97, std::nullopt};
    const long double hour = 1.0L / 24;
    const auto capacity = [&](long double A) { return Calculate(Quantity::Capacity, 0, 0, A, hour, packaging); };
    const long double top = capacity(212), bottom = capacity(216);
    ASSERT_LT(bottom, top) << "the model has no dip there";
    for (int step = 0; step <= 20; ++step) {
        const long double C = bottom + (top - bottom) * step / 20;
        const long double A = Calculate(Quantity::AudioRate, C, 0, 0, hour, packaging);
        EXPECT_GT(A, 216) << "at " << static_cast<double>(C) << " MB";
        EXPECT_NEAR(static_cast<double>(capacity(A) / C), 1, 1e-12);
    }
}

TEST_P(LoneAudioRateTest, NoHigherRateFits)
{
    const Packaging packaging{GetParam(), 29.97, std::nullopt};
    const long double hour = 1.0L / 24;
    const auto capacity = [&](long double A) { return Calculate(Quantity::Capacity, 0, 0, A, hour, packaging); };
    // capacities for 20 to 600 kbit/s, past where a PES takes one frame; the dips are narrower than 20 kbit/s
    for (long double C = capacity(20); C < capacity(600); C *= 1.1L) {
        const long double A = Calculate(Quantity::AudioRate, C, 0, 0, hour, packaging);
        SCOPED_TRACE(static_cast<double>(C));
        EXPECT_NEAR(static_cast<double>(capacity(A) / C), 1, 1e-12);
        for (long double higher = A + 0.05L; higher < A + 20; higher += 0.05L)
            ASSERT_GT(capacity(higher), C)
                << static_cast<double>(higher) << " kbit/s fits, above " << static_cast<double>(A);
    }
}

// However high the rate, each PES is one frame cut into full packets, so the file is the audio in packets of 184
// bytes each: the figures stay exact where the frames are far larger than a packet.
TEST_P(LoneAudioRateTest, AtAnyRateIsTheAudioInFullPackets)
{
    const Packaging packaging{GetParam(), 29.97, std::nullopt};
    const long double packetBytes = GetParam() == Container::M2ts ? 192 : 188;
    const long double hour = 1.0L / 24;
    for (const long double A : {1e6L, 1e12L, 1e24L, 1e90L}) {
        SCOPED_TRACE(static_cast<double>(A));
        const long double C = Calculate(Quantity::Capacity, 0, 0, A, hour, packaging);
        const long double audio = A * 1000 / 8 * 3600 / 1e6; // MB
        EXPECT_NEAR(static_cast<double>(C / audio), static_cast<double>(packetBytes / 184), 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(TransportStreams, LoneAudioRateTest, ::testing::Values(Container::Ts, Container::M2ts),
                         [](const auto &row) { return ContainerName(row.param).toStdString(); });

TEST(ContainerModel, WithoutAContainerIsTheFormula)
{
    for (const Quantity unknown : {Quantity::Capacity, Quantity::VideoRate, Quantity::AudioRate, Quantity::RecordTime})
        EXPECT_EQ(Calculate(unknown, 4700, 5000, 192, 1.0L / 24, Packaging{}),
                  Calculate(unknown, 4700, 5000, 192, 1.0L / 24));
}

TEST(ContainerModel, ARecordingsMeasuredOverheadStandsForTheContainer)
{
    const Packaging measured{Container::Ts, 29.97, 1.05};
    // an hour at 5000 + 192 kbit/s is 2336.4 MBytes of streams
    EXPECT_NEAR(static_cast<double>(Calculate(Quantity::Capacity, 0, 5000, 192, 1.0L / 24, measured)), 2336.4 * 1.05,
                1e-9);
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
