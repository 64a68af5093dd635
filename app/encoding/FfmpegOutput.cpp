// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "FfmpegOutput.h"

#include <QStringList>

namespace {

// The whole trimmed text must be one integer, so "N/A" or an empty value gives none rather than 0.
std::optional<qint64> Number(const QByteArray &value)
{
    bool ok = false;
    const qint64 number = value.trimmed().toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// "HH:MM:SS.micro", ffmpeg's out_time.
std::optional<qint64> Microseconds(const QByteArray &value)
{
    const QList<QByteArray> parts = value.trimmed().split(':');
    if (parts.size() != 3)
        return std::nullopt;
    bool hoursOk = false;
    bool minutesOk = false;
    bool secondsOk = false;
    const qint64 hours = parts[0].toLongLong(&hoursOk);
    const qint64 minutes = parts[1].toLongLong(&minutesOk);
    const double seconds = parts[2].toDouble(&secondsOk);
    if (!hoursOk || !minutesOk || !secondsOk)
        return std::nullopt;
    // "00:01:02.500000" gives 60 * 1'000'000 + 2'500'000 = 62'500'000.
    return (hours * 3600 + minutes * 60) * 1'000'000 + static_cast<qint64>(seconds * 1e6);
}

// The bytes kept of standard error: far more than the lines shown, far less than a long run's warnings.
constexpr qsizetype KeptErrorBytes = 16 << 10;

} // namespace

QList<FfmpegReport> FfmpegProgress::Feed(const QByteArray &bytes)
{
    // A piece may stop in the middle of a line; what follows the last newline waits here for the
    // next call.
    pending_ += bytes;
    QList<FfmpegReport> reports;
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QByteArray line = pending_.left(end).trimmed();
        pending_.remove(0, end + 1);
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        // ffmpeg 5.1 prints out_time_ms in microseconds, as out_time_us.
        if (key == "out_time_us" || key == "out_time_ms") {
            if (const auto us = Number(value))
                report_.outTimeUs = us;
        } else if (key == "out_time") {
            // Only a fallback: a microsecond key that parsed wins, whichever of them comes first
            // in the report.
            if (!report_.outTimeUs)
                report_.outTimeUs = Microseconds(value);
        } else if (key == "total_size") {
            report_.totalBytes = Number(value);
        } else if (key == "progress") {
            report_.end = value == "end";
            reports << report_;
            // Starts the next report empty, so that a key it lacks reads as none and not as the
            // last report's value. Being a member, a half-read report also survives between calls.
            report_ = {};
        }
    }
    return reports;
}

void FfmpegErrors::Feed(const QByteArray &bytes)
{
    tail_ += bytes;
    // Cuts from the front, perhaps inside a line, so the oldest line kept may lack its beginning.
    if (tail_.size() > KeptErrorBytes)
        tail_.remove(0, tail_.size() - KeptErrorBytes);
}

// Works on a copy, as replace changes the array in place and the tail must stay as fed.
QString FfmpegErrors::LastLines(int count) const
{
    QStringList lines;
    // A status line ends in a carriage return, written over by the next.
    const QList<QByteArray> all = QByteArray(tail_).replace('\r', '\n').split('\n');
    // Walks back from the newest line and prepends, which keeps the lines in the order they were
    // written; blank ones do not count towards `count`.
    for (auto line = all.crbegin(); line != all.crend() && lines.size() < count; ++line) {
        if (!line->trimmed().isEmpty())
            lines.prepend(QString::fromLocal8Bit(line->trimmed()));
    }
    return lines.join(QLatin1Char('\n'));
}
