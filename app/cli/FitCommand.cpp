// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// --fit: the recordings' rates planned for a disc, a capacity or a folder's free space.
#include "CommandLine.h"

#include "Calculation.h"
#include "DiscImageWriter.h"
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
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace {

// A number an option gives, finite; a usage error naming the option where it is none.
double OptionNumber(const char *option, const QString &text)
{
    long double value = 0;
    try {
        value = rtl::TextToNumber(text, rtl::NumberSeparators{});
    } catch (const rtl::Exception &error) {
        throw UsageError(QStringLiteral("%1: %2").arg(QLatin1String(option), error.message()));
    }
    if (!std::isfinite(double(value)))
        throw UsageError(
            QCoreApplication::translate("CommandLine", "%1 の値が大き過ぎます: %2").arg(QLatin1String(option), text));
    return double(value);
}

// What --fit's options ask, checked before any file is read.
struct FitChoices {
    PlanTarget target;
    std::optional<SameBy> same;
    std::optional<double> audioKbps;
    double marginPercent = PlanRequest{}.marginPercent;
};

FitChoices ChoicesOf(const FitArguments &arguments)
{
    FitChoices choices;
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
        choices.target.container = ContainerNamed(*arguments.container);
        if (!choices.target.container || !IsFileContainer(*choices.target.container)) {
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
        if (!choices.target.IsDvdVideo())
            throw UsageError(QCoreApplication::translate("CommandLine", "--tv は DVD-Video の計画（--medium dvd か "
                                                                        "dvd-dl、--container なし）で使います"));
    }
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
        if (*choices.audioKbps < 0)
            throw UsageError(QCoreApplication::translate("CommandLine", "--audio には 0 以上の数を指定します: %1")
                                 .arg(*arguments.audio));
    }
    if (arguments.margin) {
        choices.marginPercent = OptionNumber("--margin", *arguments.margin);
        if (!(choices.marginPercent >= 0 && choices.marginPercent < 50))
            throw UsageError(
                QCoreApplication::translate("CommandLine", "--margin には 0 以上 50 未満の数を指定します: %1")
                    .arg(*arguments.margin));
    }
    return choices;
}

// A recording as the plan takes it. An unknown audio rate with no rate for all is a usage error, which --audio mends.
PlanSource SourceOf(const QString &file, const Recording &recording, bool audioForAll)
{
    if (UnplannableBy(recording, audioForAll) == Unplannable::AudioRate)
        throw UsageError(
            QCoreApplication::translate("CommandLine", "%1: 音声ビットレートが分かりません。--audio で指定します")
                .arg(file));
    return PlannableSource(file, recording, audioForAll);
}

QStringList FilesWithoutPicture(const QList<PlanSource> &sources)
{
    QStringList files;
    for (const PlanSource &source : sources) {
        if (source.hasVideo && !source.PixelsPerSecond())
            files << source.file;
    }
    return files;
}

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

