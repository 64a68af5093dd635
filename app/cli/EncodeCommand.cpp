// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "EncodeCommand.h"

#include "Calculation.h"
#include "DiscImageWriter.h"
#include "EncodeLoop.h"
#include "EncodeRunner.h"
#include "EncodeSchedule.h"
#include "Json.h"
#include "Terminal.h"
#include "TextTable.h"
#include "Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <cstdio>

#include <unistd.h>

namespace {

// Runs a plan's encodes into a folder, shows their progress on standard error, prints the outcome
// on standard output and, where asked, writes a disc image of the outputs. RunEncodeCommand drives
// it: it makes the folder, turns the request into a loop and then a schedule, passes each progress
// report to ProgressLine, and hands the EncodeResult to PrintTable or PrintJson. Only a run that
// ended as Done goes on to MakeImage. How the run ended also decides whether the folder is removed
// and which exit status is returned.
QString Tr(const char *text)
{
    return QCoreApplication::translate("EncodeCommand", text);
}

// "2/3 film.ts、2 パス目 45 %、12.3 / 20.0 MB、残り 0:01:23"
QString ProgressText(const EncodeProgress &progress)
{
    // This step is shown by its caption alone, without a recording's name, number or percentage.
    if (progress.step == EncodeStep::Author)
        return EncodeStepCaption(progress.step);
    // The texts go in through one arg call, which replaces its placeholders in a single pass; a
    // file name holding "%6" would otherwise be filled in by a later arg. The percentage is
    // rounded down, so 99.9 shows as 99 and not as a finished step.
    QString text =
        Tr(QT_TRANSLATE_NOOP("EncodeCommand", "%1/%2 %3、%4 %5 %、%6 / %7 MB"))
            .arg(progress.number)
            .arg(progress.count)
            .arg(Printable(QFileInfo(progress.source).fileName()), EncodeStepCaption(progress.step),
                 QString::number(std::floor(progress.percent)), MBytesNumber(static_cast<double>(progress.setBytes)),
                 MBytesNumber(static_cast<double>(progress.roomBytes)));
    if (progress.secondsLeft)
        text +=
            Tr(QT_TRANSLATE_NOOP("EncodeCommand", "、残り %1")).arg(DurationText(std::round(*progress.secondsLeft)));
    return text;
}

// On a terminal one line, written over as the encodes go; elsewhere a line for each step of each recording.
class ProgressLine {
public:
    ProgressLine()
        : FTerminal(::isatty(STDERR_FILENO) == 1)
    {
    }

    void Show(const EncodeProgress &progress)
    {
        if (FTerminal) {
            // The carriage return goes back to the line's start and the escape sequence erases
            // what is there, so a shorter text leaves no tail of a longer one. No newline follows,
            // which is why End has to clear the line.
            std::fprintf(stderr, "\r\033[K%s", qUtf8Printable(ProgressText(progress)));
            FShown = true;
        } else if (progress.index != FIndex || progress.step != FStep) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(ProgressText(progress)));
        }
        // Remembered after the comparison above, which needs the values of the previous report.
        FIndex = progress.index;
        FStep = progress.step;
        std::fflush(stderr);
    }

    // Has to run before anything else is printed, or the table would start on the line the
    // progress still occupies. It does nothing where no live line was shown.
    void End()
    {
        if (FShown)
            std::fputs("\r\033[K", stderr);
    }

private:
    bool FTerminal;
    bool FShown = false;
    // No list index is -1, so the first report counts as a change even if its step equals FStep's
    // initial value.
    qsizetype FIndex = -1;
    EncodeStep FStep = EncodeStep::Only;
};

double FillPercent(const EncodeResult &result, double targetBytes)
{
    // A target of 0 gives 0 in place of a division by zero. As an example, 4500 bytes against a
    // target of 4700 give 95.7 %.
    return targetBytes > 0 ? static_cast<double>(result.totalBytes) / targetBytes * 100 : 0;
}

