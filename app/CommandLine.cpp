// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "Calculation.h"
#include "DateTime.h"
#include "NumberText.h"
#include "Recording.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <cstdio>

namespace {

// Answers on the terminal: a line of JSON for each readable recording, or the result of one
// calculation. PrintRecordings() carries on past a file it cannot read and remembers the failure
// in its exit status. PrintComputation() settles which quantity is unknown, collects the other
// three through Value(), from the command line or a recording, and passes them to Calculate().
// Results go to stdout and messages to stderr. Bad arguments leave as a UsageError that the caller
// has to catch, while a failed calculation is reported here and gives status 1.
QString JsonString(const QString &text)
{
    // The text is wrapped in an array because a JSON document holds an array or an object, and the
    // brackets are then cut off: ["a.ts"] becomes "a.ts", quotes and escapes included.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString JsonNumber(const std::optional<double> &value, int decimals)
{
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("null");
}

// h:mm:ss, rounded to the second; the hours go on past a day (in floating point, since a file may claim any
// duration).
QString Duration(double seconds)
{
    // Rounding comes before the split, so that 59.7 seconds become 0:01:00 and not 0:00:60.
    const double whole = std::round(seconds);
    const auto twoDigits = [](double value) { return QStringLiteral("%1").arg(value, 2, 'f', 0, QLatin1Char('0')); };
    // For 90061 seconds the hours are 25, the minutes 1501 modulo 60 = 1 and the seconds 1, giving
    // 25:01:01.
    return QStringLiteral("%1:%2:%3")
        .arg(QString::number(std::floor(whole / 3600), 'f', 0), twoDigits(std::fmod(std::floor(whole / 60), 60)),
             twoDigits(std::fmod(whole, 60)));
}

QString JsonLine(const QString &file, const Recording &recording)
{
    // One arg() call fills in all the places in a single pass, so a file name that itself contains
    // "%2" is left as it is.
    return QStringLiteral(R"({"file": %1, "duration": %2, "duration_s": %3, "size_mb": %4, "video_kbps": %5, )"
                          R"("audio_kbps": %6})")
        .arg(JsonString(file),
             recording.seconds ? JsonString(Duration(*recording.seconds)) : QStringLiteral("null"),
             JsonNumber(recording.seconds, 3), JsonNumber(recording.sizeMBytes, 6),
             JsonNumber(recording.videoKbps, 1), JsonNumber(recording.audioKbps, 1));
}

void PrintError(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(message));
}

Quantity QuantityNamed(const QString &name)
{
    if (name == u"capacity")
        return Quantity::Capacity;
    if (name == u"video")
        return Quantity::VideoRate;
    if (name == u"audio")
        return Quantity::AudioRate;
    if (name == u"time")
        return Quantity::RecordTime;
    throw UsageError(
        QCoreApplication::translate("CommandLine", "--compute には capacity, video, audio, time のどれかを指定します: %1")
            .arg(name));
}

// One known value: as given on the command line, else from the recording, else a usage error.
struct Known {
    const char *option;
    // Only a reference: the text must outlive this object, which holds here because it refers to
    // the caller's arguments and lasts for one call of Value().
    const std::optional<QString> &text;
    std::optional<double> fromRecording;
};

long double Value(const Known &known, bool isTime)
{
    const QString option = QString::fromLatin1(known.option);
    // A given text takes precedence over the recording, and one that cannot be read is an error
    // rather than a reason to fall back on the file.
    if (known.text) {
        try {
            return isTime ? rtl::TextToTime(*known.text, QStringLiteral(":"))
                          : rtl::TextToNumber(*known.text, rtl::NumberSeparators{});
        } catch (const rtl::Exception &error) {
            // The option's name is put in front, since the parser's message alone would not tell
            // which value was wrong.
            throw UsageError(QStringLiteral("%1: %2").arg(option, error.message()));
        }
    }
    if (known.fromRecording)
        return *known.fromRecording;
    throw UsageError(QCoreApplication::translate("CommandLine", "%1 の値がありません").arg(option));
}

} // namespace

int PrintRecordings(const QStringList &files)
{
    int status = 0;
    for (const QString &file : files) {
        const Recording recording = ReadRecording(file);
        if (recording.problem.isEmpty()) {
            std::printf("%s\n", qUtf8Printable(JsonLine(file, recording)));
        } else {
            PrintError(QStringLiteral("%1: %2").arg(file, recording.problem));
            status = 2;
        }
        // Flushing after each file lets a reader on a pipe have each line at once, and keeps it
        // ahead of errors printed for later files.
        std::fflush(stdout);
    }
    return status;
}

int PrintComputation(const ComputeArguments &arguments)
{
    const Quantity unknown = QuantityNamed(arguments.unknown);
    Recording recording;
    if (arguments.from) {
        recording = ReadRecording(*arguments.from);
        if (!recording.problem.isEmpty())
            throw UsageError(QStringLiteral("%1: %2").arg(*arguments.from, recording.problem));
    }
    const auto fileSize = arguments.from ? std::optional(recording.sizeMBytes) : std::nullopt;
    const auto value = [&](Quantity quantity, const Known &known) {
        // The unknown quantity is passed as 0, which Calculate() does not read. Its option may
        // therefore be missing, and a text given for it is not even parsed.
        return quantity == unknown ? 0.0L : Value(known, quantity == Quantity::RecordTime);
    };
    // The values are fetched in this order, so when several are missing the first one here is the
    // one reported.
    const long double C = value(Quantity::Capacity, {"--capacity", arguments.capacity, fileSize});
    const long double V = value(Quantity::VideoRate, {"--video", arguments.video, recording.videoKbps});
    const long double A = value(Quantity::AudioRate, {"--audio", arguments.audio, recording.audioKbps});
    const long double T = value(Quantity::RecordTime, {"--time", arguments.time, recording.PickerDays()});
    try {
        // Calculate() raises before anything is printed, so stdout stays empty on failure.
        std::printf("%s\n", qUtf8Printable(ResultText(unknown, Calculate(unknown, C, V, A, T))));
    } catch (const rtl::Exception &error) {
        PrintError(error.message());
        return 1;
    }
    return 0;
}
