// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// --info: each recording's values as a JSON line.
#include "CommandLine.h"

#include "Calculation.h"
#include "Json.h"
#include "Recording.h"
#include "RecordingSet.h"
#include "Terminal.h"

#include <cmath>
#include <cstdio>

namespace {

// Reads the given recordings, then prints a JSON line for each file that could be read and an
// error for each that could not; values a recording lacks come out as null.
QString JsonLine(const QString &file, const Recording &recording)
{
    return QStringLiteral(R"({"file": %1, "duration": %2, "duration_s": %3, "size_mb": %4, "video_kbps": %5, )"
                          R"("audio_kbps": %6})")
        .arg(JsonString(file),
             recording.seconds ? JsonString(DurationText(std::round(*recording.seconds))) : QStringLiteral("null"),
             JsonNumber(recording.seconds, 3), JsonNumber(recording.sizeMBytes, 6), JsonNumber(recording.videoKbps, 1),
             JsonNumber(recording.audioKbps, 1));
}

} // namespace

int PrintRecordings(const QStringList &files)
{
    int status = 0;
    const QList<Recording> recordings = StartReading(files).results();
    // Results are matched to files by position, so there must be one per file, in the same order.
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (recordings[i].problem.isEmpty()) {
            std::printf("%s\n", qUtf8Printable(JsonLine(files[i], recordings[i])));
        } else {
            PrintError(QStringLiteral("%1: %2").arg(files[i], recordings[i].problem));
            // Later successes leave this status as it is, so one bad file among ten still gives 2.
            status = 2;
        }
        // Keeps lines in step with the errors when output is piped.
        std::fflush(stdout);
    }
    return status;
}