void PrintTable(const EncodeResult &result, double targetBytes, qsizetype disc)
{
    // Numbers start at 1, so 0 means the set is not split and gets no heading.
    if (disc > 0)
        std::printf("%s\n", qUtf8Printable(Tr(QT_TRANSLATE_NOOP("EncodeCommand", "ディスク %1")).arg(disc)));
    QList<QStringList> rows{
        {Tr(QT_TRANSLATE_NOOP("EncodeCommand", "ファイル")), Tr(QT_TRANSLATE_NOOP("EncodeCommand", "出力")),
         Tr(QT_TRANSLATE_NOOP("EncodeCommand", "計画ビデオ kbit/s")),
         Tr(QT_TRANSLATE_NOOP("EncodeCommand", "実測ビデオ kbit/s")), Tr(QT_TRANSLATE_NOOP("EncodeCommand", "計画 MB")),
         Tr(QT_TRANSLATE_NOOP("EncodeCommand", "実測 MB")), Tr(QT_TRANSLATE_NOOP("EncodeCommand", "2 パス目"))}};
    const QString none = QStringLiteral("-");
    for (const EncodedRecording &recording : result.recordings) {
        // An empty output means that no file was made: its name and size become dashes, while the
        // planned figures stay. An output kept from an earlier run shows a word in the last column
        // in place of a number of passes.
        rows << QStringList{Printable(QFileInfo(recording.source).fileName()),
                            recording.output.isEmpty() ? none : Printable(QFileInfo(recording.output).fileName()),
                            QString::number(recording.plannedVideoKbps, 'f', 0),
                            recording.videoKbps ? QString::number(*recording.videoKbps, 'f', 0) : none,
                            MBytesNumber(recording.plannedBytes),
                            recording.output.isEmpty() ? none : MBytesNumber(static_cast<double>(recording.bytes)),
                            recording.earlier ? Tr(QT_TRANSLATE_NOOP("EncodeCommand", "前回"))
                                              : QString::number(recording.secondPasses)};
    }
    // One flag for each of the seven columns; a column added to the header and the rows needs its
    // flag here too.
    std::printf("%s\n", qUtf8Printable(TableText(rows, {false, false, true, true, true, true, true})));
    std::printf("%s\n",
                qUtf8Printable(
                    Tr(QT_TRANSLATE_NOOP("EncodeCommand", "合計 %1 MB、記憶容量 %2 MB から余裕を引いた %3 MB の %4 %"))
                        .arg(MBytesNumber(static_cast<double>(result.totalBytes)),
                             MBytesNumber(static_cast<double>(result.roomBytes)), MBytesNumber(targetBytes),
                             QString::number(FillPercent(result, targetBytes), 'f', 1))));
    if (!result.discFolder.isEmpty())
        std::printf(
            "%s\n",
            qUtf8Printable(Tr(QT_TRANSLATE_NOOP("EncodeCommand", "DVD-Video: %1")).arg(Printable(result.discFolder))));
}

const char *EndName(EncodeEnd end)
{
    // Without a default branch a compiler can warn when EncodeEnd gains a value that has no name
    // here.
    switch (end) {
    case EncodeEnd::Done:
        return "done";
    case EncodeEnd::Failed:
        return "failed";
    case EncodeEnd::Cancelled:
        return "cancelled";
    }
    return "";
}

// A JSON object's members, with the disc's number first where the set is on several.
QList<std::pair<const char *, QString>> OnDisc(qsizetype disc, const QList<std::pair<const char *, QString>> &members)
{
    // The number is written as bare JSON, unquoted, and the key is left out altogether for a set
    // on one disc.
    return disc > 0 ? QList<std::pair<const char *, QString>>{{"disc", QString::number(disc)}} + members : members;
}

void PrintJson(const EncodeResult &result, double targetBytes, qsizetype disc)
{
    const QString null = QStringLiteral("null");
    for (const EncodedRecording &recording : result.recordings) {
        // Tells a recording without an output, whose output and size are null, from one whose file
        // really has that size.
        const bool made = !recording.output.isEmpty();
        std::printf(
            "%s\n",
            qUtf8Printable(JsonObject(OnDisc(
                disc, {{"file", JsonString(recording.source)},
                       {"output", made ? JsonString(recording.output) : null},
                       {"planned_video_kbps", JsonNumber(recording.plannedVideoKbps)},
                       {"asked_video_kbps", JsonNumber(recording.askedVideoKbps)},
                       {"video_kbps", JsonNumber(recording.videoKbps)},
                       {"planned_mb", JsonNumber(recording.plannedBytes / BytesPerMByte)},
                       {"size_mb", made ? JsonNumber(static_cast<double>(recording.bytes) / BytesPerMByte) : null},
                       {"second_passes", QString::number(recording.secondPasses)},
                       {"earlier", recording.earlier ? QStringLiteral("true") : QStringLiteral("false")}}))));
    }
    // The closing object for the set. It has no "file" key, which tells it from the recordings'
    // objects before it.
    std::printf(
        "%s\n",
        qUtf8Printable(JsonObject(OnDisc(
            disc, {{"total_mb", JsonNumber(static_cast<double>(result.totalBytes) / BytesPerMByte)},
                   {"medium_mb", JsonNumber(static_cast<double>(result.roomBytes) / BytesPerMByte)},
                   {"target_mb", JsonNumber(targetBytes / BytesPerMByte)},
                   {"fill_percent", JsonNumber(FillPercent(result, targetBytes))},
                   {"video_ts", result.discFolder.isEmpty() ? QStringLiteral("null") : JsonString(result.discFolder)},
                   {"end", JsonString(QLatin1String(EndName(result.end)))}}))));
}

