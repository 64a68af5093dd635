// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "EncodeSettings.h"

#include "BlurayFormat.h"
#include "DvdVideo.h"
#include "FileNames.h"
#include "Units.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// What the recordings are encoded for.
enum class Target { DvdVideo, Bluray, Files };

Target TargetOf(const PlanRequest &request)
{
    if (IsDvdVideo(request))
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

    double TotalKbps() const { return static_cast<double>(streams * bitsPerSecond) / BitsPerKbit; }
};

// The recording's audio rate split evenly over its streams. The plan's total is an upper bound the files were fitted
// to, so a rate is never rounded up: AC-3 takes only the rates of its table, so each share is rounded down to one of
// them, and where a share is below the least of them, fewer streams are kept.
AudioEncode AudioEncodeOf(AudioCodec codec, double kbps, int streams, double maxKbpsEach)
{
    if (kbps <= 0 || streams <= 0)
        return {codec};
    if (codec == AudioCodec::Aac)
        return {codec, streams, static_cast<qint64>(std::floor(kbps * BitsPerKbit / streams))};
    for (; streams > 0; --streams) {
        const double share = std::min(kbps / streams, maxKbpsEach);
        const auto fits =
            std::ranges::find_if(Ac3Kbps.rbegin(), Ac3Kbps.rend(), [&](int rate) { return rate <= share; });
        if (fits != Ac3Kbps.rend())
            return {codec, streams, *fits * qint64{1000}};
    }
    return {codec};
}

AudioEncode AudioEncodeFor(Target target, Container container, const PlanSource &source, double kbps)
{
    const bool ac3 = target != Target::Files || container == Container::Ps; // a program stream takes no AAC
    const double maxEach = target == Target::DvdVideo ? DvdAc3MaxKbps : Ac3Kbps.back();
    return AudioEncodeOf(ac3 ? AudioCodec::Ac3 : AudioCodec::Aac, kbps, source.audioStreams, maxEach);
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
    return QString::number(static_cast<qint64>(std::floor(kbps * BitsPerKbit)));
}

// A video disc's players take the video at no more than the disc's largest video rate, nor more than what its
// largest total leaves beside the audio.
QString MaxVideoBits(const VideoDiscFormat &disc, const AudioEncode &audio)
{
    return Bits(PeakVideoKbps(disc, audio.TotalKbps()));
}

// The still picture a recording without video gets on a DVD-Video: a second input, black, as long as it.
QStringList StillInput(TvSystem tv, const PlanSource &source)
{
    const TvSystemFacts &facts = FactsOf(tv);
    return {u"-f"_s, u"lavfi"_s, u"-i"_s,
            QStringLiteral("color=c=black:s=%1x%2:r=%3:d=%4")
                .arg(facts.width)
                .arg(facts.height)
                .arg(QLatin1String(facts.ffmpegRate))
                .arg(source.seconds, 0, 'f', 3)};
}

// A number as a filter takes it: enough digits for a picture's aspect.
QString Decimal(double value)
{
    return QString::number(value, 'g', 9);
}

// The filters that bring a picture into a Blu-ray format: scaled into the format's display shape keeping its own
// (bars where it is narrower or wider), the pixels' shape flagged, the frame rate converted; interlaced frames woven
// from two frames of a source at twice the rate, or a progressive frame flagged as two fields of one moment.
QString BlurayFilters(const BlurayFormat &format)
{
    const double aspect = double(format.width) * format.sarNumerator / (double(format.height) * format.sarDenominator);
    const QString w = QString::number(format.width), h = QString::number(format.height), a = Decimal(aspect);
    const QString rate = QStringLiteral("%1/%2").arg(format.rateNumerator).arg(format.rateDenominator);
    QStringList filters;
    if (format.scan == BlurayScan::Fields)
        filters << QStringLiteral("fps=%1/%2").arg(2 * format.rateNumerator).arg(format.rateDenominator);
    filters << QStringLiteral(
                   "scale=w='if(gt(dar,%1),%2,2*trunc(%2*dar/%1/2))':h='if(gt(dar,%1),2*trunc(%3*%1/dar/2),%3)'")
                   .arg(a, w, h)
            << QStringLiteral("pad=%1:%2:(ow-iw)/2:(oh-ih)/2").arg(w, h)
            << QStringLiteral("setsar=%1/%2").arg(format.sarNumerator).arg(format.sarDenominator);
    switch (format.scan) {
    case BlurayScan::Progressive:
        filters << u"fps="_s + rate;
        break;
    case BlurayScan::ProgressiveAsFields:
        filters << u"fps="_s + rate << u"setfield=tff"_s;
        break;
    case BlurayScan::Fields:
        filters << u"interlace=scan=tff:lowpass=complex"_s;
        break;
    }
    return filters.join(u',');
}

