// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "EncodeScript.h"

#include "Exception.h"
#include "FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// What the recordings are encoded for.
enum class Target { DvdVideo, Bluray, Files };

Target TargetOf(const PlanRequest &request)
{
    if (request.limits && request.container == Container::Ps)
        return Target::DvdVideo;
    if (request.limits && request.container == Container::M2ts)
        return Target::Bluray;
    return Target::Files;
}

// ffmpeg's muxer for the container and the options it takes there.
QStringList MuxerOptions(Container container)
{
    const ContainerFacts &facts = FactsOf(container);
    QStringList options{u"-f"_s, QString::fromLatin1(facts.muxer)};
    for (const char *option : facts.muxerOptions)
        options << QString::fromLatin1(option);
    return options;
}

// The text as one shell word that the shell takes literally: in single quotes, each ' as '\''.
QString ShellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// An option as a shell word: as it is where the shell would take it so, quoted otherwise ("0:a:0?").
QString ShellWord(const QString &option)
{
    const bool plain = !option.isEmpty() && std::ranges::all_of(option, [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("-_.,:=+/").contains(c);
    });
    return plain ? option : ShellQuoted(option);
}

QStringList ShellWords(const QStringList &options)
{
    QStringList words;
    for (const QString &option : options)
        words << ShellWord(option);
    return words;
}

QString FolderOf(const QFileInfo &file)
{
    const QFileInfo folder(file.absolutePath());
    const QString canonical = folder.canonicalFilePath();
    return canonical.isEmpty() ? folder.absoluteFilePath() : canonical;
}

// Each source's file name with the new extension, for the folder the script runs in, which is taken to be the current
// one. A name an earlier output took, or that a source has there, gets " (2)", " (3)", ... before its extension.
// Names are compared without regard to case, as the FAT and exFAT of a USB stick compare them.
QStringList OutputNames(const QList<PlanSource> &sources, const QString &extension)
{
    const QString here = FolderOf(QFileInfo(QDir::current(), QStringLiteral("x")));
    QSet<QString> taken;
    for (const PlanSource &source : sources) {
        const QFileInfo file(source.file);
        if (FolderOf(file) == here)
            taken.insert(file.fileName().toCaseFolded());
    }
    QStringList names;
    for (const PlanSource &source : sources) {
        const QString fileName = QFileInfo(source.file).fileName();
        QString name = rtl::ChangeFileExt(fileName, QLatin1Char('.') + extension);
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
            name = rtl::ChangeFileExt(fileName, QStringLiteral(" (%1).%2").arg(n).arg(extension));
        taken.insert(name.toCaseFolded());
        names << name;
    }
    return names;
}

enum class AudioCodec { Aac, Ac3 };

// The rates AC-3 can be encoded at, in kbit/s.
constexpr std::array Ac3Kbps{32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 448, 512, 576, 640};
// DVD-Video takes AC-3 up to 448 kbit/s.
constexpr double DvdAc3MaxKbps = 448;

// The audio streams an encode keeps and the rate of each.
struct AudioEncode {
    AudioCodec codec;
    int streams = 0; // the source's first ones; none is no audio
    qint64 bitsPerSecond = 0;

    double TotalKbps() const { return static_cast<double>(streams * bitsPerSecond) / 1000; }
};

// The recording's planned audio rate split evenly over its streams. The plan's total is an upper bound the files were
// fitted to, so a rate is never rounded up: AC-3 takes only the rates of its table, so each share is rounded down to
// one of them, and where a share is below the least of them, fewer streams are kept.
AudioEncode AudioEncodeOf(AudioCodec codec, double kbps, int streams, double maxKbpsEach)
{
    if (kbps <= 0 || streams <= 0)
        return {codec};
    if (codec == AudioCodec::Aac)
        return {codec, streams, static_cast<qint64>(std::floor(kbps * 1000 / streams))};
    for (; streams > 0; --streams) {
        const double share = std::min(kbps / streams, maxKbpsEach);
        const auto fits =
            std::ranges::find_if(Ac3Kbps.rbegin(), Ac3Kbps.rend(), [&](int rate) { return rate <= share; });
        if (fits != Ac3Kbps.rend())
            return {codec, streams, *fits * qint64{1000}};
    }
    return {codec};
}

