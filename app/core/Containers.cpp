// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Containers.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// The element type is spelled out because an empty list gives nothing to deduce it from. The rows
// of Table hold only spans over these arrays, so each array must live as long as the table; at
// namespace scope they do.
constexpr std::array<const char *, 0> NoFormat{};
constexpr std::array TsFormats{"MPEG-TS"};
constexpr std::array M2tsFormats{"BDAV"};
constexpr std::array PsFormats{"MPEG-PS"};
constexpr std::array Mp4Formats{"MPEG-4"};
constexpr std::array MkvFormats{"Matroska"};

// What ffmpeg 5.1's muxers take without an encode among the codecs of tuners, cameras and discs: H.264, HEVC and
// MPEG-2 video, AAC and AC-3 into the transport streams, MP4 and Matroska; the program stream what a DVD-Video holds.
constexpr std::array FileCodecs{"AVC", "HEVC", "MPEG Video", "AAC", "AC-3"};
constexpr std::array PsCodecs{"MPEG Video", "AC-3", "MPEG Audio"};

constexpr std::array<const char *, 0> NoOption{};
// A transport stream of 192-byte packets, each with its arrival time: a Blu-ray's.
constexpr std::array M2tsOptions{"-mpegts_m2ts_mode", "1"};

// Lookups go by the container field, yet the formula must stay at index 0, where
// ModelledContainers drops it. The array's size must match the rows: a surplus element would be
// zeroed, with a null name and the container AsDesigned. QT_TRANSLATE_NOOP only marks a caption;
// ContainerCaption translates it.
constexpr std::array<ContainerFacts, 6> Table{{
    {Container::AsDesigned, "formula", QT_TRANSLATE_NOOP("Containers", "計算式どおり"), NoFormat, NoFormat, "",
     NoOption, "", false},
    {Container::Ts, "ts", QT_TRANSLATE_NOOP("Containers", "MPEG-TS"), TsFormats, FileCodecs, "mpegts", NoOption, "ts",
     true},
    {Container::M2ts, "m2ts", QT_TRANSLATE_NOOP("Containers", "Blu-ray (M2TS)"), M2tsFormats, FileCodecs, "mpegts",
     M2tsOptions, "m2ts", true},
    {Container::Ps, "ps", QT_TRANSLATE_NOOP("Containers", "DVD (MPEG-PS)"), PsFormats, PsCodecs, "vob", NoOption, "mpg",
     false},
    {Container::Mp4, "mp4", QT_TRANSLATE_NOOP("Containers", "MP4"), Mp4Formats, FileCodecs, "mp4", NoOption, "mp4",
     true},
    {Container::Mkv, "mkv", QT_TRANSLATE_NOOP("Containers", "Matroska (MKV)"), MkvFormats, FileCodecs, "matroska",
     NoOption, "mkv", true},
}};

} // namespace

std::span<const ContainerFacts> AllContainers()
{
    return Table;
}

std::span<const ContainerFacts> ModelledContainers()
{
    return AllContainers().subspan(1);
}

// The search result is dereferenced without a check for the end, so every enumerator needs a row
// in Table.
const ContainerFacts &FactsOf(Container container)
{
    return *std::ranges::find(Table, container, &ContainerFacts::container);
}

QString ContainerName(Container container)
{
    return QString::fromLatin1(FactsOf(container).name);
}

// The comparison is exact and minds case: "ts" gives Ts, "TS" gives nothing.
std::optional<Container> ContainerNamed(const QString &name)
{
    for (const ContainerFacts &row : Table) {
        if (name == QLatin1String(row.name))
            return row.container;
    }
    return std::nullopt;
}

QStringList ContainerNames(std::span<const ContainerFacts> rows)
{
    QStringList names;
    for (const ContainerFacts &row : rows)
        names << QString::fromLatin1(row.name);
    return names;
}

// Translated at each call, so it follows the translator then installed. The context must be the
// one the table's captions are marked with, or the untranslated caption comes back.
QString ContainerCaption(Container container)
{
    return QCoreApplication::translate("Containers", FactsOf(container).caption);
}

bool TakesAsItIs(Container container, const QString &codec)
{
    // The formula's list is empty, so it takes nothing. "AVC" passes for Ts but not for Ps, whose
    // list lacks it.
    return std::ranges::any_of(FactsOf(container).codecs,
                               [&](const char *name) { return codec == QLatin1String(name); });
}

std::optional<Container> ContainerOfFormat(const QString &format)
{
    // The formula has no formats and so is never the answer; "BDAV" gives M2ts.
    for (const ContainerFacts &row : Table) {
        if (std::ranges::any_of(row.formats, [&](const char *name) { return format == QLatin1String(name); }))
            return row.container;
    }
    return std::nullopt;
}

bool IsFileContainer(Container container)
{
    return FactsOf(container).files;
}