// The image of the outputs, and a line on it: its size against the disc's.
int MakeImage(DiscImageWriter &image, const EncodeResult &result, const QString &folder, bool json, qsizetype disc)
{
    // Said on standard error, so that standard output carries results only, as a reader of the
    // JSON needs.
    std::fprintf(
        stderr, "%s\n",
        qUtf8Printable(
            Tr(QT_TRANSLATE_NOOP("EncodeCommand", "ディスクイメージ %1 を作っています")).arg(Printable(image.Path()))));
    const QString error = WriteDiscImage(image, ImageContents(image.Layout(), result, folder));
    if (!error.isEmpty()) {
        PrintError(error);
        // 130 is the shell's customary status for a program stopped by an interrupt, 128 plus
        // signal number 2.
        return image.WasCancelled() ? 130 : 2;
    }
    // Taken from the file just written, so the line reports the image's real size and not an
    // estimate.
    const double bytes = static_cast<double>(QFileInfo(image.Path()).size());
    const double discBytes = static_cast<double>(image.DiscBytes());
    if (json)
        std::printf("%s\n",
                    qUtf8Printable(JsonObject(OnDisc(disc, {{"image", JsonString(image.Path())},
                                                            {"image_mb", JsonNumber(bytes / BytesPerMByte)},
                                                            {"disc_mb", JsonNumber(discBytes / BytesPerMByte)}}))));
    else
        std::printf("%s\n",
                    qUtf8Printable(Tr(QT_TRANSLATE_NOOP("EncodeCommand", "ディスクイメージ %1：%2 MB、ディスク %3 MB"))
                                       .arg(Printable(image.Path()), MBytesNumber(bytes), MBytesNumber(discBytes))));
    return 0;
}

} // namespace

int RunEncodeCommand(const PlanRequest &request, const QString &folder, bool json, qsizetype disc,
                     DiscImageWriter *image, bool removeFolder)
{
    // Asked before mkpath, since afterwards the folder exists either way; the clean-up below needs
    // to know whether this run made it.
    const bool made = !QFileInfo(folder).isDir();
    if (made && !QDir().mkpath(folder)) {
        PrintError(Tr(QT_TRANSLATE_NOOP("EncodeCommand", "フォルダー %1 を作れません")).arg(folder));
        return 2;
    }
    EncodeLoop loop(request);
    // Read now because the loop is moved into the schedule below and must not be used after that.
    const double targetBytes = loop.TargetBytes();
    ProgressLine line;
    const EncodeResult result =
        RunEncodes(ScheduleOf(std::move(loop)), folder, [&](const EncodeProgress &progress) { line.Show(progress); });
    line.End();
    // A cancelled run still prints what it has, while a failed one prints only its error.
    if (!result.recordings.isEmpty() && result.end != EncodeEnd::Failed) {
        if (json)
            PrintJson(result, targetBytes, disc);
        else
            PrintTable(result, targetBytes, disc);
    }
    // Standard output is buffered when it goes to a file or pipe; flushing here puts the results
    // ahead of the messages that follow on standard error.
    std::fflush(stdout);
    // a folder of the image's that holds nothing finished goes, and one made for a run refused before any work;
    // rmdir takes either only while empty
    if ((removeFolder && result.end != EncodeEnd::Done) || (made && result.end == EncodeEnd::Failed))
        QDir().rmdir(folder);
    switch (result.end) {
    case EncodeEnd::Done:
        if (!image)
            return 0;
        // On failure the encodes stay even with removeFolder, so that the same command can make
        // the image from them without encoding again.
        if (const int status = MakeImage(*image, result, folder, json, disc); status != 0) {
            PrintError(
                Tr(QT_TRANSLATE_NOOP("EncodeCommand",
                                     "エンコードした出力は %1 にあります。同じコマンドでそこからイメージを作ります"))
                    .arg(Printable(folder)));
            return status;
        }
        // Reached only after MakeImage returned 0, when the image already holds the outputs.
        if (removeFolder)
            RemoveImageEncodeFolder(folder);
        return 0;
    case EncodeEnd::Cancelled:
        PrintError(Tr(QT_TRANSLATE_NOOP(
            "EncodeCommand", "エンコードを中止しました。できあがった出力は残し、次に同じコマンドで続けます")));
        return 130;
    case EncodeEnd::Failed:
        // Leaves the switch for the error report below, which ends in status 2.
        break;
    }
    PrintError(result.error);
    return 2;
}
