// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "BlurayFormat.h"
#include "ContainerModel.h"
#include "Media.h"
#include "Recording.h"

#include <QList>
#include <QString>

#include <limits>
#include <optional>

// What the plan gives the same to every recording: the bits per pixel of the picture, or the video rate.
enum class SameBy { Quality, Rate };

// One recording to encode, as read: its duration, picture, audio, its own video rate and its codecs.
struct PlanSource {
    QString file;
    double seconds = 0;
    std::optional<int> width = {};
    std::optional<int> height = {};
    std::optional<double> frameRate = {};
    double audioKbps = 0; // all its audio streams together
    int audioStreams = 1; // 0: none, whatever audioKbps says
    bool hasVideo = true; // a radio recording has none: its encode is its audio alone
    // Its video's own rate, above which an encode only adds bytes; empty where unknown.
    std::optional<double> videoKbps = {};
    // MediaInfo's names of its codecs ("AVC", "AAC", ...): its video's, and each audio stream's; empty where unknown.
    QString videoCodec = {};
    QStringList audioCodecs = {};
    // Its picture's width over height as shown; empty where unknown or not stated.
    std::optional<double> displayAspect = {};
    // Its video is a still picture made for it (a disc's title needs video), not its own: it has none.
    bool still = false;

    // Pixels a second; empty where the picture size or frame rate is unknown.
    std::optional<double> PixelsPerSecond() const;
};

// A read recording as the plan takes it: a rate of 0 is no video stream, an unknown rate is that of one (and no bound
// to the plan); an unknown duration or audio rate is 0, which the caller refuses or replaces first.
PlanSource PlanSourceOf(const QString &file, const Recording &recording);

// What keeps a read recording from being planned: its duration unknown, or its audio rate where no rate for all
// (`audioForAll`) stands for it.
enum class Unplannable { No, Duration, AudioRate };
Unplannable UnplannableBy(const Recording &recording, bool audioForAll);

// PlanSourceOf for a recording that can be planned; raises rtl::Exception naming the file and what is unknown.
PlanSource PlannableSource(const QString &file, const Recording &recording, bool audioForAll);

// The least a plan gives a recording's video: this many bits per pixel, or where the picture is unknown this rate.
constexpr double FloorBitsPerPixel = 0.02;
constexpr double FloorKbps = 100;

// A plan aims this much below its target, so that rounding never takes the files past it.
constexpr double RoundingRoom = 1e-9;

// Whether every recording with video has a known picture size and frame rate, so that the plan can give them all
// the same bits per pixel; the plan's usual choice where they do.
bool PicturesKnown(const QList<PlanSource> &sources);

// What the plan is asked.
struct PlanRequest {
    QList<PlanSource> sources;
    qint64 capacityBytes = 0;             // what the files may take together, the file system's share already taken off
    Container container = Container::Mkv; // the encodes' container; never AsDesigned
    SameBy same = SameBy::Quality;
    std::optional<double> audioKbps = {}; // one audio rate for all with audio, in place of each recording's own
    // Kept free for what the encode loop cannot measure before the disc is written, and for the encoder's own
    // error where the encodes are not run through it.
    double marginPercent = 1;
    std::optional<VideoDiscFormat> limits = {}; // a video disc's largest rates, and what its files carry
    // A DVD-Video's television system, the sources then as the disc takes them (DvdSource); empty for any other plan.
    std::optional<TvSystem> tvSystem = {};
};

// Whether the plan is of a DVD-Video: a video disc's program streams.
bool IsDvdVideo(const PlanRequest &request);

// The codec the encodes' video is made with, as MediaInfo names it: MPEG-2 ("MPEG Video") for a DVD-Video, H.264
// ("AVC") for a Blu-ray and for files.
QString EncodedVideoCodec(const PlanRequest &request);
// The Blu-ray format a recording with video is encoded in, where the request is a Blu-ray's; empty otherwise.
std::optional<BlurayFormat> BlurayFormatOf(const PlanRequest &request, const PlanSource &source);
// The recording with the picture and frame rate its encode has: a Blu-ray's format's, or else its own. The plan's
// bits per pixel and the container's packets go by it.
PlanSource AsEncoded(const PlanRequest &request, const PlanSource &source);

