// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "ContainerModel.h"

#include "Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Audio frames: AAC carries 1024 samples a frame (21.3 ms at 48 kHz), AC-3 1536 (32 ms), MP2/MP3 1152 (24 ms).
// Where the container adds something per audio frame, AAC at 48 kHz is assumed: it is what tuners, cameras and
// MP4/Matroska files carry, and at the rates of AC-3 (192 kbit/s and more, beside several Mbit/s of video) the
// difference is far below the model's tolerance. The program stream, which takes no AAC, counts AC-3's packs. Alone
// in a transport stream the frames decide the PES, and MP2 or AC-3 there is missed by up to 9 %.
constexpr long double AudioFramesPerSecond = 48000.0L / 1024;

// The streams over a stretch of time, in bytes and frames; a stream that is not there has none of either.
struct Streams {
    long double videoBytes;
    long double audioBytes;
    long double videoFrames;
    long double audioFrames;
    long double audioFrameBytes; // the audio's bytes a frame, which alone in a transport stream decide its PES
    long double seconds;
    bool hasVideo;
    bool hasAudio;

    long double Payload() const { return videoBytes + audioBytes; }
    int Count() const { return int(hasVideo) + int(hasAudio); }
};

// How often a muxer that checks the time only at the start of each frame or PES, `eventsPerSecond` of them, does
// what is due every `period` seconds: at the first one at or past it.
long double TimesPerSecond(long double period, long double eventsPerSecond)
{
    return eventsPerSecond / std::ceil(period * eventsPerSecond - 1e-9L);
}

// MPEG transport stream: packets of a 4-byte header and 184 bytes of PES, in an M2TS file 4 more bytes a packet and
// whole units of 32 packets. All from the format and ffmpeg's muxer.
constexpr long double TsPacketPayload = 184;
constexpr long double AudioPesHeader = 14;
constexpr long double AdtsHeader = 7;
constexpr long double PcrBytes = 8;             // the adaptation field's length and flags, the PCR
constexpr long double TablesAtTheStart = 1.5;   // three, less the half period each leaves unfinished at the end
constexpr long double TablesPeriod = 0.1;       // s, PAT and PMT
constexpr long double ServiceTablePeriod = 0.5; // s, the SDT

// A transport stream with video: each video frame is one PES (header with PTS and DTS, and the access unit delimiter
// ffmpeg adds to H.264); audio frames (AAC with its 7-byte ADTS header) are gathered into PES of up to 2930 bytes;
// the last packet of each PES is padded, half a packet on average. PAT and PMT go out every 0.1 s and the SDT every
// 0.5 s, one packet each, at the first video frame at or past the time. The PCR takes 8 bytes of a PES's first
// packet, every largest whole number of frames not above 0.1 s.
ContainerTerms TransportStreamTerms(const Streams &s, double frameRate, long double packetBytes,
                                    long double packetsPerUnit)
{
    // from the format and ffmpeg's muxer
    constexpr long double VideoPesHeader = 19 + 6;
    // fitted to scripts/calibrate-containers' h264 source, ffmpeg 5.1: 2930 bytes less the part of an AAC frame that
    // does not fit
    constexpr long double AudioPesPayload = 2800;

    const long double audioPes = (s.audioBytes + s.audioFrames * AdtsHeader) / AudioPesPayload;
    const long double pes = s.videoFrames + audioPes;
    const long double pcrs = s.videoFrames / std::max(1.0L, std::floor(0.1L * frameRate + 1e-9L));
    const long double tables = TablesAtTheStart + s.seconds * (2 * TimesPerSecond(TablesPeriod, frameRate) +
                                                               TimesPerSecond(ServiceTablePeriod, frameRate));

    ContainerTerms terms;
    terms.payload = s.Payload();
    terms.frameHeaders = s.videoFrames * VideoPesHeader + s.audioFrames * AdtsHeader + audioPes * AudioPesHeader;
    const long double adaptation = pcrs * PcrBytes + pes / 2 * TsPacketPayload;
    const long double packets = (terms.payload + terms.frameHeaders + adaptation) / TsPacketPayload;
    terms.packetHeaders =
        packets * (packetBytes - TsPacketPayload) + adaptation + (packetsPerUnit - 1) / 2 * packetBytes;
    terms.index = tables * packetBytes;
    return terms;
}