AudioEncode AudioEncodeFor(Target target, Container container, const PlanSource &source, const PlannedEncode &encode)
{
    const bool ac3 = target != Target::Files || container == Container::Ps; // a program stream takes no AAC
    const double maxEach = target == Target::DvdVideo ? DvdAc3MaxKbps : Ac3Kbps.back();
    return AudioEncodeOf(ac3 ? AudioCodec::Ac3 : AudioCodec::Aac, encode.audioKbps, source.audioStreams, maxEach);
}

QStringList AudioOptions(const AudioEncode &audio)
{
    if (audio.streams == 0)
        return {u"-an"_s};
    QStringList options;
    for (int i = 0; i < audio.streams; ++i)
        options << u"-map"_s << QStringLiteral("0:a:%1?").arg(i);
    if (audio.codec == AudioCodec::Aac)
        options << u"-c:a"_s << u"aac"_s;
    else
        options << u"-c:a"_s << u"ac3"_s << u"-ar"_s << u"48000"_s;
    return options << u"-b:a"_s << QString::number(audio.bitsPerSecond);
}

QString Bits(double kbps)
{
    return QString::number(static_cast<qint64>(std::floor(kbps * 1000)));
}

bool IsPal(const PlanSource &source)
{
    const double fps = source.frameRate.value_or(DefaultFrameRate);
    return std::abs(fps - 25) < 0.01 || std::abs(fps - 50) < 0.01;
}

// A video disc's players take the video at no more than the disc's largest video rate, nor more than what its
// largest total leaves beside the audio.
QString MaxVideoBits(const VideoDiscFormat &disc, const AudioEncode &audio)
{
    return Bits(std::min(disc.maxVideoKbps, disc.maxTotalKbps - audio.TotalKbps()));
}

QStringList VideoOptions(Target target, const PlanRequest &request, const PlanSource &source,
                         const PlannedEncode &encode, const AudioEncode &audio)
{
    const QStringList map{u"-map"_s, u"0:v:0"_s};
    if (target == Target::DvdVideo) {
        // -target sets the DVD's picture size, frame rate, VBV buffer, mux rate and 2048-byte packs, and -f dvd;
        // what follows it overrides its rates.
        return map + QStringList{u"-target"_s,  IsPal(source) ? u"pal-dvd"_s : u"ntsc-dvd"_s,
                                 u"-b:v"_s,     Bits(encode.videoKbps),
                                 u"-maxrate"_s, MaxVideoBits(*request.limits, audio)};
    }
    const QStringList x264{u"-c:v"_s,     u"libx264"_s, u"-preset"_s, u"medium"_s,
                           u"-pix_fmt"_s, u"yuv420p"_s, u"-b:v"_s,    Bits(encode.videoKbps)};
    if (target == Target::Files)
        return map + x264;
    // x264's bluray-compat leaves the GOP (a second at most) and the slices (4 at level 4.1) to us.
    const int gop = static_cast<int>(std::lround(source.frameRate.value_or(DefaultFrameRate)));
    return map + x264 + QStringList{u"-profile:v"_s,   u"high"_s,
                                    u"-level"_s,       u"4.1"_s,
                                    u"-maxrate"_s,     MaxVideoBits(*request.limits, audio),
                                    u"-bufsize"_s,     u"30000k"_s,
                                    u"-g"_s,           QString::number(gop),
                                    u"-bf"_s,          u"3"_s,
                                    u"-slices"_s,      u"4"_s,
                                    u"-x264-params"_s, u"bluray-compat=1"_s};
}

// The frames the encoder gets: as the output's muxer would choose them itself, spelled out so that the first pass,
// into the null muxer, sees the very frames the second encodes. A disc's video has a constant frame rate.
QString FpsMode(Target target, Container container)
{
    const bool constant = target != Target::Files || container == Container::Ps || container == Container::Mp4;
    return QLatin1String(constant ? "cfr" : "vfr");
}

// Says which recording this is and claims its output, which the encode then overwrites; false where the output is
// there already, which is kept as it is. The first ffmpeg run that fails stops the script; on the way out it removes
// the output it was writing and the passes' logs.
const char *const Prologue = R"(set -eu

passes=$(mktemp -d)
writing=
trap 'rm -rf "$passes"; [ -z "$writing" ] || rm -f -- "$writing"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# begin K N SOURCE OUTPUT
begin() {
    printf '%s/%s: %s\n' "$1" "$2" "$3" >&2
    if [ -e "$4" ] || [ -h "$4" ] || ! (set -C && : >"$4") 2>/dev/null; then
        printf '%s: %s\n' "$4" %1 >&2
        return 1
    fi
    writing=$4
}
)";