// The most that codec takes, in kbit/s of video: H.264's level 5.2 (240,000), MPEG-2's high level (80,000). No plan
// goes above it, whatever the room.
double EncoderMaxVideoKbps(const PlanRequest &request);

// Whether the recording's streams go into the request's container as they are (-c copy): every codec known and one
// its muxer takes; never on a video disc, whose streams must be the disc's.
bool StreamsGoInAsTheyAre(const PlanRequest &request, const PlanSource &source);

// The file the container model predicts for the recording at these rates, with a video disc's navigation.
double EncodeBytes(const PlanRequest &request, const PlanSource &source, double videoKbps, double audioKbps);
// The least file the plan may give the recording: at its floor, or where a limit or its own rate is lower, at that.
double LeastBytes(const PlanRequest &request, const PlanSource &source);

// What a recording's file on the request's video disc carries beside the container's streams: the disc's navigation,
// where the recording has video; nothing on a disc of data.
double NavigationBytes(const PlanRequest &request, const PlanSource &source);

// Why a recording's video rate is not the one the rest of the plan gives it: a video disc's limit on the video or
// on video and audio together holds it down, or its source's own rate, or the most the encoder takes; or the floor
// holds it up (with the same rate for all, a large picture may need more than the rest get).
enum class Held { No, VideoLimit, TotalLimit, Floor, Source, EncoderLimit };

// One recording's encode.
struct PlannedEncode {
    double videoKbps = 0; // 0 for a recording without video
    double audioKbps = 0;
    std::optional<double> bitsPerPixel = {};
    double bytes = 0; // the predicted file
    Held held = Held::No;
    // Its streams go into the file as they are (-c copy) rather than encoded: its video held at its source's rate
    // (or none), its own audio, codecs the container takes. Its file is the model's at the source's rates.
    bool copy = false;
};

// One recording as the plan sees it. Its video rate is clamp(k * weight, low, high) for the plan's common factor k
// (bits per pixel, or kbit/s), and its file's bytes fixedBytes + bytesPerKbps * that rate, its audio at the plan's
// rate. Whoever re-plans a set from what its encodes gave (the encode script) takes these numbers, not a model of
// its own.
struct RecordingModel {
    double weight = 0;                                     // kbit/s of video per unit of k; 0 without video
    double low = 0;                                        // the floor (or the limit, where that is lower)
    double high = std::numeric_limits<double>::infinity(); // the lowest of mostKbps and the source's rate
    Held heldHigh = Held::No;                              // which `high` is
    double mostKbps = 0;   // what the encoder may be asked at most: a video disc's limits, the encoder's own
    double fixedBytes = 0; // the file's bytes with its video stream at rate 0
    double bytesPerKbps = 0;
    // Held at its source's rate (or without video), its streams would be copied rather than encoded.
    bool copyable = false;
};

// Each recording's model, in the sources' order. Raises rtl::Exception on what FitPlan refuses in a recording or
// the request alone (a duration that is not positive, quality asked of an unknown picture, ...).
QList<RecordingModel> ModelsOf(const PlanRequest &request);

struct Plan {
    QList<PlannedEncode> encodes; // in the sources' order
    double totalBytes = 0;
    double capacityBytes = 0;
    double FreeBytes() const { return capacityBytes - totalBytes; }
};

// Gives each recording the video rate at which the set's predicted files fill the capacity less the margin, the
// same bits per pixel (or rate) for all but those a disc's limits or the floor hold. With a margin of 0 the files
// fill at least 99.5 % of the capacity and never more; where the limits hold every recording, the rest stays free.
// Each file is predicted by the container model at the recording's frame rate (DefaultFrameRate where unknown).
// Raises rtl::Exception when the set cannot fit even at the floor (FloorBitsPerPixel, or FloorKbps where the
// picture is unknown), saying by how much, when the capacity is smaller than the audio alone, when quality is asked
// of a recording whose picture is unknown, and on inputs no recording has (a duration that is not positive, ...).
Plan FitPlan(const PlanRequest &request);