// Measured in ffmpeg 5.1's files: a PES of audio alone holds whole frames while they fit in 2930 bytes and it lasts
// less than 0.35 s (17 frames of AAC)
constexpr long double LoneAudioPesPayload = 2930;
constexpr int MaxFramesPerPes = 17;
// measured: the bytes of a PES's AAC frames, as ffmpeg's encoder keeps them near its rate, spread about their mean
// with a standard deviation of 12 to 45 bytes, 25 on average, from 32 to 320 kbit/s
constexpr long double PesSpread = 25;
// beyond so many standard deviations the spread is left out (a share of 2e-9)
constexpr long double PesSpreadReach = 6 * PesSpread;

// The share of a normal spread below `bytes`.
long double SpreadBelow(long double bytes)
{
    return 0.5L * std::erfc(-bytes / (PesSpread * std::numbers::sqrt2_v<long double>));
}

// How the PES of audio alone in a transport stream hold its frames of `frameBytes` each (with their ADTS headers).
// Where the frames' bytes near the PES's limit, their spread has some PES take a frame less than others, and where
// they near a packet's boundary, some fill one packet more: both are taken as the spread has them, which keeps the
// file's size continuous in the rate.
struct LoneAudioPes {
    std::array<long double, MaxFramesPerPes + 1> share{}; // of the PES that hold each number of frames
    long double packets = 0;                              // a PES fills, with the PCR in its first

    long double FramesPerPes() const
    {
        long double frames = 0;
        for (int n = 1; n <= MaxFramesPerPes; ++n)
            frames += n * share[n];
        return frames;
    }

    // How many PES go from one table to the next, where a table goes out at the first PES that starts `period`
    // seconds or more after it.
    long double PesPerTable(long double period) const
    {
        const int due = static_cast<int>(std::ceil(period * AudioFramesPerSecond - 1e-9L)); // frames
        // still to come when so many frames have gone
        std::vector<long double> toCome(due, 0);
        for (int gone = due - 1; gone >= 0; --gone) {
            toCome[gone] = 1;
            for (int n = 1; gone + n < due && n <= MaxFramesPerPes; ++n)
                toCome[gone] += share[n] * toCome[gone + n];
        }
        return toCome[0];
    }
};

LoneAudioPes PackLoneAudio(long double frameBytes)
{
    LoneAudioPes pes;
    long double spread = 0;
    for (int n = 1; n <= MaxFramesPerPes; ++n) {
        // the spread of the frames' bytes at which n fit and n + 1 do not; the fewest a PES holds is one and the most
        // the PES's time allows
        const long double from = n == MaxFramesPerPes
                                     ? -PesSpreadReach
                                     : std::max(-PesSpreadReach, LoneAudioPesPayload - (n + 1) * frameBytes);
        const long double to = n == 1 ? PesSpreadReach : std::min(PesSpreadReach, LoneAudioPesPayload - n * frameBytes);
        if (from >= to)
            continue;
        pes.share[n] = SpreadBelow(to) - SpreadBelow(from);
        spread += pes.share[n];
        // each whole packet the PES fills, from its mean bytes; the packets its mean fills whole are set apart, so
        // the walk over the spread takes a few exact steps however large the frames
        const long double mean = n * frameBytes + AudioPesHeader + PcrBytes;
        const long double rest = std::fmod(mean, TsPacketPayload);
        const long double wholePackets = (mean - rest) / TsPacketPayload;
        long double edge = from;
        for (long double packets = std::floor((rest + from) / TsPacketPayload) + 1; edge < to; ++packets) {
            const long double next = std::clamp(packets * TsPacketPayload - rest, edge, to);
            pes.packets += (wholePackets + packets) * (SpreadBelow(next) - SpreadBelow(edge));
            edge = next;
        }
    }
    for (long double &share : pes.share)
        share /= spread;
    pes.packets /= spread;
    return pes;
}

// A transport stream of audio alone, as PackLoneAudio has its PES; PAT and PMT go out at each first PES at or past
// 0.1 s, the SDT 0.5 s, and every PES takes the PCR. Counted as AAC at 48 kHz.
ContainerTerms LoneAudioTransportStreamTerms(const Streams &s, long double packetBytes, long double packetsPerUnit)
{
    const LoneAudioPes packing = PackLoneAudio(s.audioFrameBytes + AdtsHeader);
    const long double pes = s.audioFrames / packing.FramesPerPes();
    const long double tables =
        TablesAtTheStart + pes * (2 / packing.PesPerTable(TablesPeriod) + 1 / packing.PesPerTable(ServiceTablePeriod));
    ContainerTerms terms;
    terms.payload = s.audioBytes;
    terms.frameHeaders = s.audioFrames * AdtsHeader + pes * AudioPesHeader;
    terms.packetHeaders = pes * packing.packets * packetBytes - terms.payload - terms.frameHeaders +
                          (packetsPerUnit - 1) / 2 * packetBytes;
    terms.index = tables * packetBytes;
    return terms;
}

