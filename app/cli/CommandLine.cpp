// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "Calculation.h"
#include "EncodeScript.h"
#include "Media.h"
#include "NumberText.h"
#include "Planner.h"
#include "Recording.h"
#include "RecordingSet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace {

// Gives the text as a JSON string literal with its quotes, ready to be used as a value in
// JsonObject or JsonLine.
QString JsonString(const QString &text)
{
    // A JSON document holds an array or an object at its root, so the text is escaped inside a
    // one-element array. The compact form is ["..."], and dropping its first and last byte leaves
    // the literal: a"b becomes ["a\"b"] and then "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Fixed decimals without an exponent, so 1.5 with 3 decimals is 1.500; an unset value becomes
// null. QString::number writes "." whatever the system's locale, as JSON requires.
QString JsonNumber(const std::optional<double> &value, int decimals)
{
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("null");
}

// A number as JSON in full: read back, it is the same double.
QString JsonNumber(const std::optional<double> &value)
{
    // Seventeen significant digits tell any two doubles apart, at the price of digits that look
    // odd: 0.1 is written as 0.10000000000000001. The exponent that 'g' may choose is valid JSON
    // too.
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("null");
}

// An object of the keys and their values (already JSON), in their order.
QString JsonObject(const QList<std::pair<const char *, QString>> &members)
{
    // Keys go in without escaping, so they must be plain text free of quotes and backslashes.
    // Values go in untouched: a caller passes text through JsonString first and spells an absent
    // value as null.
    QStringList parts;
    for (const auto &[key, value] : members)
        parts << QStringLiteral("\"%1\": %2").arg(QLatin1String(key), value);
    // An empty list gives {}, since joining no parts yields an empty text.
    return u'{' + parts.join(QStringLiteral(", ")) + u'}';
}

QString JsonLine(const QString &file, const Recording &recording)
{
    // One call of arg() with all the values replaces the markers in a single pass, so a file name
    // that itself contains %2 stays as it is. The duration text is rounded to whole seconds, while
    // duration_s keeps milliseconds: 59.6 s gives 59.600 there and the text for 60 s.
    return QStringLiteral(R"({"file": %1, "duration": %2, "duration_s": %3, "size_mb": %4, "video_kbps": %5, )"
                          R"("audio_kbps": %6})")
        .arg(JsonString(file),
             recording.seconds ? JsonString(DurationText(std::round(*recording.seconds))) : QStringLiteral("null"),
             JsonNumber(recording.seconds, 3), JsonNumber(recording.sizeMBytes, 6), JsonNumber(recording.videoKbps, 1),
             JsonNumber(recording.audioKbps, 1));
}

// Messages go to stderr, which keeps stdout down to results that another program can parse.
void PrintError(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(message));
}

// The comparison is exact and case-sensitive, so "Video" is refused just like an unknown word.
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
    // The option's spelling, put in front of the error when its value is missing or malformed.
    const char *option;
    // A reference into the caller's arguments, not a copy, so a Known must not outlive them.
    // PrintComputation builds each one as a temporary and uses it within the same call.
    const std::optional<QString> &text;
    // In the unit the calculation takes, so a recording time is already in days here.
    std::optional<double> fromRecording;
};