// x264 in a Blu-ray format within level 4.1: its buffer (30,000 kbit of the level's 62,500) and the disc's rate as
// VBV, a GOP of a second at most, four slices, the B-pyramid and references bluray-compat allows; interlaced formats
// top field first, coded as fields (from a source of twice the rate) or as progressive frames flagged interlaced.
QStringList BlurayOptions(const BlurayFormat &format, const QString &maxBits)
{
    QString x264 = u"bluray-compat=1"_s;
    if (format.Interlaced())
        x264 += u":tff=1"_s;
    if (format.scan == BlurayScan::ProgressiveAsFields)
        x264 += u":fake-interlaced=1:pic-struct=1"_s;
    QStringList options{u"-vf"_s,          BlurayFilters(format),
                        u"-profile:v"_s,   u"high"_s,
                        u"-level"_s,       u"4.1"_s,
                        u"-maxrate"_s,     maxBits,
                        u"-bufsize"_s,     u"30000k"_s,
                        u"-g"_s,           QString::number(std::lround(format.FrameRate())),
                        u"-bf"_s,          u"3"_s,
                        u"-slices"_s,      u"4"_s,
                        u"-x264-params"_s, x264};
    if (format.scan == BlurayScan::Fields)
        options << u"-flags"_s << u"+ildct+ilme"_s << u"-top"_s << u"1"_s;
    return options;
}

QStringList VideoOptions(Target target, const PlanRequest &request, const PlanSource &source, double videoKbps,
                         const AudioEncode &audio)
{
    if (target == Target::DvdVideo) {
        const TvSystem tv = DiscTvSystem(request);
        const DvdPicture picture = DvdPictureOf(tv, source.displayAspect.value_or(0));
        // -target sets the DVD's picture size, frame rate, GOP (18 frames NTSC, 15 PAL), VBV buffer, mux rate and
        // 2048-byte packs, and -f dvd; what follows it overrides its rates. Its largest rate is maxrate:v, 9000
        // kbit/s, which a plain -maxrate does not override: mpeg2video then refuses any rate above it.
        return QStringList{
            u"-map"_s,       source.still ? u"1:v:0"_s : u"0:v:0"_s,  u"-vf"_s,  DvdPictureFilter(tv, picture),
            u"-target"_s,    QLatin1String(FactsOf(tv).ffmpegTarget), u"-b:v"_s, Bits(videoKbps),
            u"-maxrate:v"_s, MaxVideoBits(*request.limits, audio)};
    }
    const QStringList map{u"-map"_s, u"0:v:0"_s};
    const QStringList x264{u"-c:v"_s,     u"libx264"_s, u"-preset"_s, u"medium"_s,
                           u"-pix_fmt"_s, u"yuv420p"_s, u"-b:v"_s,    Bits(videoKbps)};
    if (target == Target::Files)
        return map + x264;
    return map + x264 + BlurayOptions(*BlurayFormatOf(request, source), MaxVideoBits(*request.limits, audio));
}

// The frames the encoder gets: as the output's muxer would choose them itself, spelled out so that the first pass,
// into the null muxer, sees the very frames the second encodes. A disc's video has a constant frame rate.
QString FpsMode(Target target, Container container)
{
    const bool constant = target != Target::Files || container == Container::Ps || container == Container::Mp4;
    return QLatin1String(constant ? "cfr" : "vfr");
}

QList<EncodeArgument> Words(const QStringList &words)
{
    QList<EncodeArgument> arguments;
    for (const QString &word : words)
        arguments << EncodeArgument{word};
    return arguments;
}

QString FolderOf(const QFileInfo &file)
{
    const QFileInfo folder(file.absolutePath());
    const QString canonical = folder.canonicalFilePath();
    return canonical.isEmpty() ? folder.absoluteFilePath() : canonical;
}

} // namespace