QString Megabytes(double bytes)
{
    return QString::number(bytes / 1e6, 'f', 1);
}

// One line of the script: its words, already shell words.
QString Line(const QStringList &words)
{
    return QStringLiteral("    ") + words.join(QLatin1Char(' ')) + QLatin1Char('\n');
}

QString RecordingPart(int k, const PlanRequest &request, const PlannedEncode &encode, const QString &output)
{
    const QString number = QString::number(k);
    const QString count = QString::number(request.sources.size());
    const PlanSource &source = request.sources[k - 1];
    const Target target = TargetOf(request);
    const AudioEncode audio = AudioEncodeFor(target, request.container, source, encode);
    const bool video = source.hasVideo;
    const QString outputWord = ShellQuoted(QStringLiteral("./") + output);

    const QString input = ShellQuoted(QFileInfo(source.file).absoluteFilePath());
    QStringList ffmpeg{u"ffmpeg"_s, u"-hide_banner"_s, u"-nostdin"_s, u"-i"_s, input};
    if (video)
        ffmpeg << ShellWords(VideoOptions(target, request, source, encode, audio));
    ffmpeg << ShellWords(AudioOptions(audio));
    if (video)
        ffmpeg << u"-fps_mode"_s << FpsMode(target, request.container);
    // Both passes take the same streams, the audio too: which frames ffmpeg encodes at the start depends on the
    // streams of the output, and a second pass with more frames than the first leaves x264 at a constant quantizer.
    const QStringList passLog{u"-passlogfile"_s, QStringLiteral("\"$passes/%1\"").arg(k)};
    QStringList into;
    if (target != Target::DvdVideo)
        into << ShellWords(MuxerOptions(request.container));
    into << u"-y"_s << outputWord;

    const QString plan =
        QCoreApplication::translate("EncodeScript", "%1/%2: ビデオ %3 kbit/s、音声 %4 kbit/s、予測 %5 MB")
            .arg(number, count, QString::number(std::floor(encode.videoKbps)), QString::number(audio.TotalKbps()),
                 Megabytes(encode.bytes));
    QString part =
        QStringLiteral("\n# ") + plan + QLatin1Char('\n') +
        QStringList{u"if begin"_s, number, count, ShellQuoted(source.file), outputWord + u"; then\n"_s}.join(u' ');
    if (video) {
        part += Line(ffmpeg + QStringList{u"-pass"_s, u"1"_s} + passLog + QStringList{u"-f"_s, u"null"_s, u"-"_s});
        part += Line(ffmpeg + QStringList{u"-pass"_s, u"2"_s} + passLog + into);
    } else {
        part += Line(ffmpeg + into);
    }
    return part + QStringLiteral("    writing=\nfi\n");
}

} // namespace

QString EncodeScript(const PlanRequest &request, const Plan &plan)
{
    const QString about = QCoreApplication::translate(
        "EncodeScript", "Quorvane の計画どおり、録画 %1 本を ffmpeg で計画のレートにエンコードし、"
                        "このスクリプトを実行したフォルダーに書き出します。");
    const QString howItRuns = QCoreApplication::translate(
        "EncodeScript",
        "出力がすでにある録画は飛ばします。ffmpeg が失敗したらそこで止まり、書きかけの出力を消します。");
    const QString skipped =
        QCoreApplication::translate("EncodeScript", "すでにあるので、上書きせずにこの録画を飛ばします");
    QString script = QStringLiteral("#!/bin/sh\n# ") + about.arg(request.sources.size()) + QStringLiteral("\n# ") +
                     howItRuns + QLatin1Char('\n') + QString::fromLatin1(Prologue).arg(ShellQuoted(skipped));
    const QStringList outputs = OutputNames(request.sources, QString::fromLatin1(FactsOf(request.container).extension));
    for (int k = 1; k <= request.sources.size(); ++k)
        script += RecordingPart(k, request, plan.encodes[k - 1], outputs[k - 1]);
    return script;
}

void WriteEncodeScript(const QString &path, const QString &script)
{
    QSaveFile file(path);
    const QByteArray bytes = script.toUtf8();
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::ExeOther) &&
                         file.commit();
    if (!written)
        throw rtl::Exception(QCoreApplication::translate("EncodeScript", "スクリプト %1 を書けません：%2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
}
