// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "ContainerModel.h"

#include <algorithm>
#include <cmath>

namespace {

// Audio frames: AAC carries 1024 samples a frame (21.3 ms at 48 kHz), AC-3 1536 (32 ms), MP2/MP3 1152 (24 ms).
// Where the container adds something per audio frame, AAC at 48 kHz is assumed: it is what tuners, cameras and
// MP4/Matroska files carry, and at the rates of AC-3 (192 kbit/s and more, beside several Mbit/s of video) the
// difference is far below the model's tolerance.
constexpr long double AudioFramesPerSecond = 48000.0L / 1024;

// The streams over a stretch of time, in bytes and frames.
struct Streams {
    long double videoBytes;
    long double audioBytes;
    long double videoFrames;
    long double audioFrames;
    long double seconds;

    long double Payload() const { return videoBytes + audioBytes; }
};

// How often a muxer that checks the time only at the start of each video frame does what is due every `period`
// seconds: at the first frame at or past it.
long double TimesPerSecond(long double period, double frameRate)
{
    return frameRate / std::ceil(period * frameRate - 1e-9L);
}

// MPEG transport stream: packets of a 4-byte header and 184 bytes of PES. Each video frame is one PES (header with
// PTS and DTS, and the access unit delimiter ffmpeg adds to H.264); audio frames (AAC with its 7-byte ADTS header)
// are gathered into PES of up to 2930 bytes; the last packet of each PES is padded, half a packet on average. PAT
// and PMT go out every 0.1 s and the SDT every 0.5 s, one packet each, from the start on (three packets at the
// start, less the half period each of the three leaves unfinished at the end, on average). The PCR takes 8
// bytes of a video packet at the largest whole number of frames below 0.1 s, and at key frames. An M2TS file is
// padded to whole units of 32 packets.
long double TransportStreamBytes(const Streams &s, double frameRate, long double packetBytes,
                                 long double packetsPerUnit)
{
    constexpr long double PacketPayload = 184;
    constexpr long double VideoPesHeader = 19 + 6;
    constexpr long double AudioPesHeader = 14;
    constexpr long double AdtsHeader = 7;
    constexpr long double AudioPesPayload = 2800; // 2930 bytes less the half frame that does not fit
    constexpr long double KeyFramesPerSecond = 0.5L;
    const long double pcrPerSecond =
        frameRate / std::max(1.0L, std::ceil(0.1L * frameRate - 1e-9L) - 1) + KeyFramesPerSecond;
    const long double tablesPerSecond = 2 * TimesPerSecond(0.1L, frameRate) + TimesPerSecond(0.5L, frameRate);
    const long double audioEs = s.audioBytes + s.audioFrames * AdtsHeader;
    const long double audioPes = audioEs / AudioPesPayload;
    const long double pes = s.videoBytes + s.videoFrames * VideoPesHeader + audioEs + audioPes * AudioPesHeader +
                            s.seconds * pcrPerSecond * 8;
    const long double packets = 1.5L + (packetsPerUnit - 1) / 2 + pes / PacketPayload + (s.videoFrames + audioPes) / 2 +
                                s.seconds * tablesPerSecond;
    return packets * packetBytes;
}

// MPEG program stream as a DVD holds it: 2048-byte packs, each a 14-byte pack header and one PES packet with its
// 9-byte header and an alignment byte. The PES that starts a video frame adds its PTS and DTS, each audio PES its
// PTS and the 4-byte substream header of AC-3; a system header goes out about ten times a second, and each stream
// ends in a partly filled pack.
long double ProgramStreamBytes(const Streams &s)
{
    constexpr long double PackBytes = 2048;
    constexpr long double PackPayload = PackBytes - 14 - 9 - 1;
    constexpr long double PerVideoFrame = 10;
    constexpr long double PerAudioPes = 5 + 4;
    constexpr long double SystemHeaderBytesPerSecond = 18 * 9.6L;
    constexpr long double EndPadding = 2 * PackBytes; // the last, partly filled packs of the streams
    const long double data = s.Payload() + s.videoFrames * PerVideoFrame +
                             s.audioBytes / PackPayload * PerAudioPes + s.seconds * SystemHeaderBytesPerSecond;
    return data / PackPayload * PackBytes + EndPadding;
}

// MP4: the streams' bytes in one mdat, and in the moov per sample a 4-byte size (stsz), for video a 4-byte chunk
// offset and an 8-byte composition offset (ctts) for most frames, as B-frames come. Audio is interleaved in chunks
// of its own, one per video frame, each with a 4-byte offset; where the audio frames per video frame are not whole,
// the chunks take turns between the two nearest counts, and each turn is a 12-byte samples-per-chunk entry.
long double Mp4Bytes(const Streams &s)
{
    constexpr long double Headers = 1220;
    constexpr long double PerVideoFrame = 4 + 4 + 0.85L * 8 + 4;
    constexpr long double PerAudioFrame = 4;
    constexpr long double PerSamplesPerChunkEntry = 12;
    const long double perChunk = s.videoFrames > 0 ? s.audioFrames / s.videoFrames : 0;
    const long double beyondWhole = perChunk - std::floor(perChunk);
    const long double turnsPerChunk = 2 * std::min(beyondWhole, 1 - beyondWhole);
    return Headers + s.Payload() + s.videoFrames * (PerVideoFrame + turnsPerChunk * PerSamplesPerChunkEntry) +
           s.audioFrames * PerAudioFrame;
}

// Matroska: each frame a SimpleBlock of 7 to 8 bytes' header; a cluster (with its cue point) every 5 s at the
// latest and at video key frames, taken as one a second.
long double MatroskaBytes(const Streams &s)
{
    constexpr long double Headers = 640;
    constexpr long double PerFrame = 7.5;
    constexpr long double PerCluster = 40;
    constexpr long double ClustersPerSecond = 1;
    return Headers + s.Payload() + (s.videoFrames + s.audioFrames) * PerFrame +
           s.seconds * ClustersPerSecond * PerCluster;
}

} // namespace

long double ContainerBytes(Container container, long double V, long double A, long double seconds, double frameRate)
{
    const Streams streams{V * 125 * seconds, A * 125 * seconds, frameRate * seconds, AudioFramesPerSecond * seconds,
                          seconds};
    switch (container) {
    case Container::Ts:
        return TransportStreamBytes(streams, frameRate, 188, 1);
    case Container::M2ts:
        return TransportStreamBytes(streams, frameRate, 192, 32);
    case Container::Ps:
        return ProgramStreamBytes(streams);
    case Container::Mp4:
        return Mp4Bytes(streams);
    case Container::Mkv:
    case Container::AsDesigned:
        break;
    }
    return MatroskaBytes(streams);
}

long double PackagedBytes(const Packaging &packaging, long double V, long double A, long double seconds)
{
    if (packaging.measuredOverhead)
        return (V + A) * 125 * seconds * *packaging.measuredOverhead;
    return ContainerBytes(packaging.container, V, A, seconds, packaging.frameRate);
}
