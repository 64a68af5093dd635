// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Media.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

constexpr VideoDiscFormat DvdVideo{"DVD-Video", Container::Ps, 9800, 10080};
constexpr VideoDiscFormat BluRay{"Blu-ray", Container::M2ts, 40000, 48000};

// The writable bytes are the discs' recordable sectors of 2048 bytes (a CD-R of 80 minutes in mode 1).
// What the file systems take is provisional: cautious guesses until it is measured with the tools that make the
// images (ISO 9660 with Joliet, Rock Ridge and a UDF bridge from genisoimage; UDF 2.50 from mkudffs on a BD-R;
// dvdauthor's VIDEO_TS). A DVD-Video's IFO files grow with the bytes of their titles (a VOBU address every 0.4 s),
// so its fixed part holds them for a full disc.
constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
constexpr std::array<MediumFacts, 6> Table{{
    {Medium::Cd, "cd", QT_TRANSLATE_NOOP("Media", "CD-R"), 737'280'000, 2 * MiB, 8 * KiB, std::nullopt, 0, 0},
    {Medium::Dvd, "dvd", QT_TRANSLATE_NOOP("Media", "DVD 4.7 GB"), 4'700'372'992, 2 * MiB, 8 * KiB, DvdVideo, 4 * MiB,
     64 * KiB},
    {Medium::DvdDl, "dvd-dl", QT_TRANSLATE_NOOP("Media", "DVD DL 8.5 GB"), 8'543'666'176, 2 * MiB, 8 * KiB, DvdVideo,
     6 * MiB, 64 * KiB},
    {Medium::Bd, "bd", QT_TRANSLATE_NOOP("Media", "BD 25 GB"), 25'025'314'816, 4 * MiB, 8 * KiB, BluRay, 1 * MiB,
     256 * KiB},
    {Medium::BdDl, "bd-dl", QT_TRANSLATE_NOOP("Media", "BD DL 50 GB"), 50'050'629'632, 4 * MiB, 8 * KiB, BluRay,
     1 * MiB, 256 * KiB},
    {Medium::BdXl, "bd-xl", QT_TRANSLATE_NOOP("Media", "BD XL 100 GB"), 100'103'356'416, 4 * MiB, 8 * KiB, BluRay,
     1 * MiB, 256 * KiB},
}};

} // namespace

std::span<const MediumFacts> AllMedia()
{
    return Table;
}

const MediumFacts &FactsOf(Medium medium)
{
    return *std::ranges::find(Table, medium, &MediumFacts::medium);
}

std::optional<Medium> MediumNamed(const QString &name)
{
    for (const MediumFacts &row : Table) {
        if (name == QLatin1String(row.name))
            return row.medium;
    }
    return std::nullopt;
}

QStringList MediumNames()
{
    QStringList names;
    for (const MediumFacts &row : Table)
        names << QString::fromLatin1(row.name);
    return names;
}

QString MediumCaption(Medium medium)
{
    return QCoreApplication::translate("Media", FactsOf(medium).caption);
}

qint64 UsableBytes(Medium medium, DiscUse use, int files)
{
    const MediumFacts &facts = FactsOf(medium);
    const qint64 count = std::max(files, 0);
    qint64 taken = facts.fileSystemBytes + count * facts.fileSystemBytesPerFile;
    if (use == DiscUse::Video && facts.video)
        taken += facts.videoStructureBytes + count * facts.videoStructureBytesPerTitle;
    return std::max<qint64>(facts.discBytes - taken, 0);
}