void PrintPlanTable(FILE *out, const PlanRequest &request, const Plan &plan, const PlanRoom &room)
{
    QList<QStringList> rows{
        {QCoreApplication::translate("CommandLine", "ファイル"), QCoreApplication::translate("CommandLine", "録画時間"),
         QCoreApplication::translate("CommandLine", "画面サイズ"), QCoreApplication::translate("CommandLine", "fps"),
         QCoreApplication::translate("CommandLine", "ビデオ kbit/s"),
         QCoreApplication::translate("CommandLine", "音声 kbit/s"),
         QCoreApplication::translate("CommandLine", "ビット/画素"),
         QCoreApplication::translate("CommandLine", "サイズ MB")}};
    // a Blu-ray's recordings each in a format of its own, whose picture the plan gives its rate
    const bool formats = std::ranges::any_of(
        request.sources, [&](const PlanSource &source) { return BlurayFormatOf(request, source).has_value(); });
    if (formats)
        rows[0].insert(2, QCoreApplication::translate("CommandLine", "形式"));
    const QString none = QStringLiteral("-");
    for (qsizetype i = 0; i < plan.encodes.size(); ++i) {
        const PlanSource source = AsEncoded(request, request.sources[i]);
        const PlannedEncode &encode = plan.encodes[i];
        const bool picture = source.width && source.height;
        rows << QStringList{Printable(source.file),
                            DurationText(std::round(source.seconds)),
                            picture ? QStringLiteral("%1x%2").arg(*source.width).arg(*source.height) : none,
                            source.frameRate ? QString::number(*source.frameRate, 'g', 6) : none,
                            source.hasVideo ? QString::number(encode.videoKbps, 'f', 0) : none,
                            QString::number(encode.audioKbps, 'f', 0),
                            encode.bitsPerPixel ? QString::number(*encode.bitsPerPixel, 'f', 3) : none,
                            MBytesNumber(encode.bytes)};
        if (formats) {
            const auto format = BlurayFormatOf(request, request.sources[i]);
            rows.last().insert(2, format ? format->Name() : none);
        }
    }
    QList<bool> right{false, true, true, true, true, true, true, true};
    if (formats)
        right.insert(2, false);
    std::fprintf(out, "%s\n", qUtf8Printable(TableText(rows, right)));

    const QString mb = QStringLiteral("%1 MB");
    QList<QStringList> summary{
        {QCoreApplication::translate("CommandLine", "合計"), mb.arg(MBytesNumber(plan.totalBytes))},
        {QCoreApplication::translate("CommandLine", "記憶容量"),
         room.description.isEmpty() ? mb.arg(MBytesNumber(plan.capacityBytes))
                                    : QCoreApplication::translate("CommandLine", "%1 MB（%2）")
                                          .arg(MBytesNumber(plan.capacityBytes), room.description)},
        {QCoreApplication::translate("CommandLine", "空き"),
         QCoreApplication::translate("CommandLine", "%1 MB（余裕 %2 %）")
             .arg(MBytesNumber(plan.FreeBytes()))
             .arg(request.marginPercent)},
        {QCoreApplication::translate("CommandLine", "コンテナ"), ContainerCaption(request.container)},
        {QCoreApplication::translate("CommandLine", "揃えたもの"),
         request.same == SameBy::Quality ? QCoreApplication::translate("CommandLine", "画質（ビット/画素）")
                                         : QCoreApplication::translate("CommandLine", "ビデオビットレート")}};
    if (request.tvSystem)
        summary << QStringList{QCoreApplication::translate("CommandLine", "テレビ方式"),
                               QString::fromLatin1(FactsOf(*request.tvSystem).caption)};
    std::fprintf(out, "%s", qUtf8Printable(TableText(summary, {false, false})));

    const auto heldFiles = [&](Held held) {
        QStringList files;
        for (qsizetype i = 0; i < plan.encodes.size(); ++i) {
            if (plan.encodes[i].held == held)
                files << Printable(request.sources[i].file);
        }
        return files.join(QStringLiteral(", "));
    };
    if (const QString files = heldFiles(Held::VideoLimit); !files.isEmpty())
        std::fprintf(
            out, "%s\n",
            qUtf8Printable(QCoreApplication::translate("CommandLine", "%1 のビデオの上限 %2 kbit/s で抑えた録画: %3")
                               .arg(QString::fromLatin1(request.limits->caption))
                               .arg(request.limits->maxVideoKbps)
                               .arg(files)));
    if (const QString files = heldFiles(Held::TotalLimit); !files.isEmpty())
        std::fprintf(out, "%s\n",
                     qUtf8Printable(QCoreApplication::translate("CommandLine",
                                                                "%1 のビデオと音声の上限 %2 kbit/s で抑えた録画: %3")
                                        .arg(QString::fromLatin1(request.limits->caption))
                                        .arg(request.limits->maxTotalKbps)
                                        .arg(files)));
    if (const QString files = heldFiles(Held::Source); !files.isEmpty())
        std::fprintf(
            out, "%s\n",
            qUtf8Printable(
                QCoreApplication::translate("CommandLine", "元のビデオビットレートで抑えた録画: %1").arg(files)));
    if (const QString files = heldFiles(Held::EncoderLimit); !files.isEmpty())
        std::fprintf(
            out, "%s\n",
            qUtf8Printable(QCoreApplication::translate("CommandLine", "エンコーダーの上限 %1 kbit/s で抑えた録画: %2")
                               .arg(EncoderMaxVideoKbps(request))
                               .arg(files)));
    if (const QString files = heldFiles(Held::Floor); !files.isEmpty())
        std::fprintf(
            out, "%s\n",
            qUtf8Printable(QCoreApplication::translate("CommandLine", "最低の画質 %1 ビット/画素まで上げた録画: %2")
                               .arg(FloorBitsPerPixel)
                               .arg(files)));
}

