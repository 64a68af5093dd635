// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// --fit: the recordings' rates planned for a disc, a capacity or a folder's free space.
#include "CommandLine.h"

#include "Calculation.h"
#include "DiscImageWriter.h"
#include "DiscSplit.h"
#include "DvdVideo.h"
#include "EncodeCommand.h"
#include "EncodeScript.h"
#include "Exception.h"
#include "Files.h"
#include "Json.h"
#include "Media.h"
#include "NumberText.h"
#include "PlanTarget.h"
#include "Planner.h"
#include "Recording.h"
#include "Terminal.h"
#include "TextTable.h"
#include "Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace {

// A number an option gives, finite; a usage error naming the option where it is none.
double OptionNumber(const char *option, const QString &text)
{
    // TextToNumber's own error doesn't name the option, so it is raised again with the option in
    // front, as in "--margin: ...".
    long double value = 0;
    try {
        value = rtl::TextToNumber(text, rtl::NumberSeparators{});
    } catch (const rtl::Exception &error) {
        throw UsageError(QStringLiteral("%1: %2").arg(QLatin1String(option), error.message()));
    }
    // Tested after narrowing to double, the type the callers get: where long double has the wider
    // range, 1e400 is finite there but infinite as a double.
    if (!std::isfinite(double(value)))
        throw UsageError(
            QCoreApplication::translate("CommandLine", "%1 の値が大き過ぎます: %2").arg(QLatin1String(option), text));
    return double(value);
}

// What --fit's options ask, checked before any file is read.
struct FitChoices {
    // Filled in steps by ChoicesOf: first the room, then the container, then the television
    // system, each later check relying on the earlier ones.
    PlanTarget target;
    // Empty where --same is not given; RunFit then chooses by what is known of the pictures.
    std::optional<SameBy> same;
    std::optional<double> audioKbps;
    // Starts from PlanRequest's own default, so leaving out --margin plans as the planner would by
    // itself.
    double marginPercent = PlanRequest{}.marginPercent;
    bool split = false;             // onto several discs
    std::optional<qsizetype> discs; // so many, else the fewest
    std::optional<double> leastBpp; // else the codec's default
};

void ChooseDiscs(const FitArguments &arguments, FitChoices &choices)
{
    // Tested before the early return below, which would otherwise drop a lone --least-bpp without
    // a word.
    if (arguments.leastBpp && !arguments.discs)
        throw UsageError(QCoreApplication::translate("CommandLine", "--least-bpp は --discs と一緒に使います"));
    if (!arguments.discs)
        return;
    // Several discs need a room that can be repeated; the free space of one folder can't be.
    if (arguments.capacityOf)
        throw UsageError(
            QCoreApplication::translate("CommandLine", "--discs は --medium か --capacity と一緒に使います"));
    choices.split = true;
    if (*arguments.discs != u"auto") {
        bool whole = false;
        // The conversion takes whole numbers only, so "2.5", "two" and a number too large for the
        // type clear the flag; 0 and negative numbers fail the second test.
        const qlonglong discs = arguments.discs->toLongLong(&whole);
        if (!whole || discs < 1)
            throw UsageError(
                QCoreApplication::translate("CommandLine", "--discs には auto か 1 以上の整数を指定します: %1")
                    .arg(*arguments.discs));
        choices.discs = discs;
    }
    if (arguments.leastBpp) {
        choices.leastBpp = OptionNumber("--least-bpp", *arguments.leastBpp);
        // The floor itself is accepted, and a lower value is refused.
        if (!(*choices.leastBpp >= FloorBitsPerPixel))
            throw UsageError(QCoreApplication::translate("CommandLine", "--least-bpp には %1 以上の数を指定します: %2")
                                 .arg(FloorBitsPerPixel)
                                 .arg(*arguments.leastBpp));
    }
}