// H:MM:SS or H:MM in days, with any number of hours.
long double DurationDays(const QString &text)
{
    // Minutes and seconds run from 0 to 59 with one or two digits, while the hours have no upper
    // bound. The anchors refuse text before or after the time. Being static, the pattern is built
    // once.
    static const QRegularExpression form(QStringLiteral(R"(^(\d+):([0-5]?\d)(?::([0-5]?\d))?$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        throw rtl::Exception(
            QCoreApplication::translate("CommandLine", "'%1' は時間（H:MM:SS）ではありません").arg(text));
    const auto field = [&](int i) { return match.captured(i).toDouble(); };
    return ((field(1) * 60 + field(2)) * 60 + field(3)) / 86400.0L;
}

// Text from the command line wins over the recording's value, so a single figure of a --from
// recording can be overridden.
long double Value(const Known &known, bool isTime)
{
    const QString option = QString::fromLatin1(known.option);
    if (known.text) {
        try {
            return isTime ? DurationDays(*known.text) : rtl::TextToNumber(*known.text, rtl::NumberSeparators{});
        } catch (const rtl::Exception &error) {
            // A malformed value is a mistake in the command line, so the parser's error is raised
            // again as a UsageError that names the option.
            throw UsageError(QStringLiteral("%1: %2").arg(option, error.message()));
        }
    }
    if (known.fromRecording)
        return *known.fromRecording;
    throw UsageError(QCoreApplication::translate("CommandLine", "%1 の値がありません").arg(option));
}

// The recordings, read in parallel; raises rtl::Exception naming each file that cannot be read, one a line.
QList<Recording> ReadRecordings(const QStringList &files)
{
    // results() waits until the reading has finished and gives the recordings in the order of the
    // files, which lets the loop pair both lists by index.
    QList<Recording> recordings = StartReading(files).results();
    QStringList problems;
    // The loop runs to the end instead of stopping at the first problem, so one run reports each
    // unreadable file.
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!recordings[i].problem.isEmpty())
            problems << QStringLiteral("%1: %2").arg(files[i], recordings[i].problem);
    }
    // one line each, as the error's own line begins
    if (!problems.isEmpty())
        throw rtl::Exception(problems.join(QStringLiteral("\n%1: ").arg(QCoreApplication::applicationName())));
    return recordings;
}

// The recordings --from names, as one set; raises UsageError naming each that cannot be read.
Recording RecordingSet(const QStringList &files)
{
    // The try also covers CombinedRecording, so recordings that cannot be joined into one set are
    // reported as a usage error as well.
    try {
        return CombinedRecording(ReadRecordings(files));
    } catch (const rtl::Exception &error) {
        throw UsageError(error.message());
    }
}

