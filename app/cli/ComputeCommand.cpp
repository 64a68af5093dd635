// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// --compute: the one quantity from the other three, given or read from recordings.
#include "CommandLine.h"

#include "Calculation.h"
#include "Json.h"
#include "NumberText.h"
#include "Recording.h"
#include "Terminal.h"
#include "Units.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace {

// Finds one of capacity, video rate, audio rate and time from the other three and prints it as
// plain text or as a JSON object. PrintComputation settles which quantity is unknown, reads the
// --from recordings as one set, derives the Packaging, then fetches the known values through
// Value, where typed text goes before the recordings' figure. Malformed or missing input leaves as
// UsageError, while errors of the calculation itself are printed on standard error. Times are held
// in days inside and become seconds only in the JSON.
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
    throw UsageError(QCoreApplication::translate("CommandLine",
                                                 "--compute には capacity, video, audio, time のどれかを指定します: %1")
                         .arg(name));
}

// One known value: as given on the command line, else from the recording, else a usage error.
struct Known {
    // The option with its dashes, such as --video, which Value puts in front of its error
    // messages.
    const char *option;
    // Refers into the ComputeArguments, so a Known must not outlive them.
    const std::optional<QString> &text;
    // Empty where the recordings give no figure; a missing option is then an error.
    std::optional<double> fromRecording;
};

// H:MM:SS or H:MM in days, with any number of hours.
long double DurationDays(const QString &text)
{
    // Minutes and seconds stop at 59 and may have one digit; the hours have no limit. So 90:00 is
    // ninety hours, and 1:75 is refused.
    static const QRegularExpression form(QStringLiteral(R"(^(\d+):([0-5]?\d)(?::([0-5]?\d))?$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        throw rtl::Exception(
            QCoreApplication::translate("CommandLine", "'%1' は時間（H:MM:SS）ではありません").arg(text));
    // The seconds group is absent in H:MM and its empty capture converts to 0: 1:30 gives (1 * 60
    // + 30) * 60 + 0 = 5400 s, or 0.0625 days.
    const auto field = [&](int i) { return match.captured(i).toDouble(); };
    return ((field(1) * 60 + field(2)) * 60 + field(3)) / static_cast<long double>(SecondsPerDay);
}

long double Value(const Known &known, bool isTime)
{
    const QString option = QString::fromLatin1(known.option);
    // Typed text wins even when it is malformed: it raises an error and does not fall back on the
    // recordings.
    if (known.text) {
        try {
            return isTime ? DurationDays(*known.text) : rtl::TextToNumber(*known.text, rtl::NumberSeparators{});
        } catch (const rtl::Exception &error) {
            throw UsageError(QStringLiteral("%1: %2").arg(option, error.message()));
        }
    }
    if (known.fromRecording)
        return *known.fromRecording;
    throw UsageError(QCoreApplication::translate("CommandLine", "%1 の値がありません").arg(option));
}

// The recordings --from names, as one set; raises UsageError naming each that cannot be read.
Recording RecordingSet(const QStringList &files)
{
    try {
        return CombinedRecording(ReadRecordings(files));
    } catch (const rtl::Exception &error) {
        throw UsageError(error.message());
    }
}

Packaging PackagingOf(const ComputeArguments &arguments, const Recording &recordings)
{
    Packaging packaging;
    if (arguments.container) {
        const auto container = ContainerNamed(*arguments.container);
        if (!container)
            throw UsageError(
                QCoreApplication::translate("CommandLine", "--container には %1 のどれかを指定します: %2")
                    .arg(ContainerNames(AllContainers()).join(QStringLiteral(", ")), *arguments.container));
        packaging.container = *container;
    } else if (!arguments.from.isEmpty()) {
        // The measured overhead counts only without --container, so a container named by the user
        // overrides what the recordings show.
        packaging.measuredOverhead = recordings.Overhead();
    }
    if (arguments.fps) {
        bool ok = false;
        // The whole text must be one number with a decimal point; a fraction such as 30000/1001
        // fails here.
        const double fps = arguments.fps->toDouble(&ok);
        if (!ok || !IsSensibleFrameRate(fps))
            throw UsageError(
                QCoreApplication::translate("CommandLine", "--fps には %1 から %2 までの数を指定します: %3")
                    .arg(MinFrameRate)
                    .arg(MaxFrameRate)
                    .arg(*arguments.fps));
        packaging.frameRate = fps;
    }
    return packaging;
}

} // namespace

int PrintComputation(const ComputeArguments &arguments)
{
    const Quantity unknown = QuantityNamed(arguments.unknown);
    const Recording recording = arguments.from.isEmpty() ? Recording{} : RecordingSet(arguments.from);
    const Packaging packaging = PackagingOf(arguments, recording);
    // Without --from the Recording is a default one, whose size must not pass for a known
    // capacity.
    const auto fileSize = arguments.from.isEmpty() ? std::nullopt : std::optional(recording.sizeMBytes);
    // Rounded to whole seconds before the division, so 5400.4 s counts as 5400 s, 0.0625 days.
    const auto days = recording.seconds ? std::optional(std::round(*recording.seconds) / SecondsPerDay) : std::nullopt;
    const auto value = [&](Quantity quantity, const Known &known) {
        // The unknown is never looked up: its own option may be missing or malformed, and 0 only
        // fills its place in the call.
        return quantity == unknown ? 0.0L : Value(known, quantity == Quantity::RecordTime);
    };
    const long double C = value(Quantity::Capacity, {"--capacity", arguments.capacity, fileSize});
    const long double V = value(Quantity::VideoRate, {"--video", arguments.video, recording.videoKbps});
    const long double A = value(Quantity::AudioRate, {"--audio", arguments.audio, recording.audioKbps});
    const long double T = value(Quantity::RecordTime, {"--time", arguments.time, days});
    long double result = 0;
    try {
        result = Calculate(unknown, C, V, A, T, packaging);
    } catch (const rtl::Exception &error) {
        PrintError(error.message());
        return 1;
    }
    if (!FieldHolds(unknown, result)) {
        PrintError(result < 0 ? QCoreApplication::translate("CommandLine", "エラー：結果が負の値 %1 になります")
                                    .arg(static_cast<double>(result), 0, 'g', 7)
                              : QCoreApplication::translate("CommandLine", "エラー：結果 %1 は欄の桁数に収まりません")
                                    .arg(static_cast<double>(result), 0, 'g', 7));
        return 2;
    }
    const QString text = ResultText(unknown, result);
    if (arguments.json)
        std::printf(
            "%s\n",
            qUtf8Printable(JsonObject(
                {{"quantity", JsonString(arguments.unknown)},
                 {"value", JsonNumber(double(unknown == Quantity::RecordTime ? result * SecondsPerDay : result))},
                 {"text", JsonString(text)}})));
    else
        std::printf("%s\n", qUtf8Printable(text));
    return 0;
}
