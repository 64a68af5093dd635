// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Recording.h"

#include "Units.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A positive finite number from a MediaInfo field. A field may list one value per part of a stream
// ("128000 / 96000"); the first is the stream's own.
std::optional<double> Positive(const QString &field)
{
    // Splitting always yields at least one part, so an empty field gives an empty view whose
    // conversion fails and leaves ok false. "128000 / 96000" gives 128000.
    bool ok = false;
    const double value = QStringView(field).split(u" / ").constFirst().trimmed().toDouble(&ok);
    // Written as !(value > 0) so that NaN fails along with zero and negatives; callers may divide
    // by the result without checking for zero.
    if (!ok || !std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return value;
}

std::optional<int> WholePositive(const QString &field)
{
    const auto value = Positive(field);
    // The bound keeps the cast defined, as converting a double beyond int's range is undefined
    // behaviour. The cast drops any fraction.
    return value && *value <= 1e6 ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<double> Kbps(const StreamFields &stream)
{
    // A stated rate wins over a measured one: "128000" gives 128. Only without it do size and
    // duration count, and then both are needed.
    if (const auto bitRate = Positive(stream.bitRate))
        return *bitRate / BitsPerKbit;
    const auto bytes = Positive(stream.streamSize);
    const auto msecs = Positive(stream.duration);
    if (!bytes || !msecs)
        return std::nullopt;
    // 1,500,000 bytes over 60,000 ms are 12,000,000 bits / 60,000 = 200 kbit/s. Both operands are
    // positive, but a huge size over a tiny duration can still overflow to infinity, which the
    // next line turns into empty.
    const double kbps = *bytes * BitsPerByte / *msecs; // bits per millisecond are kbit/s
    return std::isfinite(kbps) ? std::optional(kbps) : std::nullopt;
}

// MediaInfo lists a stream it has seen declared even when it found none of its frames.
bool HoldsData(const StreamFields &stream)
{
    return Positive(stream.duration) || Positive(stream.bitRate) || Positive(stream.streamSize);
}

} // namespace

Recording Recording::Refused(const QString &problem)
{
    Recording recording;
    recording.problem = problem;
    return recording;
}

std::optional<double> Recording::PickerDays() const
{
    // Rounded before the comparison, so the result stays below 1: 86399.4 s gives 86399 / 86400,
    // while 86399.6 s rounds up to a full day and is empty.
    if (!seconds || std::round(*seconds) >= SecondsPerDay)
        return std::nullopt;
    return std::round(*seconds) / SecondsPerDay;
}

QStringList Recording::Missing() const
{
    QStringList names;
    // Tests whether a rate is known, not whether it is above zero: a file without video has a
    // videoKbps of 0 and is not listed here.
    if (!videoKbps)
        names << QCoreApplication::translate("Recording", "ビデオビットレート");
    if (!audioKbps)
        names << QCoreApplication::translate("Recording", "音声ビットレート");
    // An unknown time and one too long for the picker get different names, and at most one of the
    // two is listed.
    if (!seconds)
        names << QCoreApplication::translate("Recording", "録画時間");
    else if (!PickerDays())
        names << QCoreApplication::translate("Recording", "録画時間（24 時間以上）");
    return names;
}

Recording RecordingFromFields(const MediaFields &fields, qint64 bytes)
{
    // Three refusals come in turn: nothing recognised or no streams, streams without data, and
    // further down a duration under a second. Past them, a value that can't be read only stays
    // empty and the recording is still returned.
    if (fields.format.isEmpty() || (fields.video.isEmpty() && fields.audio.isEmpty()))
        return Recording::Refused(QCoreApplication::translate("Recording", "ビデオや音声のあるファイルではありません"));
    if (std::none_of(fields.video.cbegin(), fields.video.cend(), HoldsData) &&
        std::none_of(fields.audio.cbegin(), fields.audio.cend(), HoldsData))
        return Recording::Refused(QCoreApplication::translate("Recording", "ビデオや音声のデータがありません"));
    Recording recording;
    // The streams' own durations first: a transport stream's overall one can fall short of them.
    const StreamFields &first = fields.video.isEmpty() ? fields.audio.constFirst() : fields.video.constFirst();
    // The first video stream sets the time, or the first audio stream where there is no video. The
    // file's overall duration is used only when that stream states none; if neither does, seconds
    // stays empty and the check for fragments is skipped.
    const auto msecs = Positive(first.duration);
    if (const auto any = msecs ? msecs : Positive(fields.duration))
        recording.seconds = *any / MSecsPerSecond;
    // The start of a cut-off or still growing file: what it shows of its streams says nothing of a recording.
    if (recording.seconds && *recording.seconds < 1)
        return Recording::Refused(QCoreApplication::translate("Recording", "1 秒に満たない断片です"));
    recording.sizeMBytes = static_cast<double>(bytes) / BytesPerMByte;
    recording.format = fields.format;
    if (fields.video.isEmpty()) {
        // Known to be zero rather than unknown, so that Overhead and CombinedRecording can still
        // reckon with a file of audio alone.
        recording.videoKbps = 0;
    } else {
        const StreamFields &video = fields.video.constFirst();
        recording.videoKbps = Kbps(video);
        recording.width = WholePositive(video.width);
        recording.height = WholePositive(video.height);
        recording.frameRate = Positive(video.frameRate);
        recording.displayAspect = Positive(video.displayAspect);
        recording.videoCodec = video.format;
    }
    recording.audioStreams = static_cast<int>(fields.audio.size());
    for (const StreamFields &stream : fields.audio)
        recording.audioCodecs << stream.format;
    // Kept last because one audio stream without a rate ends the function: the partial sum is
    // dropped and audioKbps stays empty, with everything else already filled in. Without audio
    // streams the loop doesn't run and the rate is 0.
    double audio = 0;
    for (const StreamFields &stream : fields.audio) {
        const auto kbps = Kbps(stream);
        if (!kbps)
            return recording;
        audio += *kbps;
    }
    recording.audioKbps = audio;
    return recording;
}

std::optional<double> Recording::Overhead() const
{
    if (!seconds || !videoKbps || !audioKbps)
        return std::nullopt;
    // At 800 and 200 kbit/s over 100 s the streams take 1000 * 125 * 100 = 12,500,000 bytes; a
    // file of 13 MBytes then has an overhead of 1.04.
    const double streamBytes = (*videoKbps + *audioKbps) * BytesPerSecondPerKbps * *seconds;
    // Both rates can be known and still be 0, which would make the division meaningless.
    if (!(streamBytes > 0))
        return std::nullopt;
    const double overhead = sizeMBytes * BytesPerMByte / streamBytes;
    return std::isfinite(overhead) ? std::optional(overhead) : std::nullopt;
}

Packaging Recording::OwnPackaging() const
{
    return {ContainerOfFormat(format).value_or(Container::AsDesigned), frameRate.value_or(DefaultFrameRate),
            Overhead()};
}

Recording CombinedRecording(const QList<Recording> &recordings)
{
    if (recordings.isEmpty())
        throw std::invalid_argument("a set of recordings holds at least one");
    // Returned whole, its problem text included; a set of several is built anew and leaves that
    // empty.
    if (recordings.size() == 1)
        return recordings.constFirst();
    const Recording &first = recordings.constFirst();
    Recording set;
    set.format = first.format;
    set.width = first.width;
    set.height = first.height;
    set.frameRate = first.frameRate;
    set.displayAspect = first.displayAspect;
    set.audioStreams = first.audioStreams;
    set.videoCodec = first.videoCodec;
    set.audioCodecs = first.audioCodecs;
    // kbit/s times seconds, so that the sum of the parts is the whole
    double seconds = 0, videoBits = 0, audioBits = 0;
    bool timed = true, videoKnown = true, audioKnown = true;
    for (const Recording &recording : recordings) {
        set.sizeMBytes += recording.sizeMBytes;
        // A value once cleared stays cleared: with formats A, B, A the second empties it, and the
        // third differs from the empty one and clears it again. The comparisons below work the
        // same way.
        if (recording.format != set.format)
            set.format.clear();
        // Width and height go together, so that a set never shows one recording's width without a
        // height they share.
        if (recording.width != set.width || recording.height != set.height)
            set.width = set.height = std::nullopt;
        if (recording.frameRate != set.frameRate)
            set.frameRate.reset();
        if (recording.displayAspect != set.displayAspect)
            set.displayAspect.reset();
        // 0 here means that the counts differ, as well as that no recording has audio.
        if (recording.audioStreams != set.audioStreams)
            set.audioStreams = 0;
        if (recording.videoCodec != set.videoCodec)
            set.videoCodec.clear();
        if (recording.audioCodecs != set.audioCodecs)
            set.audioCodecs.clear();
        // One unknown duration leaves the whole set untimed. The loop still goes on, since the
        // sizes and the shared properties need every recording.
        timed = timed && recording.seconds;
        if (!timed)
            continue;
        seconds += *recording.seconds;
        videoKnown = videoKnown && recording.videoKbps;
        audioKnown = audioKnown && recording.audioKbps;
        // Once a rate is unknown its flag stays false, which guards the dereference here and keeps
        // the incomplete sum from being used below.
        videoBits += videoKnown ? *recording.videoKbps * *recording.seconds : 0;
        audioBits += audioKnown ? *recording.audioKbps * *recording.seconds : 0;
    }
    if (!timed)
        return set;
    set.seconds = seconds;
    // 60 s at 1000 kbit/s and 180 s at 2000 give 420,000 / 240 = 1750, not the plain mean of 1500.
    // With a total of 0 s the rates stay empty.
    if (seconds > 0) {
        if (videoKnown)
            set.videoKbps = videoBits / seconds;
        if (audioKnown)
            set.audioKbps = audioBits / seconds;
    }
    return set;
}