// Turns the typed options into FitChoices, raising UsageError at the first one that does not hold.
// No recording is opened here, so a mistyped option is reported before the slow reading starts.
// The order matters: checks on the target as a whole come after the room and the container are
// set.
FitChoices ChoicesOf(const FitArguments &arguments)
{
    FitChoices choices;
    // Each room option below assigns the same target.room, so with two of them the later would
    // silently replace the earlier; counting them first rules that out, and rules out having none.
    const int rooms =
        int(arguments.capacity.has_value()) + int(arguments.medium.has_value()) + int(arguments.capacityOf.has_value());
    if (rooms != 1)
        throw UsageError(QCoreApplication::translate(
            "CommandLine", "--fit には --capacity, --medium, --capacity-of のどれか 1 つを指定します"));
    if (arguments.capacity) {
        // Both bounds are exclusive: 0 and 1e12 are refused, 0.5 passes.
        const double mbytes = OptionNumber("--capacity", *arguments.capacity);
        // beyond some exabytes no disc nor folder
        if (!(mbytes > 0 && mbytes < 1e12))
            throw UsageError(QCoreApplication::translate("CommandLine", "--capacity には正の数を指定します: %1")
                                 .arg(*arguments.capacity));
        choices.target.room = PlanTarget::Capacity{mbytes};
    }
    if (arguments.medium) {
        const std::optional<Medium> medium = MediumNamed(*arguments.medium);
        if (!medium)
            throw UsageError(QCoreApplication::translate("CommandLine", "--medium には %1 のどれかを指定します: %2")
                                 .arg(MediumNames().join(QStringLiteral(", ")), *arguments.medium));
        choices.target.room = PlanTarget::Disc{*medium};
    }
    if (arguments.capacityOf)
        choices.target.room = PlanTarget::Folder{*arguments.capacityOf};
    if (arguments.container) {
        // Stays empty where the option is missing. A name can fail in two ways, by being unknown
        // or by naming a container that is not one for files, and both get the same message.
        choices.target.container = ContainerNamed(*arguments.container);
        if (!choices.target.container || !IsFileContainer(*choices.target.container)) {
            // Collected with the same IsFileContainer test as the check above, so that the message
            // does not offer a name which that test would turn down.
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
    if (arguments.tv) {
        choices.target.tvSystem = TvSystemNamed(*arguments.tv);
        if (!choices.target.tvSystem)
            throw UsageError(QCoreApplication::translate("CommandLine", "--tv には %1 のどれかを指定します: %2")
                                 .arg(TvSystemNames().join(QStringLiteral(", ")), *arguments.tv));
        // IsDvdVideo judges the target, so this has to follow the assignment of both the room and
        // the container: a DVD with a --container holds data and takes no television system.
        if (!choices.target.IsDvdVideo())
            throw UsageError(QCoreApplication::translate("CommandLine", "--tv は DVD-Video の計画（--medium dvd か "
                                                                        "dvd-dl、--container なし）で使います"));
    }
    // Needs only the target and the number of files, so it can run before they are read. Its error
    // is raised again as a usage error, as it comes from what was typed.
    try {
        CheckTitles(choices.target, arguments.files.size());
    } catch (const rtl::Exception &error) {
        throw UsageError(error.message());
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
        // 0 is a valid rate; only negative numbers are refused.
        if (*choices.audioKbps < 0)
            throw UsageError(QCoreApplication::translate("CommandLine", "--audio には 0 以上の数を指定します: %1")
                                 .arg(*arguments.audio));
    }
    if (arguments.margin) {
        choices.marginPercent = OptionNumber("--margin", *arguments.margin);
        // 0 keeps nothing free and 49.9 is still accepted, while 50 is not.
        if (!(choices.marginPercent >= 0 && choices.marginPercent < 50))
            throw UsageError(
                QCoreApplication::translate("CommandLine", "--margin には 0 以上 50 未満の数を指定します: %1")
                    .arg(*arguments.margin));
    }
    // Comes last, when the other choices are settled; it reads the arguments and fills only the
    // fields about discs.
    ChooseDiscs(arguments, choices);
    return choices;
}

// A recording as the plan takes it. An unknown audio rate with no rate for all is a usage error, which --audio mends.
PlanSource SourceOf(const QString &file, const Recording &recording, bool audioForAll)
{
    // Only a missing audio rate is singled out here, because an option can supply it. A recording
    // that cannot be planned for another reason goes on to PlannableSource.
    if (UnplannableBy(recording, audioForAll) == Unplannable::AudioRate)
        throw UsageError(
            QCoreApplication::translate("CommandLine", "%1: 音声ビットレートが分かりません。--audio で指定します")
                .arg(file));
    return PlannableSource(file, recording, audioForAll);
}

// Lists the recordings that have video but no known pixels per second, which bits per pixel cannot
// be worked out for. Recordings without video are left out: they do not stand in the way of
// planning by quality.
QStringList FilesWithoutPicture(const QList<PlanSource> &sources)
{
    QStringList files;
    for (const PlanSource &source : sources) {
        if (source.hasVideo && !source.PixelsPerSecond())
            files << source.file;
    }
    return files;
}

// Gives the word for the JSON's "held" field, or a null pointer for a rate that nothing held; the
// caller has to test for it before making a string.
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

QString SameName(SameBy same)
{
    return same == SameBy::Quality ? QStringLiteral("quality") : QStringLiteral("rate");
}

// The set's plan: its one room's, or with --discs each disc's.
struct SetPlan {
    // Holds at least one entry, because Request reads the first; a set that is not split has
    // exactly one.
    QList<DiscPlan> discs;
    bool split = false;
    // Stays 0 for a set that is not split, and is printed only for a split one.
    double leastBpp = 0;

    // For the settings the discs have in common, such as container, margin and limits. The sources
    // differ from disc to disc, so a recording has to be looked up in its own disc's request.
    const PlanRequest &Request() const { return discs.constFirst().request; }
    // Takes a plain function pointer, so a lambda passed here must not capture anything.
    double Sum(double (*of)(const Plan &)) const
    {
        double sum = 0;
        for (const DiscPlan &disc : discs)
            sum += of(disc.plan);
        return sum;
    }
    double TotalBytes() const
    {
        return Sum([](const Plan &plan) { return plan.totalBytes; });
    }
    double CapacityBytes() const
    {
        return Sum([](const Plan &plan) { return plan.capacityBytes; });
    }
    // The room left on all discs together: two discs of 4700 MB filled with 4600 and 3000 MB give
    // 9400 - 7600 = 1800 MB, though no one disc has that much free.
    double FreeBytes() const { return CapacityBytes() - TotalBytes(); }
};

// Each recording of the set (the `i`th of its disc's request) with its disc (from 1) and its encode, in the set's
// order.
template <class Visit>
void ForEachRecording(const SetPlan &set, Visit visit)
{
    for (qsizetype d = 0; d < set.discs.size(); ++d) {
        // The index i serves both disc.plan.encodes and disc.request.sources, so the two lists
        // must run in the same order. On a second disc i starts at 0 again, while the number given
        // to visit is 2.
        const DiscPlan &disc = set.discs[d];
        for (qsizetype i = 0; i < disc.plan.encodes.size(); ++i)
            visit(d + 1, disc.request, i, disc.plan.encodes[i]);
    }
}

void PrintPlanTable(FILE *out, const SetPlan &set, const PlanRoom &room)
{
    const PlanRequest &request = set.Request();
    // The header, the alignment flags and each row below must keep the same columns in the same
    // order; a new column has to go into all three.
    QStringList header{QCoreApplication::translate("CommandLine", "ファイル"),
                       QCoreApplication::translate("CommandLine", "録画時間"),
                       QCoreApplication::translate("CommandLine", "画面サイズ"),
                       QCoreApplication::translate("CommandLine", "fps"),
                       QCoreApplication::translate("CommandLine", "ビデオ kbit/s"),
                       QCoreApplication::translate("CommandLine", "音声 kbit/s"),
                       QCoreApplication::translate("CommandLine", "ビット/画素"),
                       QCoreApplication::translate("CommandLine", "サイズ MB")};
    QList<bool> rightAligned{false, true, true, true, true, true, true, true};
    // a Blu-ray's recordings each in a format of its own, whose picture the plan gives its rate
    const bool formats = std::ranges::any_of(
        request.sources, [&](const PlanSource &source) { return BlurayFormatOf(request, source).has_value(); });
    // Index 2 counts before the disc column exists: the format lands after the file name and the
    // duration. With the disc prepended first, the same index would put it before the duration.
    // The rows below follow the same order of steps.
    if (formats) {
        header.insert(2, QCoreApplication::translate("CommandLine", "形式"));
        rightAligned.insert(2, false);
    }
    if (set.split) {
        header.prepend(QCoreApplication::translate("CommandLine", "ディスク"));
        rightAligned.prepend(true);
    }
    QList<QStringList> rows{header};
    const QString none = QStringLiteral("-");
    ForEachRecording(
        set, [&](qsizetype disc, const PlanRequest &discRequest, qsizetype i, const PlannedEncode &encode) {
            // The table shows the source as AsEncoded gives it for this disc's request, so picture
            // size and frame rate are those of the encode and not necessarily those of the
            // recording.
            const PlanSource source = AsEncoded(discRequest, discRequest.sources[i]);
            // The size needs both numbers; with either unknown the cell is a dash.
            const bool picture = source.width && source.height;
            // Six significant digits without trailing zeros for the frame rate: 30000/1001 prints
            // as 29.97 and 25 as 25. The bits per pixel always get three decimals, so that the
            // column lines up.
            QStringList row{Printable(source.file),
                            DurationText(std::round(source.seconds)),
                            picture ? QStringLiteral("%1x%2").arg(*source.width).arg(*source.height) : none,
                            source.frameRate ? QString::number(*source.frameRate, 'g', 6) : none,
                            source.hasVideo ? QString::number(encode.videoKbps, 'f', 0) : none,
                            QString::number(encode.audioKbps, 'f', 0),
                            encode.bitsPerPixel ? QString::number(*encode.bitsPerPixel, 'f', 3) : none,
                            MBytesNumber(encode.bytes)};
            // Tests the column's presence, not this recording's format: a recording without one
            // still needs a cell, or its later values would slip one column to the left.
            if (formats) {
                const auto format = BlurayFormatOf(discRequest, discRequest.sources[i]);
                row.insert(2, format ? format->Name() : none);
            }
            if (set.split)
                row.prepend(QString::number(disc));
            rows << row;
        });
    std::fprintf(out, "%s\n", qUtf8Printable(TableText(rows, rightAligned)));

    const QString mb = QStringLiteral("%1 MB");
    QList<QStringList> summary;
    // A split set gets a line of use and free space for each disc, then the number of discs with
    // the room's description. The single capacity line further down is then left out, since each
    // disc has shown its own.
    if (set.split) {
        for (qsizetype d = 0; d < set.discs.size(); ++d) {
            const Plan &plan = set.discs[d].plan;
            summary << QStringList{QCoreApplication::translate("CommandLine", "ディスク %1").arg(d + 1),
                                   QCoreApplication::translate("CommandLine", "%1 MB ／ %2 MB、空き %3 MB")
                                       .arg(MBytesNumber(plan.totalBytes), MBytesNumber(plan.capacityBytes),
                                            MBytesNumber(plan.FreeBytes()))};
        }
        // %n takes the number and lets a translation pick its plural form.
        const QString discs = QCoreApplication::translate("CommandLine", "%n 枚", nullptr, int(set.discs.size()));
        summary << QStringList{
            QCoreApplication::translate("CommandLine", "ディスク"),
            room.description.isEmpty()
                ? discs
                : QCoreApplication::translate("CommandLine", "%1（%2）").arg(discs, room.description)};
    }
    summary << QStringList{QCoreApplication::translate("CommandLine", "合計"), mb.arg(MBytesNumber(set.TotalBytes()))};
    if (!set.split)
        summary << QStringList{QCoreApplication::translate("CommandLine", "記憶容量"),
                               room.description.isEmpty()
                                   ? mb.arg(MBytesNumber(set.CapacityBytes()))
                                   : QCoreApplication::translate("CommandLine", "%1 MB（%2）")
                                         .arg(MBytesNumber(set.CapacityBytes()), room.description)};
    // The free space is the whole capacity less the total, so it includes the margin that was kept
    // back on purpose.
    summary << QStringList{QCoreApplication::translate("CommandLine", "空き"),
                           QCoreApplication::translate("CommandLine", "%1 MB（余裕 %2 %）")
                               .arg(MBytesNumber(set.FreeBytes()))
                               .arg(request.marginPercent)}
            << QStringList{QCoreApplication::translate("CommandLine", "コンテナ"), ContainerCaption(request.container)}
            << QStringList{QCoreApplication::translate("CommandLine", "揃えたもの"),
                           request.same == SameBy::Quality
                               ? QCoreApplication::translate("CommandLine", "画質（ビット/画素）")
                               : QCoreApplication::translate("CommandLine", "ビデオビットレート")};
    if (set.split)
        summary << QStringList{QCoreApplication::translate("CommandLine", "最低の画質"),
                               QCoreApplication::translate("CommandLine", "%1 ビット/画素").arg(set.leastBpp)};
    if (request.tvSystem)
        summary << QStringList{QCoreApplication::translate("CommandLine", "テレビ方式"),
                               QString::fromLatin1(FactsOf(*request.tvSystem).caption)};
    std::fprintf(out, "%s", qUtf8Printable(TableText(summary, {false, false})));

    // a still picture made for a recording without video is held at its own rate, and said as what it is
    const auto heldFiles = [&](Held held, bool still = false) {
        // Gathers the names held for one reason, across the discs and in the set's order. The
        // still flag has to match as well, so lists asked for without it leave out the made-up
        // still pictures. An empty result makes the callers below skip their line.
        QStringList files;
        ForEachRecording(set, [&](qsizetype, const PlanRequest &discRequest, qsizetype i, const PlannedEncode &encode) {
            const PlanSource &source = discRequest.sources[i];
            if (encode.held == held && source.still == still)
                files << Printable(source.file);
        });
        return files.join(QStringLiteral(", "));
    };
    // The limits are read without a test here and in the next message, so a plan may report these
    // two holds only for a request that has limits.
    if (const QString files = heldFiles(Held::VideoLimit); !files.isEmpty())
        std::fprintf(
            out, "%s\n",
            qUtf8Printable(QCoreApplication::translate("CommandLine", "%1 のビデオの上限 %2 kbit/s で抑えた録画: %3")
                               .arg(QString::fromLatin1(request.limits->caption))
                               .arg(request.limits->maxVideoKbps)
                               .arg(files)));
    // Apart from the video limit above: here the sum of video and audio is what reached the
    // maximum, so a lower audio rate could leave more for the video.
    if (const QString files = heldFiles(Held::TotalLimit); !files.isEmpty())
        std::fprintf(out, "%s\n",
                     qUtf8Printable(QCoreApplication::translate("CommandLine",
                                                                "%1 のビデオと音声の上限 %2 kbit/s で抑えた録画: %3")
                                        .arg(QString::fromLatin1(request.limits->caption))
                                        .arg(request.limits->maxTotalKbps)
                                        .arg(files)));
    // Held::Source covers two cases: here the real videos that would gain nothing from more than
    // their own rate, and below the still pictures.
    if (const QString files = heldFiles(Held::Source); !files.isEmpty())
        std::fprintf(
            out, "%s\n",
            qUtf8Printable(
                QCoreApplication::translate("CommandLine", "元のビデオビットレートで抑えた録画: %1").arg(files)));
    if (const QString files = heldFiles(Held::Source, true); !files.isEmpty())
        std::fprintf(
            out, "%s\n",
            qUtf8Printable(
                QCoreApplication::translate("CommandLine", "ビデオのない録画に付けた黒い静止画: %1").arg(files)));
    if (const QString files = heldFiles(Held::EncoderLimit); !files.isEmpty())
        std::fprintf(
            out, "%s\n",
            qUtf8Printable(QCoreApplication::translate("CommandLine", "エンコーダーの上限 %1 kbit/s で抑えた録画: %2")
                               .arg(EncoderMaxVideoKbps(request))
                               .arg(files)));
    // The one hold that raises a rate: these recordings get more than their share would have given
    // them.
    if (const QString files = heldFiles(Held::Floor); !files.isEmpty())
        std::fprintf(
            out, "%s\n",
            qUtf8Printable(QCoreApplication::translate("CommandLine", "最低の画質 %1 ビット/画素まで上げた録画: %2")
                               .arg(FloorBitsPerPixel)
                               .arg(files)));
}

// Prints one JSON object a line: the recordings first, then each disc if the set is split, and
// last the set as a whole. A reader can take them line by line and find the totals in the last
// one.
void PrintPlanJson(FILE *out, const SetPlan &set, const std::optional<Medium> &medium)
{
    const PlanRequest &request = set.Request();
    const auto optionalInt = [](const std::optional<int> &value) {
        return value ? QString::number(*value) : QStringLiteral("null");
    };
    ForEachRecording(set,
                     [&](qsizetype disc, const PlanRequest &discRequest, qsizetype i, const PlannedEncode &encode) {
                         // As in the table, the figures are those of the encode; the format is
                         // looked up with the source as it is in the request.
                         const PlanSource source = AsEncoded(discRequest, discRequest.sources[i]);
                         const auto format = BlurayFormatOf(discRequest, discRequest.sources[i]);
                         // Null where nothing held the rate, which becomes a JSON null below.
                         const char *held = HeldName(encode.held);
                         QList<std::pair<const char *, QString>> fields{
                             {"file", JsonString(source.file)},
                             {"duration_s", JsonNumber(source.seconds)},
                             {"width", optionalInt(source.width)},
                             {"height", optionalInt(source.height)},
                             {"fps", JsonNumber(source.frameRate)},
                             {"format", format ? JsonString(format->Name()) : QStringLiteral("null")},
                             {"video_kbps", JsonNumber(encode.videoKbps)},
                             {"audio_kbps", JsonNumber(encode.audioKbps)},
                             {"bits_per_pixel", JsonNumber(encode.bitsPerPixel)},
                             {"size_mb", JsonNumber(encode.bytes / BytesPerMByte)},
                             {"held", held ? JsonString(QLatin1String(held)) : QStringLiteral("null")}};
                         // Only a split set has this key, so its absence means a single room and
                         // not an unknown disc.
                         if (set.split)
                             fields.append({"disc", QString::number(disc)});
                         std::fprintf(out, "%s\n", qUtf8Printable(JsonObject(fields)));
                     });
    // Shared by the disc lines and the line for the set, so both use the same keys. Takes bytes
    // and subtracts before converting, which keeps the free space exact to the byte until then.
    const auto sizes = [](double total, double capacity) -> QList<std::pair<const char *, QString>> {
        return {{"total_mb", JsonNumber(total / BytesPerMByte)},
                {"medium_mb", JsonNumber(capacity / BytesPerMByte)},
                {"free_mb", JsonNumber((capacity - total) / BytesPerMByte)}};
    };
    if (set.split) {
        for (qsizetype d = 0; d < set.discs.size(); ++d) {
            const Plan &plan = set.discs[d].plan;
            std::fprintf(
                out, "%s\n",
                qUtf8Printable(JsonObject(QList<std::pair<const char *, QString>>{{"disc", QString::number(d + 1)}} +
                                          sizes(plan.totalBytes, plan.capacityBytes))));
        }
    }
    const QString null = QStringLiteral("null");
    QList<std::pair<const char *, QString>> whole = sizes(set.TotalBytes(), set.CapacityBytes());
    // The medium is null where the room is not a disc, and the video format is null where the
    // request carries no limits; the keys are there in either case.
    whole << std::pair{"medium", medium ? JsonString(QLatin1String(FactsOf(*medium).name)) : null}
          << std::pair{"video_format", request.limits ? JsonString(QLatin1String(request.limits->caption)) : null}
          << std::pair{"container", JsonString(ContainerName(request.container))}
          << std::pair{"tv_system",
                       request.tvSystem ? JsonString(QLatin1String(FactsOf(*request.tvSystem).name)) : null}
          << std::pair{"same", JsonString(SameName(request.same))}
          << std::pair{"margin_percent", JsonNumber(request.marginPercent)};
    if (set.split)
        whole << std::pair{"discs", QString::number(set.discs.size())}
              << std::pair{"least_bpp", JsonNumber(set.leastBpp)};
    std::fprintf(out, "%s\n", qUtf8Printable(JsonObject(whole)));
}

// The writer of the disc image the plan fills; a usage error where it fills no disc or one whose image cannot be made.
std::unique_ptr<DiscImageWriter> ImageWriterFor(const PlanRoom &room, const QString &path, const QStringList &files)
{
    // Without a medium there is neither a layout nor a disc size to make an image for.
    if (!room.medium)
        throw UsageError(
            QCoreApplication::translate("CommandLine", "--image はディスクの --medium と一緒に使います。"));
    // The layout depends on the limits as well as on the medium: a Blu-ray planned as a video disc
    // has none and is refused, while one of data files, planned with --container, can be written.
    const std::optional<ImageLayout> layout = ImageLayoutOf(room.medium, room.limits);
    if (!layout)
        throw UsageError(QCoreApplication::translate(
            "CommandLine", "Blu-ray のディスクイメージは作れません（BDMV を作る Debian のツールがありません）。"
                           "データの BD には --container を付けます。"));
    return std::make_unique<DiscImageWriter>(*layout, path, FactsOf(*room.medium).discBytes, files);
}

// The set planned as the choices ask: on its one room, or onto discs of it.
SetPlan PlanOf(const FitChoices &choices, const PlanRequest &request)
{
    SetPlan set;
    set.split = choices.split;
    if (!choices.split) {
        // The single room is wrapped as a set of one, so that the printing and encoding code need
        // not treat it apart.
        set.discs << DiscPlan{0, request, FitPlan(request)};
        return set;
    }
    // The default is resolved here and kept in the set, so that the output names the value really
    // used even when the option was not given.
    set.leastBpp = choices.leastBpp.value_or(DefaultLeastBitsPerPixel(request));
    const PlanTarget &target = choices.target;
    // The capacity is passed as a function because the room depends on how many files share a
    // disc; the splitter can ask for each number it tries. The function refers to choices.target,
    // which outlives this call.
    set.discs = SplitOntoDiscs(
        {request, [&](qsizetype files) { return RoomOf(target, files).capacityBytes; }, choices.discs, set.leastBpp});
    return set;
}

// The whole of --fit in order: check the options, read the recordings, build the request, plan it,
// prepare the image writers, print the plan, write the script, then encode disc by disc. What can
// fail early is done early, so that no encode starts before the plan and the image paths are
// settled. Errors leave as exceptions for PrintFitPlan; only the encodes hand back a status of
// their own.
int RunFit(const FitArguments &arguments)
{
    const FitChoices choices = ChoicesOf(arguments);
    // a folder that is not there is said before the files are read
    if (std::holds_alternative<PlanTarget::Folder>(choices.target.room))
        RoomOf(choices.target, 0);
    const QList<Recording> recordings = ReadRecordings(arguments.files);

    PlanRequest request;
    // Relies on ReadRecordings returning one recording for each file in the order given, as the
    // name comes from one list and the data from the other.
    for (qsizetype i = 0; i < recordings.size(); ++i)
        request.sources << SourceOf(arguments.files[i], recordings[i], choices.audioKbps.has_value());
    const QStringList withoutPicture = FilesWithoutPicture(request.sources);
    // Without --same the set is planned by quality, unless even one picture's size or frame rate
    // is unknown; then the rates are made equal instead.
    request.same = choices.same.value_or(withoutPicture.isEmpty() ? SameBy::Quality : SameBy::Rate);
    // Only an explicit --same quality can get here, since the default above has already avoided
    // this case.
    if (request.same == SameBy::Quality && !withoutPicture.isEmpty())
        throw UsageError(
            QCoreApplication::translate("CommandLine",
                                        "--same quality には画面サイズとフレームレートが要ります。分からない録画: %1")
                .arg(withoutPicture.join(QStringLiteral(", "))));
    request.audioKbps = choices.audioKbps;
    request.marginPercent = choices.marginPercent;
    // Worked out after the sources are in, as the room depends on their number, and applied before
    // planning, because PlanOf copies the request into the set.
    const PlanRoom room = RoomOf(choices.target, request.sources.size());
    room.ApplyTo(request);
    const SetPlan set = PlanOf(choices, request);
    // each image's path and tool said before anything is encoded: one image a disc
    std::vector<std::unique_ptr<DiscImageWriter>> images;
    // The condition also tests for --image, so without it the list stays empty. Otherwise
    // images[d] belongs to set.discs[d], which the encode loop below counts on.
    for (qsizetype d = 0; arguments.image && d < set.discs.size(); ++d)
        images.push_back(ImageWriterFor(
            room, set.split ? DiscImagePath(*arguments.image, d + 1, set.discs.size()) : *arguments.image,
            arguments.files));
    // With the script on standard output, the plan goes to standard error.
    const bool scriptToStdout = arguments.script == QStringLiteral("-");
    FILE *const planOut = scriptToStdout ? stderr : stdout;
    if (arguments.json)
        PrintPlanJson(planOut, set, room.medium);
    else
        PrintPlanTable(planOut, set, room);
    // Sends the plan out before the script or the encodes write anything, so that the order holds
    // even where the output is buffered.
    std::fflush(planOut);
    if (arguments.script) {
        // A split set needs the script that covers all its discs; otherwise the first and only
        // disc is the whole plan.
        const QString script =
            set.split ? DiscsEncodeScript(set.discs) : EncodeScript(set.Request(), set.discs.constFirst().plan);
        if (scriptToStdout) {
            const QByteArray bytes = script.toUtf8();
            // The flush is part of the check: a small script may sit in the buffer, and a full
            // disk or closed pipe then shows only when it is written out.
            if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
                std::fflush(stdout) != 0)
                throw rtl::Exception(QCoreApplication::translate("CommandLine", "スクリプトを書けません：%1")
                                         .arg(rtl::ErrorText(errno)));
        } else {
            WriteEncodeScript(*arguments.script, script, arguments.files);
        }
    }
    const qsizetype count = set.discs.size();
    // The discs are done one after another, and the first that does not return 0 ends the command
    // with its status; later discs are not started.
    for (qsizetype d = 0; d < count; ++d) {
        DiscImageWriter *const discImage = images.empty() ? nullptr : images[d].get();
        QString folder;
        // A folder given with --encode is used first, with a subfolder for each disc of a split
        // set. With only --image the encodes go into a folder derived from the image's path. With
        // neither there is nothing to encode, and the command ends after the plan and the script.
        if (arguments.encode)
            folder = set.split ? QDir(*arguments.encode).filePath(DiscFolderName(d + 1, count)) : *arguments.encode;
        else if (discImage)
            folder = ImageEncodeFolder(discImage->Path());
        else
            return 0;
        // The disc number is passed only for a split set, 0 otherwise. The last argument lets the
        // folder be removed only where it was derived from the image's path; one the user named
        // with --encode is kept.
        const int status = RunEncodeCommand(set.discs[d].request, folder, arguments.json, set.split ? d + 1 : 0,
                                            discImage, discImage && !arguments.encode);
        if (status != 0)
            return status;
    }
    return 0;
}

} // namespace

int PrintFitPlan(const FitArguments &arguments)
{
    try {
        // UsageError derives from rtl::Exception, so its handler has to stand first: it passes on
        // to the caller, which adds the usage hint, and would otherwise be caught below and end as
        // status 2.
        return RunFit(arguments);
    } catch (const UsageError &) {
        throw;
    } catch (const rtl::Exception &error) {
        PrintError(error.message());
        return 2;
    }
}