// Settles how the streams are taken to be stored. A named container comes first, then the overhead
// measured from the --from recordings; with neither, Packaging's own defaults stay. The frame rate
// is independent of that choice.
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
        // Reached only without --container: a measured overhead describes the files as they are,
        // and a named container asks about a different packaging.
        packaging.measuredOverhead = recordings.Overhead();
    }
    if (arguments.fps) {
        bool ok = false;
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

// A number an option gives, finite; a usage error naming the option where it is none.
double OptionNumber(const char *option, const QString &text)
{
    long double value = 0;
    try {
        value = rtl::TextToNumber(text, rtl::NumberSeparators{});
    } catch (const rtl::Exception &error) {
        throw UsageError(QStringLiteral("%1: %2").arg(QLatin1String(option), error.message()));
    }
    // The test is made after narrowing to double, because a value such as 1e400 can be finite in a
    // wider long double and still become infinite as a double.
    if (!std::isfinite(double(value)))
        throw UsageError(
            QCoreApplication::translate("CommandLine", "%1 の値が大き過ぎます: %2").arg(QLatin1String(option), text));
    return double(value);
}

// What --fit's options ask, checked before any file is read.
struct FitChoices {
    // Once ChoicesOf has returned, exactly one of capacityMBytes, medium and folder is set; RoomOf
    // relies on that.
    std::optional<double> capacityMBytes;
    std::optional<Medium> medium;
    std::optional<QString> folder;
    std::optional<Container> container;
    // Unset when --same is not given; RunFit then decides from what is known about the pictures.
    std::optional<SameBy> same;
    // One audio rate for all the encodes; when it is set, a recording whose own audio rate is
    // unknown is accepted.
    std::optional<double> audioKbps;
    // Starts from PlanRequest's own default, so the figure is kept in one place.
    double marginPercent = PlanRequest{}.marginPercent;

    // A DVD or BD without a container for files: the disc's own video format.
    std::optional<VideoDiscFormat> VideoFormat() const
    {
        // Naming a container turns the disc into plain storage for files: the result is then
        // empty, and RunFit sets no format limits.
        return medium && !container ? FactsOf(*medium).video : std::nullopt;
    }
};

// Turns the option texts into checked values without touching the file system, so a mistyped
// option is reported before any time goes into reading recordings.
FitChoices ChoicesOf(const FitArguments &arguments)
{
    FitChoices choices;
    // Each given option counts as 1. A sum of 0 means no room was named, and 2 or 3 means that
    // several were and contradict each other; both are refused.
    const int rooms =
        int(arguments.capacity.has_value()) + int(arguments.medium.has_value()) + int(arguments.capacityOf.has_value());
    if (rooms != 1)
        throw UsageError(QCoreApplication::translate(
            "CommandLine", "--fit には --capacity, --medium, --capacity-of のどれか 1 つを指定します"));
    if (arguments.capacity) {
        const double mbytes = OptionNumber("--capacity", *arguments.capacity);
        // beyond some exabytes no disc nor folder
        if (!(mbytes > 0 && mbytes < 1e12))
            throw UsageError(QCoreApplication::translate("CommandLine", "--capacity には正の数を指定します: %1")
                                 .arg(*arguments.capacity));
        choices.capacityMBytes = mbytes;
    }
    if (arguments.medium) {
        choices.medium = MediumNamed(*arguments.medium);
        if (!choices.medium)
            throw UsageError(QCoreApplication::translate("CommandLine", "--medium には %1 のどれかを指定します: %2")
                                 .arg(MediumNames().join(QStringLiteral(", ")), *arguments.medium));
    }
    // Taken as written; whether it is a folder with a known amount of free space is left to
    // FreeBytesOf.
    choices.folder = arguments.capacityOf;
    if (arguments.container) {
        choices.container = ContainerNamed(*arguments.container);
        // Stricter than --container in PackagingOf: a known container is refused too unless it is
        // one for files, because a plan without a disc format writes its encodes as files.
        if (!choices.container || !IsFileContainer(*choices.container)) {
            // The list of valid names is built only for the message, with the same IsFileContainer
            // test that refused the value.
            QStringList names;
            for (const ContainerFacts &row : ModelledContainers()) {
                if (IsFileContainer(row.container))
                    names << QString::fromLatin1(row.name);
            }
            throw UsageError(
                QCoreApplication::translate("CommandLine", "--fit の --container には %1 のどれかを指定します: %2")
                    .arg(names.join(QStringLiteral(", ")), *arguments.container));
        }
    }
    if (arguments.same) {
        if (*arguments.same == u"quality")
            choices.same = SameBy::Quality;
        else if (*arguments.same == u"rate")
            choices.same = SameBy::Rate;
        else
            throw UsageError(QCoreApplication::translate("CommandLine", "--same には quality か rate を指定します: %1")
                                 .arg(*arguments.same));
    }
    if (arguments.audio) {
        choices.audioKbps = OptionNumber("--audio", *arguments.audio);
        // Zero is allowed and plans the encodes with no audio rate, whereas --capacity must be
        // above zero.
        if (*choices.audioKbps < 0)
            throw UsageError(QCoreApplication::translate("CommandLine", "--audio には 0 以上の数を指定します: %1")
                                 .arg(*arguments.audio));
    }
    if (arguments.margin) {
        choices.marginPercent = OptionNumber("--margin", *arguments.margin);
        // The lower bound is included and the upper one is not: 0 and 49.9 pass, 50 is refused.
        if (!(choices.marginPercent >= 0 && choices.marginPercent < 50))
            throw UsageError(
                QCoreApplication::translate("CommandLine", "--margin には 0 以上 50 未満の数を指定します: %1")
                    .arg(*arguments.margin));
    }
    return choices;
}

// A folder's free bytes; raises rtl::Exception where it is no folder.
qint64 FreeBytesOf(const QString &folder)
{
    // isDir() is false for a path that does not exist as well as for a plain file, so both get the
    // same message.
    if (!QFileInfo(folder).isDir())
        throw rtl::Exception(QCoreApplication::translate("CommandLine", "%1: フォルダがありません").arg(folder));
    const std::optional<qint64> bytes = FolderFreeBytes(folder);
    if (!bytes)
        throw rtl::Exception(QCoreApplication::translate("CommandLine", "%1: 空き容量が分かりません").arg(folder));
    return *bytes;
}

// A recording as the plan takes it. Raises rtl::Exception where its duration is unknown, and UsageError where its
// audio rate is and no rate for all is given.
PlanSource SourceOf(const QString &file, const Recording &recording, bool audioForAll)
{
    // The type of the exception decides where it ends up: PrintFitPlan prints an rtl::Exception
    // itself and returns 2, but passes a UsageError on to its caller.
    if (!recording.seconds)
        throw rtl::Exception(QCoreApplication::translate("CommandLine", "%1: 再生時間が分かりません").arg(file));
    if (!recording.audioKbps && !audioForAll)
        throw UsageError(
            QCoreApplication::translate("CommandLine", "%1: 音声ビットレートが分かりません。--audio で指定します")
                .arg(file));
    return PlanSourceOf(file, recording);
}

// The recordings that cannot take part in equal quality, because bits per pixel need a picture
// size and a frame rate. Those without video are left out, having no picture to compare.
QStringList FilesWithoutPicture(const QList<PlanSource> &sources)
{
    QStringList files;
    for (const PlanSource &source : sources) {
        if (source.hasVideo && !source.PixelsPerSecond())
            files << source.file;
    }
    return files;
}

// Megabytes of 1,000,000 bytes, as elsewhere in the plan: 4,700,372,992 bytes show as 4700.4.
QString MBytesText(double bytes)
{
    return QString::number(bytes / 1e6, 'f', 1);
}

// The words for the JSON field "held". Held::No gives a null pointer, which PrintPlanJson must
// test before making a string of it.
const char *HeldName(Held held)
{
    switch (held) {
    case Held::VideoLimit:
        return "video_limit";
    case Held::TotalLimit:
        return "total_limit";
    case Held::Floor:
        return "floor";
    case Held::Source:
        return "source";
    case Held::EncoderLimit:
        return "encoder_limit";
    case Held::No:
        break;
    }
    return nullptr;
}

// The same words that ChoicesOf accepts for --same, so a value read from the JSON can be given
// back as the option.
QString SameName(SameBy same)
{
    return same == SameBy::Quality ? QStringLiteral("quality") : QStringLiteral("rate");
}

// Cells a terminal gives the text: two for East Asian wide characters, none for combining marks.
int DisplayWidth(const QString &text)
{
    int width = 0;
    // Working on UCS-4 code points counts a character beyond the 16-bit range once; as UTF-16 it
    // would be two units and be measured twice.
    for (const char32_t c : text.toUcs4()) {
        const auto category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
        // The range ending at 0xFF60 leaves out the half-width katakana that start at 0xFF61,
        // which take a single cell. "録画.ts" thus measures 2 + 2 + 1 + 1 + 1 = 7 cells although it
        // has 5 characters.
        const bool wide =
            (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
            (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
            (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
            (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

// A file name as the table shows it: a control character in it would move the terminal's cursor or change its
// state, so it shows as "?", as ls shows it.
QString Printable(QString text)
{
    // The text is a parameter taken by value, so the caller's name stays intact for opening the
    // file. Each control character, a tab or newline included, becomes one "?".
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return text;
}

// Rows in columns two spaces apart, each column as wide as its widest cell; the columns `rightAligned` names
// (numbers) to the right. No blanks end a line.
QString TableText(const QList<QStringList> &rows, const QList<bool> &rightAligned)
{
    // The number of flags fixes the number of columns, so no row may hold more cells than
    // rightAligned has entries; a shorter row is fine.
    QList<int> widths(rightAligned.size(), 0);
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    }
    QString text;
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            // The first pass made widths[i] the largest width in the column, so the count is never
            // negative. Cells are padded by display width and not by length: in a column 8 wide,
            // "録画" gets 4 blanks.
            const QString padding(widths[i] - DisplayWidth(row[i]), u' ');
            line += (i ? QStringLiteral("  ") : QString()) + (rightAligned[i] ? padding + row[i] : row[i] + padding);
        }
        // Blanks at the end come from padding a left-aligned last cell, or from empty cells there.
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}

// How the room was given, for the plan's summary.
struct Room {
    qint64 bytes = 0;
    QString description; // the disc or folder; empty for --capacity
};

// ChoicesOf guarantees exactly one kind of room, so after the first two returns the medium is set
// and can be dereferenced.
Room RoomOf(const FitChoices &choices, qsizetype files)
{
    // The limit of 1e12 MBytes in ChoicesOf keeps this product below 1e18 bytes, well inside the
    // 64-bit range of about 9.2e18.
    if (choices.capacityMBytes)
        return {qint64(std::llround(*choices.capacityMBytes * 1e6)), QString()};
    // The free space is asked for again here, after RunFit's early check, so the plan works with
    // the figure as it stands once the recordings have been read.
    if (choices.folder)
        return {FreeBytesOf(*choices.folder),
                QCoreApplication::translate("CommandLine", "%1 の空き").arg(*choices.folder)};
    // A format means the disc is written as a video disc, which changes both the usable bytes and
    // the description; without one it is counted as a data disc.
    const std::optional<VideoDiscFormat> format = choices.VideoFormat();
    const QString caption = MediumCaption(*choices.medium);
    // a disc holds far fewer files than an int counts
    const int count = int(std::min<qsizetype>(files, 1 << 20));
    return {
        UsableBytes(*choices.medium, format ? DiscUse::Video : DiscUse::Data, count),
        format ? QCoreApplication::translate("CommandLine", "%1、%2").arg(caption, QString::fromLatin1(format->caption))
               : QCoreApplication::translate("CommandLine", "%1、データ").arg(caption)};
}

// Writes the table of encodes, then the totals, then one line for each kind of limit that held
// some encode. Encode i belongs to source i, so both lists must keep the same order.
void PrintPlanTable(const PlanRequest &request, const Plan &plan, const Room &room)
{
    QList<QStringList> rows{
        {QCoreApplication::translate("CommandLine", "ファイル"), QCoreApplication::translate("CommandLine", "再生時間"),
         QCoreApplication::translate("CommandLine", "画面"), QCoreApplication::translate("CommandLine", "fps"),
         QCoreApplication::translate("CommandLine", "ビデオ kbit/s"),
         QCoreApplication::translate("CommandLine", "音声 kbit/s"),
         QCoreApplication::translate("CommandLine", "ビット/画素"),
         QCoreApplication::translate("CommandLine", "サイズ MB")}};
    const QString none = QStringLiteral("-");
    for (qsizetype i = 0; i < plan.encodes.size(); ++i) {
        const PlanSource &source = request.sources[i];
        const PlannedEncode &encode = plan.encodes[i];
        // A size is shown only when both sides are known; half of one would be misleading, so it
        // gets the dash.
        const bool picture = source.width && source.height;
        // Figures are rounded for reading, and 'g' with 6 digits drops trailing zeros: 30000/1001
        // frames a second show as 29.97. PrintPlanJson gives the same values in full.
        rows << QStringList{Printable(source.file),
                            DurationText(std::round(source.seconds)),
                            picture ? QStringLiteral("%1x%2").arg(*source.width).arg(*source.height) : none,
                            source.frameRate ? QString::number(*source.frameRate, 'g', 6) : none,
                            source.hasVideo ? QString::number(encode.videoKbps, 'f', 0) : none,
                            QString::number(encode.audioKbps, 'f', 0),
                            encode.bitsPerPixel ? QString::number(*encode.bitsPerPixel, 'f', 3) : none,
                            MBytesText(encode.bytes)};
    }
    // The flags must match the header's cells one for one; only the file name is aligned to the
    // left.
    std::printf("%s\n", qUtf8Printable(TableText(rows, {false, true, true, true, true, true, true, true})));

    const QString mb = QStringLiteral("%1 MB");
    QList<QStringList> summary{
        {QCoreApplication::translate("CommandLine", "合計"), mb.arg(MBytesText(plan.totalBytes))},
        {QCoreApplication::translate("CommandLine", "容量"),
         room.description.isEmpty() ? mb.arg(MBytesText(plan.capacityBytes))
                                    : QCoreApplication::translate("CommandLine", "%1 MB（%2）")
                                          .arg(MBytesText(plan.capacityBytes), room.description)},
        {QCoreApplication::translate("CommandLine", "空き"),
         QCoreApplication::translate("CommandLine", "%1 MB（余裕 %2 %）")
             .arg(MBytesText(plan.FreeBytes()))
             .arg(request.marginPercent)},
        {QCoreApplication::translate("CommandLine", "コンテナ"), ContainerCaption(request.container)},
        {QCoreApplication::translate("CommandLine", "そろえたもの"),
         request.same == SameBy::Quality ? QCoreApplication::translate("CommandLine", "画質（ビット/画素）")
                                         : QCoreApplication::translate("CommandLine", "ビデオビットレート")}};
    std::printf("%s", qUtf8Printable(TableText(summary, {false, false})));

    // Collects the names of the encodes held for one reason; an empty result suppresses that line
    // of the output.
    const auto heldFiles = [&](Held held) {
        QStringList files;
        for (qsizetype i = 0; i < plan.encodes.size(); ++i) {
            if (plan.encodes[i].held == held)
                files << Printable(request.sources[i].file);
        }
        return files.join(QStringLiteral(", "));
    };
    // request.limits is dereferenced only when an encode was held by this limit, so a plan may
    // report it only for a request that has limits. The names are inserted last, because chained
    // arg() calls replace one after another and a name containing %2 would otherwise be altered.
    if (const QString files = heldFiles(Held::VideoLimit); !files.isEmpty())
        std::printf("%s\n", qUtf8Printable(QCoreApplication::translate("CommandLine",
                                                                       "%1 のビデオの上限 %2 kbit/s で抑えた録画: %3")
                                               .arg(QString::fromLatin1(request.limits->caption))
                                               .arg(request.limits->maxVideoKbps)
                                               .arg(files)));
    if (const QString files = heldFiles(Held::TotalLimit); !files.isEmpty())
        std::printf("%s\n", qUtf8Printable(QCoreApplication::translate(
                                               "CommandLine", "%1 のビデオと音声の上限 %2 kbit/s で抑えた録画: %3")
                                               .arg(QString::fromLatin1(request.limits->caption))
                                               .arg(request.limits->maxTotalKbps)
                                               .arg(files)));
    if (const QString files = heldFiles(Held::Source); !files.isEmpty())
        std::printf(
            "%s\n",
            qUtf8Printable(
                QCoreApplication::translate("CommandLine", "元のビデオビットレートで抑えた録画: %1").arg(files)));
    if (const QString files = heldFiles(Held::EncoderLimit); !files.isEmpty())
        std::printf("%s\n", qUtf8Printable(QCoreApplication::translate("CommandLine",
                                                                       "エンコーダーの上限 %1 kbit/s で抑えた録画: %2")
                                               .arg(EncoderMaxVideoKbps(request))
                                               .arg(files)));
    // The opposite of the notes above: these encodes were raised to the lowest quality, not cut
    // down.
    if (const QString files = heldFiles(Held::Floor); !files.isEmpty())
        std::printf("%s\n", qUtf8Printable(QCoreApplication::translate("CommandLine",
                                                                       "最低の画質 %1 ビット/画素まで上げた録画: %2")
                                               .arg(FloorBitsPerPixel)
                                               .arg(files)));
}

// Writes one object a line for each encode and then one for the whole plan, so a reader can take
// the output line by line and treat the last line as the summary.
void PrintPlanJson(const PlanRequest &request, const Plan &plan, const std::optional<Medium> &medium)
{
    const auto optionalInt = [](const std::optional<int> &value) {
        return value ? QString::number(*value) : QStringLiteral("null");
    };
    for (qsizetype i = 0; i < plan.encodes.size(); ++i) {
        const PlanSource &source = request.sources[i];
        const PlannedEncode &encode = plan.encodes[i];
        // A null pointer here means that nothing held the encode, and the field is then written as
        // null.
        const char *held = HeldName(encode.held);
        std::printf("%s\n", qUtf8Printable(JsonObject(
                                {{"file", JsonString(source.file)},
                                 {"duration_s", JsonNumber(source.seconds)},
                                 {"width", optionalInt(source.width)},
                                 {"height", optionalInt(source.height)},
                                 {"fps", JsonNumber(source.frameRate)},
                                 {"video_kbps", JsonNumber(encode.videoKbps)},
                                 {"audio_kbps", JsonNumber(encode.audioKbps)},
                                 {"bits_per_pixel", JsonNumber(encode.bitsPerPixel)},
                                 {"size_mb", JsonNumber(encode.bytes / 1e6)},
                                 {"held", held ? JsonString(QLatin1String(held)) : QStringLiteral("null")}})));
    }
    const QString null = QStringLiteral("null");
    // medium_mb carries the capacity however the room was given; for --capacity and --capacity-of
    // the medium itself is null.
    std::printf("%s\n",
                qUtf8Printable(JsonObject(
                    {{"total_mb", JsonNumber(plan.totalBytes / 1e6)},
                     {"medium_mb", JsonNumber(plan.capacityBytes / 1e6)},
                     {"free_mb", JsonNumber(plan.FreeBytes() / 1e6)},
                     {"medium", medium ? JsonString(QLatin1String(FactsOf(*medium).name)) : null},
                     {"video_format", request.limits ? JsonString(QLatin1String(request.limits->caption)) : null},
                     {"container", JsonString(ContainerName(request.container))},
                     {"same", JsonString(SameName(request.same))},
                     {"margin_percent", JsonNumber(request.marginPercent)}})));
}

// Runs from the cheap checks to the costly steps: options, folder, recordings, plan, output and
// last the script. Failures leave as exceptions, so the only value returned is 0.
int RunFit(const FitArguments &arguments)
{
    const FitChoices choices = ChoicesOf(arguments);
    // The result is dropped on purpose: the call is there to raise its error early for a bad
    // folder.
    if (choices.folder)
        FreeBytesOf(*choices.folder); // before the files are read
    const QList<Recording> recordings = ReadRecordings(arguments.files);

    PlanRequest request;
    for (qsizetype i = 0; i < recordings.size(); ++i)
        request.sources << SourceOf(arguments.files[i], recordings[i], choices.audioKbps.has_value());
    const QStringList withoutPicture = FilesWithoutPicture(request.sources);
    // Without --same, equal quality is chosen when each recording with video has a known picture,
    // and equal bit rate as soon as one lacks it. Asking for quality explicitly in that case is an
    // error instead of a silent change.
    request.same = choices.same.value_or(withoutPicture.isEmpty() ? SameBy::Quality : SameBy::Rate);
    if (request.same == SameBy::Quality && !withoutPicture.isEmpty())
        throw UsageError(
            QCoreApplication::translate("CommandLine",
                                        "--same quality には画面サイズとフレームレートが要ります。分からない録画: %1")
                .arg(withoutPicture.join(QStringLiteral(", "))));
    // Must come before the container is chosen: a video format brings its own container, and only
    // without one does --container count, with Mkv as the default.
    request.limits = choices.VideoFormat();
    request.container = request.limits ? request.limits->container : choices.container.value_or(Container::Mkv);
    request.audioKbps = choices.audioKbps;
    request.marginPercent = choices.marginPercent;
    // Needs the sources in place, since the usable bytes of a disc depend on the number of files.
    const Room room = RoomOf(choices, request.sources.size());
    request.capacityBytes = room.bytes;

    const Plan plan = FitPlan(request);
    if (arguments.json)
        PrintPlanJson(request, plan, choices.medium);
    else
        PrintPlanTable(request, plan, room);
    // Sends the plan out before the script is written, so it is already there, and ahead of the
    // error message, if writing the script fails.
    std::fflush(stdout);
    if (arguments.script)
        WriteEncodeScript(*arguments.script, EncodeScript(request, plan));
    return 0;
}

} // namespace

// Unlike ReadRecordings, an unreadable file does not stop the others: it gets its message on
// stderr, the rest still get their lines, and the status becomes 2 at the end.
int PrintRecordings(const QStringList &files)
{
    int status = 0;
    const QList<Recording> recordings = StartReading(files).results();
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (recordings[i].problem.isEmpty()) {
            std::printf("%s\n", qUtf8Printable(JsonLine(files[i], recordings[i])));
        } else {
            PrintError(QStringLiteral("%1: %2").arg(files[i], recordings[i].problem));
            status = 2;
        }
        // stdout is usually buffered when it goes to a file or pipe, while stderr is not; flushing
        // after each file keeps results and errors in file order where both go to the same place.
        std::fflush(stdout);
    }
    return status;
}

// Returns 0 with the result printed, 1 when the calculation refuses the values and 2 when the
// result does not fit its field. Mistakes in the options leave as UsageError.
int PrintComputation(const ComputeArguments &arguments)
{
    const Quantity unknown = QuantityNamed(arguments.unknown);
    const Recording recording = arguments.from.isEmpty() ? Recording{} : RecordingSet(arguments.from);
    const Packaging packaging = PackagingOf(arguments, recording);
    // Tests for --from and not the size itself, so that the size of an empty Recording is not
    // taken for a known capacity.
    const auto fileSize = arguments.from.isEmpty() ? std::nullopt : std::optional(recording.sizeMBytes);
    // Rounded to whole seconds before the division, in line with the H:MM:SS form: 5400.4 s counts
    // as 5400 / 86400 = 0.0625 days.
    const auto days = recording.seconds ? std::optional(std::round(*recording.seconds) / 86400) : std::nullopt;
    // The unknown quantity gets 0 without a look at its option, so leaving it out is no error.
    const auto value = [&](Quantity quantity, const Known &known) {
        return quantity == unknown ? 0.0L : Value(known, quantity == Quantity::RecordTime);
    };
    // The order of these calls decides which missing value is reported first: capacity, video,
    // audio, then time.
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
    // The result must fit the window's field for that quantity, so the command line refuses what
    // the field could not show; a negative result has its own message.
    if (!FieldHolds(unknown, result)) {
        PrintError(result < 0 ? QCoreApplication::translate("CommandLine", "エラー：結果が負の値 %1 になります")
                                    .arg(static_cast<double>(result), 0, 'g', 7)
                              : QCoreApplication::translate("CommandLine", "エラー：結果 %1 は欄の桁数に収まりません")
                                    .arg(static_cast<double>(result), 0, 'g', 7));
        return 2;
    }
    const QString text = ResultText(unknown, result);
    // The JSON value is the unrounded result, with a recording time converted from days to seconds
    // (0.0625 becomes 5400), while the text is formatted as the field shows it.
    if (arguments.json)
        std::printf("%s\n",
                    qUtf8Printable(JsonObject(
                        {{"quantity", JsonString(arguments.unknown)},
                         {"value", JsonNumber(double(unknown == Quantity::RecordTime ? result * 86400 : result))},
                         {"text", JsonString(text)}})));
    else
        std::printf("%s\n", qUtf8Printable(text));
    return 0;
}

int PrintFitPlan(const FitArguments &arguments)
{
    // Handlers are tried in order, so UsageError has to be caught before rtl::Exception. It is
    // passed on for the caller to handle; other errors are printed here and give status 2.
    try {
        return RunFit(arguments);
    } catch (const UsageError &) {
        throw;
    } catch (const rtl::Exception &error) {
        PrintError(error.message());
        return 2;
    }
}
