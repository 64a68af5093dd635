// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One report of ffmpeg's -progress: how far the output has come.
struct FfmpegReport {
    std::optional<qint64> outTimeUs;  // the output's time so far
    std::optional<qint64> totalBytes; // what the muxer has written; none for the null muxer
    bool end = false;                 // the run's last report
};

// ffmpeg's -progress output read in whatever pieces it comes: lines of key=value, each report ended by its
// progress= line. A value ffmpeg does not know yet ("N/A") is none.
class FfmpegProgress {
public:
    // The reports the bytes complete.
    QList<FfmpegReport> Feed(const QByteArray &bytes);

private:
    QByteArray pending_;
    FfmpegReport report_;
};

// The end of what ffmpeg said on standard error, kept within a bound however much it says.
class FfmpegErrors {
public:
    void Feed(const QByteArray &bytes);
    // Its last `count` lines that hold anything.
    QString LastLines(int count) const;

private:
    QByteArray tail_;
};