EncoderRates PlannedRates(const PlannedEncode &encode)
{
    return {encode.videoKbps, encode.audioKbps, encode.copy};
}

QStringList EncodeRun::Arguments(const QString &input, const QString &output, const QString &passLog) const
{
    QStringList filled;
    for (const EncodeArgument &argument : arguments) {
        switch (argument.path) {
        case EncodePath::None:
            filled << argument.text;
            break;
        case EncodePath::Input:
            filled << input;
            break;
        case EncodePath::Output:
            filled << output;
            break;
        case EncodePath::PassLog:
            filled << passLog;
            break;
        }
    }
    return filled;
}

RecordingEncode EncodeOf(const PlanRequest &request, const PlanSource &source, const EncoderRates &rates)
{
    const Target target = TargetOf(request);
    const bool video = source.hasVideo && !rates.copy;
    QList<EncodeArgument> input = Words({u"-hide_banner"_s, u"-nostdin"_s, u"-i"_s})
                                  << EncodeArgument{{}, EncodePath::Input};
    if (source.still && target == Target::DvdVideo)
        input << Words(StillInput(DiscTvSystem(request), source));
    // The muxer always named (-target names it where there is video), as an output's name need not say it.
    QList<EncodeArgument> into;
    if (target != Target::DvdVideo || !video)
        into << Words(MuxerOptions(request.container));
    into << EncodeArgument{u"-y"_s} << EncodeArgument{{}, EncodePath::Output};

    if (rates.copy) {
        const int streams = std::max(source.audioStreams, 0);
        const QList<EncodeArgument> copy = Words({u"-map"_s, u"0:v:0?"_s, u"-map"_s, u"0:a?"_s, u"-c"_s, u"copy"_s});
        return {{EncodeRun{EncodePass::Copy, input + copy + into}}, streams > 0 ? source.audioKbps : 0, streams};
    }
    const AudioEncode audio = AudioEncodeFor(target, request.container, source, rates.audioKbps);
    QList<EncodeArgument> streams = input;
    if (video)
        streams << Words(VideoOptions(target, request, source, rates.videoKbps, audio));
    streams << Words(AudioOptions(audio));
    if (video)
        streams << Words({u"-fps_mode"_s, FpsMode(target, request.container)});
    // Both passes take the same streams, the audio too: which frames ffmpeg encodes at the start depends on the
    // streams of the output, and a second pass with more frames than the first leaves x264 at a constant quantizer.
    const auto passLog = [](const QString &pass) {
        return Words({u"-pass"_s, pass, u"-passlogfile"_s}) << EncodeArgument{{}, EncodePath::PassLog};
    };

    RecordingEncode recording{{}, audio.TotalKbps(), audio.streams};
    if (video) {
        recording.runs << EncodeRun{EncodePass::First, streams + passLog(u"1"_s) + Words({u"-f"_s, u"null"_s, u"-"_s})};
        recording.runs << EncodeRun{EncodePass::Second, streams + passLog(u"2"_s) + into};
    } else {
        recording.runs << EncodeRun{EncodePass::Only, streams + into};
    }
    return recording;
}

QStringList OutputNames(const QList<PlanSource> &sources, Container container, const QString &folder,
                        const std::function<bool(qsizetype source, const QString &name)> &taken)
{
    const QString extension = QString::fromLatin1(FactsOf(container).extension);
    const QString here = FolderOf(QFileInfo(QDir(folder), QStringLiteral("x")));
    QSet<QString> named;
    for (const PlanSource &source : sources) {
        const QFileInfo file(source.file);
        if (FolderOf(file) == here)
            named.insert(file.fileName().toCaseFolded());
    }
    QStringList names;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const auto free = [&](const QString &name) {
            return !named.contains(name.toCaseFolded()) && !(taken && taken(i, name));
        };
        const QString fileName = QFileInfo(sources[i].file).fileName();
        QString name = rtl::ChangeFileExt(fileName, QLatin1Char('.') + extension);
        for (int n = 2; !free(name); ++n)
            name = rtl::ChangeFileExt(fileName, QStringLiteral(" (%1).%2").arg(n).arg(extension));
        named.insert(name.toCaseFolded());
        names << name;
    }
    return names;
}
