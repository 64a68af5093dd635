// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// MediaInfo's answers turned into a recording's values, on any answers. The input is text in lines: the format,
// the overall duration, the numbers of video and audio streams ("1 2"), then one line per stream with its
// duration, bit rate and stream size between "|". Whatever the fields say, a value is either unknown or a finite
// positive number (the audio rate may be 0 without audio), a file without a known format or a stream is refused,
// and one that is taken lasts a second or more when its duration is known.
#include "Check.h"

#include "Recording.h"

#include <cmath>
#include <cstdint>

namespace {

MediaFields FieldsFrom(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    const auto line = [&](qsizetype i) { return i < lines.size() ? lines[i] : QString(); };
    MediaFields fields{line(0), line(1), {}, {}};
    const QStringList counts = line(2).split(u' ');
    const auto count = [&](qsizetype i) { return i < counts.size() ? std::clamp(counts[i].toInt(), 0, 8) : 0; };
    qsizetype next = 3;
    for (auto [streams, n] : {std::pair{&fields.video, count(0)}, std::pair{&fields.audio, count(1)}}) {
        for (int i = 0; i < n; ++i) {
            const QStringList parts = line(next++).split(u'|');
            const auto part = [&](qsizetype j) { return j < parts.size() ? parts[j] : QString(); };
            streams->append({part(0), part(1), part(2)});
        }
    }
    return fields;
}

bool FinitePositive(const std::optional<double> &value)
{
    return !value || (std::isfinite(*value) && *value > 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const MediaFields fields = FieldsFrom(text);
    const Recording r = RecordingFromFields(fields, 4'700'000'000);

    const bool noStream = fields.format.isEmpty() || (fields.video.isEmpty() && fields.audio.isEmpty());
    Check(!noStream || !r.problem.isEmpty(), "a file without a format or a stream is refused", text);
    if (!r.problem.isEmpty()) {
        Check(!r.seconds && !r.videoKbps && !r.audioKbps, "a refused file has no values", text);
        return 0;
    }
    Check(!r.seconds || *r.seconds >= 1, "a recording lasts a second or more", text);
    Check(r.sizeMBytes == 4700, "the size is the file's", text);
    Check(FinitePositive(r.seconds) && (fields.video.isEmpty() || FinitePositive(r.videoKbps)),
          "duration and a video stream's rate are positive", text);
    Check(!r.audioKbps || (std::isfinite(*r.audioKbps) && *r.audioKbps >= 0), "the audio rate is not negative", text);
    Check(!fields.video.isEmpty() || r.videoKbps == 0, "no video stream is no video", text);
    Check(!fields.audio.isEmpty() || r.audioKbps == 0, "no audio stream is no audio", text);
    const auto days = r.PickerDays();
    Check(!days || (*days >= 0 && *days < 1 && r.seconds), "the picker takes a time of day", text);
    Check(r.Missing().size() == (!r.videoKbps) + (!r.audioKbps) + (!days), "Missing names each value left out", text);
    return 0;
}
