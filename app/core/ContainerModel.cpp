// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "ContainerModel.h"

#include <algorithm>
#include <cmath>

namespace {

// Audio frames: AAC carries 1024 samples a frame (21.3 ms at 48 kHz), AC-3 1536 (32 ms), MP2/MP3 1152 (24 ms).
// Where the container adds something per audio frame, AAC at 48 kHz is assumed: it is what tuners, cameras and
// MP4/Matroska files carry, and at the rates of AC-3 (192 kbit/s and more, beside several Mbit/s of video) the
// difference is far below the model's tolerance. The program stream, which takes no AAC, counts AC-3's packs.
constexpr long double AudioFramesPerSecond = 48000.0L / 1024;

// The streams over a stretch of time, in bytes and frames; a stream that is not there has none of either.
struct Streams {
    long double videoBytes;
    long double audioBytes;
    long double videoFrames;
    long double audioFrames;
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

// MPEG transport stream: packets of a 4-byte header and 184 bytes of PES. Each video frame is one PES (header with
// PTS and DTS, and the access unit delimiter ffmpeg adds to H.264); audio frames (AAC with its 7-byte ADTS header)
// are gathered into PES of up to 2930 bytes; the last packet of each PES is padded, half a packet on average. PAT
// and PMT go out every 0.1 s and the SDT every 0.5 s, one packet each, checked at the start of each PES: with
// video at its frames, without video at each audio PES, which come less often than ten a second (below some 220
// kbit/s of AAC; above, the model counts more tables than ffmpeg writes). The PCR takes 8 bytes of a PES's first
// packet: on the video every largest whole number of frames not above 0.1 s, without video in every audio PES. An
// M2TS file has 4 more bytes a packet and is padded to whole units of 32 packets.
ContainerTerms TransportStreamTerms(const Streams &s, double frameRate, long double packetBytes,
                                    long double packetsPerUnit)
{
    // from the format and ffmpeg's muxer
    constexpr long double PacketPayload = 184;
    constexpr long double VideoPesHeader = 19 + 6;
    constexpr long double AudioPesHeader = 14;
    constexpr long double AdtsHeader = 7;
    constexpr long double PcrBytes = 8; // the adaptation field's length and flags, the PCR
    constexpr long double TablesAtTheStart = 1.5; // three, less the half period each leaves unfinished at the end
    // fitted to scripts/calibrate-containers' h264 and radio sources, ffmpeg 5.1: 2930 bytes less the part of an AAC
    // frame that does not fit
    constexpr long double AudioPesPayload = 2800;
    // fitted: the SDT goes out at the first audio PES past 0.5 s, 1.5 to 2 times a second beside AAC of 48 to 192
    // kbit/s (1.96 in the radio source)
    constexpr long double SdtsPerSecondWithoutVideo = 1.75;

    const long double audioPes = (s.audioBytes + s.audioFrames * AdtsHeader) / AudioPesPayload;
    const long double pes = s.videoFrames + audioPes;
    const long double pcrs =
        s.hasVideo ? s.videoFrames / std::max(1.0L, std::floor(0.1L * frameRate + 1e-9L)) : audioPes;
    const long double tables =
        TablesAtTheStart +
        (s.hasVideo ? s.seconds * (2 * TimesPerSecond(0.1L, frameRate) + TimesPerSecond(0.5L, frameRate))
                    : 2 * audioPes + s.seconds * SdtsPerSecondWithoutVideo);

    ContainerTerms terms;
    terms.payload = s.Payload();
    terms.frameHeaders = s.videoFrames * VideoPesHeader + s.audioFrames * AdtsHeader + audioPes * AudioPesHeader;
    const long double adaptation = pcrs * PcrBytes + pes / 2 * PacketPayload;
    const long double packets = (terms.payload + terms.frameHeaders + adaptation) / PacketPayload;
    terms.packetHeaders =
        packets * (packetBytes - PacketPayload) + adaptation + (packetsPerUnit - 1) / 2 * packetBytes;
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
    terms.index =
        SegmentHeaders + (s.hasVideo ? VideoTrack : 0) + (s.hasAudio ? AudioTrack : 0) + clusters * CuePoint;
    return terms;
}

} // namespace

ContainerTerms ContainerTermsOf(Container container, const StreamRates &rates, long double seconds, double frameRate)
{
    const Streams streams{rates.hasVideo ? rates.video * 125 * seconds : 0,
                          rates.hasAudio ? rates.audio * 125 * seconds : 0,
                          rates.hasVideo ? frameRate * seconds : 0,
                          rates.hasAudio ? AudioFramesPerSecond * seconds : 0,
                          seconds,
                          rates.hasVideo,
                          rates.hasAudio};
    switch (container) {
    case Container::Ts:
        return TransportStreamTerms(streams, frameRate, 188, 1);
    case Container::M2ts:
        return TransportStreamTerms(streams, frameRate, 192, 32);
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
        return (rates.video + rates.audio) * 125 * seconds * *packaging.measuredOverhead;
    return ContainerBytes(packaging.container, rates, seconds, packaging.frameRate);
}
