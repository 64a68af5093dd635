// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Media.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <array>

namespace {

// Measured: a DVD-Video's VOB starts each VOBU (a GOP, 0.6 s as -target makes them) with a navigation pack and pads
// the pack before it; ffmpeg 5.1's -f dvd files at 2 to 6 Mbit/s, NTSC and PAL, are 4,950 to 5,090 bytes a second
// larger than the same streams in -f vob, which the program stream's model counts.
constexpr double DvdNavigationBytesPerSecond = 5000;
// Measured with ffmpeg 5.1's -f dvd (mpeg2video in two passes, AC-3): its 2048-byte packs, PES headers and navigation
// packs add 2 % to the streams, and the busiest second of a VBR stream (a Mandelbrot zoom) runs 4 % above its
// maxrate. Planned at 85 % of that peak, the encoder keeps a VBR stream under it on hard scenes.
constexpr VideoDiscFormat DvdVideo{"DVD-Video", Container::Ps, 9800, 10080, DvdNavigationBytesPerSecond, 1.06, 0.85};
constexpr VideoDiscFormat BluRay{"Blu-ray", Container::M2ts, 40000, 48000, 0, 1, 1};

// The writable bytes are the discs' recordable sectors of 2048 bytes (a CD-R of 80 minutes in mode 1). What the file
// systems and a video disc's structure take was measured with the tools that make the images
// (scripts/measure-disc-filesystems): ISO 9660 with Joliet, Rock Ridge and a UDF bridge from genisoimage on a CD or
// DVD, ISO 9660 with Joliet and Rock Ridge from xorriso on a BD (its files of any size, in extents of up to 4 GiB),
// dvdauthor's VIDEO_TS, a BDMV tree on UDF 2.50 as mkudffs formats a BD-R; each the most a name of up to 103 bytes
// needs. Each file also ends in a sector of its own: up to 2048 bytes more.
constexpr qint64 Sector = 2048;
constexpr qint64 IsoFixed = 867'635, IsoPerFile = 2'765 + Sector;

constexpr qint64 DividedUp(qint64 bytes, qint64 by)
{
    return (bytes + by - 1) / by;
}

// xorriso's image: each further extent of a file of more than 4 GiB takes a directory record of up to 512 bytes in
// each tree, and the extents of a disc full of files are at most one each and one for each 4 GiB of the disc.
constexpr qint64 XorrisoExtentBytes = 4'294'965'248, XorrisoRecordBytes = 512;
constexpr qint64 XorrisoFixed(qint64 discBytes)
{
    return 374'784 + DividedUp(discBytes, XorrisoExtentBytes) * XorrisoRecordBytes;
}
constexpr qint64 XorrisoPerFile = XorrisoRecordBytes + Sector;

// On top of the file system a DVD-Video has its video manager and, for each title, a title set's IFO and BUP. The
// IFO and BUP grow with the title by a 4-byte address for each VOBU (counted every 25,000 bytes, 0.4 s at 0.5
// Mbit/s), and each further VOB part of 1 GiB takes a file entry: as much as a disc full of titles needs is kept,
// and a title's share of the rounding. The disc goes on from each title to the next through a program chain of the
// video manager's menu for each, in VIDEO_TS.IFO and its BUP: 627 bytes a title over 99 titles (dvdauthor 0.7.2),
// and a sector more of each at most. A chapter every five minutes takes some 40 bytes of its title's IFO and BUP,
// far less than the addresses of its VOBUs kept above.
constexpr qint64 DvdPlayOnFixed = 2 * Sector;
constexpr qint64 DvdPlayOnPerTitle = 640;
constexpr qint64 DvdVideoFixed(qint64 discBytes)
{
    return 934'092 - IsoFixed + DividedUp(discBytes * 2 * 4, 25'000) + DividedUp(discBytes, 524'272) + DvdPlayOnFixed;
}
constexpr qint64 DvdVideoPerTitle = 48'948 - (IsoPerFile - Sector) + 32 + DvdPlayOnPerTitle;

// A Blu-ray's BDMV tree and, for each title, its playlist and clip information with their backups. The clip
// information grows by two entry points of 4 bytes a second at a rate of 1 Mbit/s or more, and a coarse one of 8
// bytes each 5 s and each 25,165,824 bytes; as for a DVD, as much as a full disc needs. It stands on UDF 2.50 (mkudffs:
// 606,054 bytes and 2,202 a file), not on a data disc's ISO 9660.
constexpr qint64 BluRayFixed(qint64 discBytes)
{
    return 679'424 - XorrisoFixed(discBytes) + DividedUp(discBytes * 2 * 8, 125'000) +
           DividedUp(discBytes * 2 * 8, 625'000) + DividedUp(discBytes * 2 * 8, 25'165'824);
}
constexpr qint64 BluRayPerTitle = 23'040 - XorrisoRecordBytes + 48;

constexpr MediumFacts DataDisc(Medium medium, const char *name, const char *caption, qint64 discBytes)
{
    return {medium, name, caption, discBytes, IsoFixed, IsoPerFile, std::nullopt, 0, 0};
}

constexpr MediumFacts Dvd(Medium medium, const char *name, const char *caption, qint64 discBytes)
{
    return {medium,          name, caption, discBytes, IsoFixed, IsoPerFile, DvdVideo, DvdVideoFixed(discBytes),
            DvdVideoPerTitle};
}

constexpr MediumFacts Bd(Medium medium, const char *name, const char *caption, qint64 discBytes)
{
    return {medium,
            name,
            caption,
            discBytes,
            XorrisoFixed(discBytes),
            XorrisoPerFile,
            BluRay,
            BluRayFixed(discBytes),
            BluRayPerTitle};
}

constexpr std::array<MediumFacts, 6> Table{{
    DataDisc(Medium::Cd, "cd", QT_TRANSLATE_NOOP("Media", "CD-R"), 737'280'000),
    Dvd(Medium::Dvd, "dvd", QT_TRANSLATE_NOOP("Media", "DVD 4.7 GB"), 4'700'372'992),
    Dvd(Medium::DvdDl, "dvd-dl", QT_TRANSLATE_NOOP("Media", "DVD DL 8.5 GB"), 8'543'666'176),
    Bd(Medium::Bd, "bd", QT_TRANSLATE_NOOP("Media", "BD 25 GB"), 25'025'314'816),
    Bd(Medium::BdDl, "bd-dl", QT_TRANSLATE_NOOP("Media", "BD DL 50 GB"), 50'050'629'632),
    Bd(Medium::BdXl, "bd-xl", QT_TRANSLATE_NOOP("Media", "BD XL 100 GB"), 100'103'356'416),
}};

} // namespace

double PeakVideoKbps(const VideoDiscFormat &format, double audioKbps)
{
    return std::min(format.maxVideoKbps, format.maxTotalKbps / format.peakOverhead - audioKbps);
}

double MostAverageVideoKbps(const VideoDiscFormat &format, double audioKbps)
{
    return format.averageShare * PeakVideoKbps(format, audioKbps);
}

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

std::optional<qint64> FolderFreeBytes(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady() || storage.bytesAvailable() < 0)
        return std::nullopt;
    return storage.bytesAvailable();
}