// MPEG program stream as ffmpeg writes a DVD's: 2048-byte packs, each a 14-byte pack header and one PES packet
// with its 9-byte header and a stuffing byte. The PES that starts a video frame adds its PTS and DTS (frames
// smaller than a pack, below some 0.5 Mbit/s, share one: the model counts each), each audio PES its PTS and the
// 4-byte substream header of AC-3; the first and every 40th pack hold the system header (12 bytes and 3 for each
// stream). Each stream ends in a partly filled pack, half on average, and one pack of padding follows.
ContainerTerms ProgramStreamTerms(const Streams &s)
{
    // all from the format and ffmpeg's muxer
    constexpr long double PackBytes = 2048;
    constexpr long double PackHeader = 14;
    constexpr long double PesHeader = 9 + 1;
    constexpr long double PerVideoFrame = 10;
    constexpr long double PerAudioPes = 5 + 4;
    constexpr long double PacksPerSystemHeader = 40;
    const long double systemHeader = 12 + 3 * s.Count();
    const long double packPayload = PackBytes - PackHeader - PesHeader - systemHeader / PacksPerSystemHeader;
    const long double endPacks = 1 + 0.5L * s.Count();

    const long double audioPes = s.audioBytes / (packPayload - PerAudioPes);
    const long double carried = s.Payload() + s.videoFrames * PerVideoFrame + audioPes * PerAudioPes;
    const long double dataPacks = carried / packPayload;

    ContainerTerms terms;
    terms.payload = s.Payload();
    terms.frameHeaders = carried - s.Payload() + dataPacks * PesHeader;
    terms.index = (0.5L + dataPacks / PacksPerSystemHeader) * systemHeader;
    terms.packetHeaders = (dataPacks + endPacks) * PackHeader + endPacks * (PackBytes - PackHeader);
    return terms;
}

// MP4: the streams' bytes in one mdat, and in the moov per sample a 4-byte size (stsz), for video an 8-byte
// composition offset (ctts) for most frames, as B-frames come. With both streams each video frame is a chunk of its
// own, followed by one of audio, each with a 4-byte offset (stco); where the audio frames per video frame are not
// whole, the audio chunks take turns between the two nearest counts, and each turn is a 12-byte samples-per-chunk
// (stsc) entry. A stream alone is stored in chunks of up to 1 MiB, each with its offset and stsc entry. Key frames
// (stss, 4 bytes each) are few: x264 makes one in 250 frames.
ContainerTerms Mp4Terms(const Streams &s, double frameRate)
{
    // measured in ffmpeg 5.1's files: the boxes around the data (ftyp, with H.264's brand where there is video;
    // free; the mdat header), the moov's own (moov, mvhd, udta) and each track's with empty tables
    constexpr long double AroundTheData = 44;
    constexpr long double H264Brand = 4;
    constexpr long double Moov = 214;
    constexpr long double VideoTrack = 603;
    constexpr long double AudioTrack = 545;
    // from the format and ffmpeg's muxer
    constexpr long double PerSample = 4;
    constexpr long double PerChunk = 4;
    constexpr long double PerSamplesPerChunkEntry = 12;
    constexpr long double ChunkLimit = 1 << 20;
    // fitted to scripts/calibrate-containers' h264 and h264low sources (x264's B-frames), ffmpeg 5.1
    constexpr long double CompositionOffsetsPerFrame = 0.85L * 8;

    long double chunks = 0;
    if (s.hasVideo && s.hasAudio) {
        const long double perChunk = AudioFramesPerSecond / frameRate;
        const long double beyondWhole = perChunk - std::floor(perChunk);
        const long double turnsPerChunk = 2 * std::min(beyondWhole, 1 - beyondWhole);
        chunks = s.videoFrames * (2 * PerChunk + turnsPerChunk * PerSamplesPerChunkEntry);
    } else {
        chunks = (1 + s.Payload() / ChunkLimit) * (PerChunk + PerSamplesPerChunkEntry);
    }

    ContainerTerms terms;
    terms.payload = s.Payload();
    terms.packetHeaders = AroundTheData + (s.hasVideo ? H264Brand : 0);
    terms.index = Moov + (s.hasVideo ? VideoTrack : 0) + (s.hasAudio ? AudioTrack : 0) +
                  (s.videoFrames + s.audioFrames) * PerSample + s.videoFrames * CompositionOffsetsPerFrame + chunks;
    return terms;
}

