// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "DvdVideo.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<TvSystemFacts, 2> Table{{
    {TvSystem::Ntsc, "ntsc", "NTSC", 720, 480, 30000.0 / 1001, "30000/1001", "ntsc-dvd"},
    {TvSystem::Pal, "pal", "PAL", 720, 576, 25, "25", "pal-dvd"},
}};

constexpr double StandardAspect = 4.0 / 3, WideAspect = 16.0 / 9;

double AspectValue(DvdAspect aspect)
{
    return aspect == DvdAspect::Standard ? StandardAspect : WideAspect;
}

// Even, as the chroma of 4:2:0 comes in pairs of lines and columns.
int EvenAtMost(int limit, double value)
{
    return std::clamp(2 * static_cast<int>(std::lround(value / 2)), 2, limit);
}

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped().replace(u'\'', u"&apos;"_s);
}

QString ClockText(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

const TvSystemFacts &FactsOf(TvSystem tv)
{
    return *std::ranges::find(Table, tv, &TvSystemFacts::tv);
}

std::optional<TvSystem> TvSystemNamed(const QString &name)
{
    for (const TvSystemFacts &row : Table) {
        if (name == QLatin1String(row.name))
            return row.tv;
    }
    return std::nullopt;
}

QStringList TvSystemNames()
{
    QStringList names;
    for (const TvSystemFacts &row : Table)
        names << QString::fromLatin1(row.name);
    return names;
}

TvSystem DiscTvSystem(const PlanRequest &request)
{
    return request.tvSystem.value_or(DefaultTvSystem(request.sources));
}

TvSystem TvSystemOf(double frameRate)
{
    constexpr double Close = 0.01;
    return std::abs(frameRate - 25) < Close || std::abs(frameRate - 50) < Close ? TvSystem::Pal : TvSystem::Ntsc;
}

TvSystem DefaultTvSystem(const QList<PlanSource> &sources)
{
    qsizetype pal = 0, ntsc = 0;
    for (const PlanSource &source : sources) {
        if (source.hasVideo && source.frameRate)
            ++(TvSystemOf(*source.frameRate) == TvSystem::Pal ? pal : ntsc);
    }
    return pal > ntsc ? TvSystem::Pal : TvSystem::Ntsc;
}

DvdPicture DvdPictureOf(TvSystem tv, double displayAspect)
{
    const TvSystemFacts &facts = FactsOf(tv);
    const double shape = std::isfinite(displayAspect) && displayAspect > 0 ? displayAspect : WideAspect;
    // nearer as a ratio: 3:2 is 4:3's, 1.85:1 16:9's
    const DvdAspect aspect = std::abs(std::log(shape / StandardAspect)) <= std::abs(std::log(shape / WideAspect))
                                 ? DvdAspect::Standard
                                 : DvdAspect::Wide;
    const double frame = AspectValue(aspect);
    if (shape > frame)
        return {aspect, facts.width, EvenAtMost(facts.height, facts.height * frame / shape)};
    return {aspect, EvenAtMost(facts.width, facts.width * shape / frame), facts.height};
}

QString AspectText(DvdAspect aspect)
{
    return aspect == DvdAspect::Standard ? u"4:3"_s : u"16:9"_s;
}

QString DvdPictureFilter(TvSystem tv, const DvdPicture &picture)
{
    const TvSystemFacts &facts = FactsOf(tv);
    // the frames converted first, so that a 59.94 fps picture is scaled at half its frames
    return QStringLiteral("fps=%1,scale=%2:%3,pad=%4:%5:-1:-1,setdar=%6")
        .arg(QLatin1String(facts.ffmpegRate))
        .arg(picture.width)
        .arg(picture.height)
        .arg(facts.width)
        .arg(facts.height)
        .arg(AspectText(picture.aspect).replace(u':', u'/'));
}

PlanSource DvdSource(TvSystem tv, const PlanSource &source)
{
    const TvSystemFacts &facts = FactsOf(tv);
    PlanSource disc = source;
    if (!disc.displayAspect && source.width && source.height)
        disc.displayAspect = double(*source.width) / *source.height;
    disc.width = facts.width;
    disc.height = facts.height;
    disc.frameRate = facts.frameRate;
    disc.videoCodec.clear();
    disc.videoKbps.reset();
    if (!source.hasVideo || source.still) {
        disc.hasVideo = true;
        disc.still = true;
        disc.videoKbps = StillPictureKbps;
        disc.displayAspect = StandardAspect;
    }
    if (source.audioStreams > MaxDvdAudioStreams) {
        disc.audioKbps = source.audioKbps * MaxDvdAudioStreams / source.audioStreams;
        disc.audioStreams = MaxDvdAudioStreams;
        disc.audioCodecs = source.audioCodecs.mid(0, MaxDvdAudioStreams);
    }
    return disc;
}

QString DvdChapters(double seconds)
{
    // every five minutes, or where a title has more than the 99 chapters a remote reaches, every ten, fifteen...
    constexpr int Step = 5 * 60, MostChapters = 99;
    int every = Step;
    while (seconds - 1 > double(every) * MostChapters)
        every += Step;
    QStringList marks{u"0"_s};
    // none in the title's last second, where it would start nothing
    for (int at = every; at < seconds - 1; at += every)
        marks << ClockText(at);
    return marks.join(u',');
}

QString DvdauthorXml(TvSystem tv, const QList<DvdTitle> &titles, const QString &folder)
{
    const QString format = QLatin1String(FactsOf(tv).name);
    // A title set's post command reaches only its own titles, and a program chain takes 128 commands: each title
    // but the last calls a menu of the video manager's of its own, which jumps to the next.
    // The menus' video format is the video manager's, which dvdauthor wants also where it has no menu.
    QString menus;
    for (qsizetype next = 2; next <= titles.size(); ++next)
        menus += QStringLiteral("   <pgc><pre>jump title %1;</pre></pgc>\n").arg(next);
    QString xml = QStringLiteral("<dvdauthor dest=\"%1\">\n"
                                 " <vmgm>\n"
                                 "  <fpc>jump title 1;</fpc>\n"
                                 "  <menus>\n"
                                 "   <video format=\"%2\"/>\n"
                                 "%3"
                                 "  </menus>\n"
                                 " </vmgm>\n")
                      .arg(Escaped(folder), format, menus);
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const DvdTitle &title = titles[i];
        const QString post = i + 1 < titles.size() ? QStringLiteral("call vmgm menu %1;").arg(i + 1) : u"exit;"_s;
        // a 16:9 title letterboxed on a 4:3 set: there are no pan and scan vectors
        const QString wide = title.aspect == DvdAspect::Wide ? u" widescreen=\"nopanscan\""_s : QString();
        xml += QStringLiteral(" <titleset>\n"
                              "  <titles>\n"
                              "   <video format=\"%1\" aspect=\"%2\"%3/>\n"
                              "   <pgc>\n"
                              "    <vob file=\"%4\" chapters=\"%5\"/>\n"
                              "    <post>%6</post>\n"
                              "   </pgc>\n"
                              "  </titles>\n"
                              " </titleset>\n")
                   .arg(format, AspectText(title.aspect), wide, Escaped(title.file), DvdChapters(title.seconds), post);
    }
    return xml + u"</dvdauthor>\n"_s;
}

QList<DvdTitle> DvdTitles(const PlanRequest &request, const QStringList &outputs)
{
    const TvSystem tv = DiscTvSystem(request);
    QList<DvdTitle> titles;
    for (qsizetype i = 0; i < request.sources.size() && i < outputs.size(); ++i) {
        const PlanSource &source = request.sources[i];
        titles << DvdTitle{outputs[i], DvdPictureOf(tv, source.displayAspect.value_or(WideAspect)).aspect,
                           source.seconds};
    }
    return titles;
}