void PrintPlanJson(FILE *out, const PlanRequest &request, const Plan &plan, const std::optional<Medium> &medium)
{
    const auto optionalInt = [](const std::optional<int> &value) {
        return value ? QString::number(*value) : QStringLiteral("null");
    };
    for (qsizetype i = 0; i < plan.encodes.size(); ++i) {
        const PlanSource source = AsEncoded(request, request.sources[i]);
        const PlannedEncode &encode = plan.encodes[i];
        const char *held = HeldName(encode.held);
        const auto format = BlurayFormatOf(request, request.sources[i]);
        std::fprintf(
            out, "%s\n",
            qUtf8Printable(JsonObject({{"file", JsonString(source.file)},
                                       {"duration_s", JsonNumber(source.seconds)},
                                       {"width", optionalInt(source.width)},
                                       {"height", optionalInt(source.height)},
                                       {"fps", JsonNumber(source.frameRate)},
                                       {"format", format ? JsonString(format->Name()) : QStringLiteral("null")},
                                       {"video_kbps", JsonNumber(encode.videoKbps)},
                                       {"audio_kbps", JsonNumber(encode.audioKbps)},
                                       {"bits_per_pixel", JsonNumber(encode.bitsPerPixel)},
                                       {"size_mb", JsonNumber(encode.bytes / BytesPerMByte)},
                                       {"held", held ? JsonString(QLatin1String(held)) : QStringLiteral("null")}})));
    }
    const QString null = QStringLiteral("null");
    std::fprintf(
        out, "%s\n",
        qUtf8Printable(JsonObject(
            {{"total_mb", JsonNumber(plan.totalBytes / BytesPerMByte)},
             {"medium_mb", JsonNumber(plan.capacityBytes / BytesPerMByte)},
             {"free_mb", JsonNumber(plan.FreeBytes() / BytesPerMByte)},
             {"medium", medium ? JsonString(QLatin1String(FactsOf(*medium).name)) : null},
             {"video_format", request.limits ? JsonString(QLatin1String(request.limits->caption)) : null},
             {"container", JsonString(ContainerName(request.container))},
             {"tv_system", request.tvSystem ? JsonString(QLatin1String(FactsOf(*request.tvSystem).name)) : null},
             {"same", JsonString(SameName(request.same))},
             {"margin_percent", JsonNumber(request.marginPercent)}})));
}

// The writer of the disc image the plan fills; a usage error where it fills no disc or one whose image cannot be made.
std::unique_ptr<DiscImageWriter> ImageWriterFor(const PlanRoom &room, const QString &path, const QStringList &files)
{
    if (!room.medium)
        throw UsageError(
            QCoreApplication::translate("CommandLine", "--image はディスクの --medium と一緒に使います。"));
    const std::optional<ImageLayout> layout = ImageLayoutOf(room.medium, room.limits);
    if (!layout)
        throw UsageError(QCoreApplication::translate(
            "CommandLine", "Blu-ray のディスクイメージは作れません（BDMV を作る Debian のツールがありません）。"
                           "データの BD には --container を付けます。"));
    return std::make_unique<DiscImageWriter>(*layout, path, FactsOf(*room.medium).discBytes, files);
}

int RunFit(const FitArguments &arguments)
{
    const FitChoices choices = ChoicesOf(arguments);
    // a folder that is not there is said before the files are read
    if (std::holds_alternative<PlanTarget::Folder>(choices.target.room))
        RoomOf(choices.target, 0);
    const QList<Recording> recordings = ReadRecordings(arguments.files);

    PlanRequest request;
    for (qsizetype i = 0; i < recordings.size(); ++i)
        request.sources << SourceOf(arguments.files[i], recordings[i], choices.audioKbps.has_value());
    const QStringList withoutPicture = FilesWithoutPicture(request.sources);
    request.same = choices.same.value_or(withoutPicture.isEmpty() ? SameBy::Quality : SameBy::Rate);
    if (request.same == SameBy::Quality && !withoutPicture.isEmpty())
        throw UsageError(
            QCoreApplication::translate("CommandLine",
                                        "--same quality には画面サイズとフレームレートが要ります。分からない録画: %1")
                .arg(withoutPicture.join(QStringLiteral(", "))));
    request.audioKbps = choices.audioKbps;
    request.marginPercent = choices.marginPercent;
    const PlanRoom room = RoomOf(choices.target, request.sources.size());
    room.ApplyTo(request);
    // the image's path and tool said before anything is encoded
    std::unique_ptr<DiscImageWriter> image;
    if (arguments.image)
        image = ImageWriterFor(room, *arguments.image, arguments.files);
    const QString folder = arguments.encode ? *arguments.encode : image ? ImageEncodeFolder(image->Path()) : QString();

    const Plan plan = FitPlan(request);
    // With the script on standard output, the plan goes to standard error.
    const bool scriptToStdout = arguments.script == QStringLiteral("-");
    FILE *const planOut = scriptToStdout ? stderr : stdout;
    if (arguments.json)
        PrintPlanJson(planOut, request, plan, room.medium);
    else
        PrintPlanTable(planOut, request, plan, room);
    std::fflush(planOut);
    if (scriptToStdout) {
        const QByteArray script = EncodeScript(request, plan).toUtf8();
        if (std::fwrite(script.constData(), 1, size_t(script.size()), stdout) != size_t(script.size()) ||
            std::fflush(stdout) != 0)
            throw rtl::Exception(
                QCoreApplication::translate("CommandLine", "スクリプトを書けません：%1").arg(rtl::ErrorText(errno)));
    } else if (arguments.script) {
        WriteEncodeScript(*arguments.script, EncodeScript(request, plan), arguments.files);
    }
    if (folder.isEmpty())
        return 0;
    return RunEncodeCommand(request, folder, arguments.json, image.get(), image && !arguments.encode);
}

} // namespace

int PrintFitPlan(const FitArguments &arguments)
{
    try {
        return RunFit(arguments);
    } catch (const UsageError &) {
        throw;
    } catch (const rtl::Exception &error) {
        PrintError(error.message());
        return 2;
    }
}
