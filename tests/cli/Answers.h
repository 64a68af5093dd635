// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"
#include "Options.h"
#include "QStringPrinter.h"
#include "Recording.h"
#include "RecordingSet.h"

#include <QCoreApplication>
#include <QMap>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <utility>

// What a command printed and returned, or the usage error it raised instead.
struct Answer {
    int status = 0;
    QString out;
    QString err;
    std::optional<QString> usageError;
};

// Runs the command with standard output and standard error captured.
template <class Command>
Answer AnswerOf(Command command)
{
    Answer answer;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    try {
        answer.status = command();
    } catch (const UsageError &error) {
        answer.usageError = error.message();
    } catch (...) {
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        throw;
    }
    answer.out = QString::fromStdString(testing::internal::GetCapturedStdout());
    answer.err = QString::fromStdString(testing::internal::GetCapturedStderr());
    return answer;
}

// The line a command writes on standard error for `message`.
inline QString Said(const QString &message)
{
    return QCoreApplication::applicationName() + QStringLiteral(": ") + message + u'\n';
}

// The command line as typed after the program's name.
inline CommandLineRequest Parsed(QStringList arguments)
{
    arguments.prepend(QStringLiteral("Quorvane"));
    return ParseCommandLine(arguments);
}

// The arguments the command line gives a command; fails the test where it gives it none.
template <class Arguments>
Arguments Asked(const QStringList &arguments)
{
    const CommandLineRequest request = Parsed(arguments);
    if (const auto *asked = std::get_if<Arguments>(&request))
        return *asked;
    const auto *problem = std::get_if<UsageProblem>(&request);
    ADD_FAILURE() << "no command from " << arguments.join(u' ').toStdString()
                  << (problem ? ": " + problem->message.toStdString() : std::string());
    return {};
}

// Stands in for ReadRecording while it lives: a file it holds reads as its recording, any other is refused with
// Refusal. Reads run on the reader's threads, hence the atomic count.
class StandInRecordings {
public:
    explicit StandInRecordings(QMap<QString, Recording> recordings)
        : recordings_(std::move(recordings))
        , previous_(SetReadFunction([this](const QString &path) {
            reads_.fetch_add(1);
            return recordings_.value(path, Recording::Refused(Refusal));
        }))
    {
    }
    ~StandInRecordings()
    {
        ReadingPool()->waitForDone();
        SetReadFunction(previous_);
    }
    StandInRecordings(const StandInRecordings &) = delete;
    StandInRecordings &operator=(const StandInRecordings &) = delete;

    int Reads() const { return reads_.load(); }

    static inline const QString Refusal = QStringLiteral("ビデオや音声のあるファイルではありません");

private:
    const QMap<QString, Recording> recordings_;
    std::atomic<int> reads_{0};
    ReadFunction previous_;
};

// A recording of `seconds` whose file is its streams' bytes times `overhead`, with a 1080-line picture at 29.97 fps.
inline Recording Broadcast(double seconds, double videoKbps, double audioKbps, double overhead = 1.05)
{
    Recording recording;
    recording.sizeMBytes = (videoKbps + audioKbps) * 125 * seconds * overhead / 1e6;
    recording.seconds = seconds;
    recording.videoKbps = videoKbps;
    recording.audioKbps = audioKbps;
    recording.format = QStringLiteral("MPEG-TS");
    recording.width = 1920;
    recording.height = 1080;
    recording.frameRate = 29.97;
    recording.audioStreams = 1;
    return recording;
}