// Matroska: each frame a SimpleBlock with a header of 7 bytes, 8 for a frame of 16 KiB or more (video above some
// 4 Mbit/s: taken as 7.5). A cluster starts at the first frame past 5 s and at each video key frame, x264 making
// one in 250 frames (DVD's MPEG-2 more, at some 40 bytes each); each cluster has a cue point.
ContainerTerms MatroskaTerms(const Streams &s)
{
    // measured in ffmpeg 5.1's files: the EBML header, Segment header, SeekHead, Void, Info, Tracks, Tags and Cues,
    // their part for the file and each track's; a cluster's ID, size and timecode; a cue point
    constexpr long double SegmentHeaders = 359;
    constexpr long double VideoTrack = 223;
    constexpr long double AudioTrack = 160;
    constexpr long double ClusterHeader = 17;
    constexpr long double CuePoint = 20;
    // from the format and ffmpeg's muxer
    constexpr long double AudioBlockHeader = 7;
    constexpr long double VideoBlockHeader = 7.5;
    constexpr long double ClusterSeconds = 5;
    constexpr long double FramesPerKeyFrame = 250;
    // the last cluster unfinished: half a cluster on average
    const long double clusters = 0.5L + s.seconds / ClusterSeconds + s.videoFrames / FramesPerKeyFrame;

    ContainerTerms terms;
    terms.payload = s.Payload();
    terms.frameHeaders = s.videoFrames * VideoBlockHeader + s.audioFrames * AudioBlockHeader;
    terms.packetHeaders = clusters * ClusterHeader;
    terms.index = SegmentHeaders + (s.hasVideo ? VideoTrack : 0) + (s.hasAudio ? AudioTrack : 0) + clusters * CuePoint;
    return terms;
}

} // namespace

ContainerTerms ContainerTermsOf(Container container, const StreamRates &rates, long double seconds, double frameRate)
{
    const Streams streams{rates.hasVideo ? rates.video * BytesPerSecondPerKbps * seconds : 0,
                          rates.hasAudio ? rates.audio * BytesPerSecondPerKbps * seconds : 0,
                          rates.hasVideo ? frameRate * seconds : 0,
                          rates.hasAudio ? AudioFramesPerSecond * seconds : 0,
                          rates.hasAudio ? rates.audio * BytesPerSecondPerKbps / AudioFramesPerSecond : 0,
                          seconds,
                          rates.hasVideo,
                          rates.hasAudio};
    switch (container) {
    case Container::Ts:
        return rates.hasVideo ? TransportStreamTerms(streams, frameRate, 188, 1)
                              : LoneAudioTransportStreamTerms(streams, 188, 1);
    case Container::M2ts:
        return rates.hasVideo ? TransportStreamTerms(streams, frameRate, 192, 32)
                              : LoneAudioTransportStreamTerms(streams, 192, 32);
    case Container::Ps:
        return ProgramStreamTerms(streams);
    case Container::Mp4:
        return Mp4Terms(streams, frameRate);
    case Container::Mkv:
    case Container::AsDesigned:
        break;
    }
    return MatroskaTerms(streams);
}

long double ContainerBytes(Container container, const StreamRates &rates, long double seconds, double frameRate)
{
    return ContainerTermsOf(container, rates, seconds, frameRate).Sum();
}

long double PackagedBytes(const Packaging &packaging, const StreamRates &rates, long double seconds)
{
    if (packaging.measuredOverhead)
        return (rates.video + rates.audio) * BytesPerSecondPerKbps * seconds * *packaging.measuredOverhead;
    return ContainerBytes(packaging.container, rates, seconds, packaging.frameRate);
}

std::optional<long double> AudioRateRisingFrom(const Packaging &packaging, bool hasVideo)
{
    if (packaging.measuredOverhead || hasVideo ||
        (packaging.container != Container::Ts && packaging.container != Container::M2ts))
        return std::nullopt;
    // where no PES holds two frames, within the spread PackLoneAudio counts
    const long double frameBytes = (LoneAudioPesPayload + PesSpreadReach) / 2 - AdtsHeader;
    return frameBytes * AudioFramesPerSecond / BytesPerSecondPerKbps;
}
