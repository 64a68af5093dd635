// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "PlanTarget.h"

#include "DvdVideo.h"
#include "Exception.h"
#include "Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Turns what the user wants filled (a disc, a number of MBytes or a folder's free space) into the
// byte capacity, container and limits a plan works with. RoomOf checks the target and builds a
// PlanRoom from it. PlanRoom::ApplyTo then copies that room into a PlanRequest and, for a
// DVD-Video, rewrites the request's sources too, so the sources have to be in the request before
// it is called. A target that cannot be planned on raises rtl::Exception with a translated
// message.
QString Tr(const char *text)
{
    return QCoreApplication::translate("PlanTarget", text);
}

// Beyond some exabytes there is no disc nor folder, and a qint64 of bytes ends not far above.
constexpr double MaxMBytes = 1e12;

qint64 FolderBytes(const PlanTarget::Folder &folder)
{
    const QString shown = QDir::toNativeSeparators(folder.path);
    if (!QFileInfo(folder.path).isDir())
        throw rtl::Exception(Tr(QT_TRANSLATE_NOOP("PlanTarget", "%1: フォルダーがありません")).arg(shown));
    // What counts is whether a number was stored, not its value: a stored 0 is used as it is and
    // the folder is not read again.
    const std::optional<qint64> bytes = folder.freeBytes ? folder.freeBytes : FolderFreeBytes(folder.path);
    if (!bytes || *bytes < 0)
        throw rtl::Exception(Tr(QT_TRANSLATE_NOOP("PlanTarget", "%1: 空き容量を読めません")).arg(shown));
    return *bytes;
}

} // namespace

bool PlanTarget::IsDvdVideo() const
{
    const auto *disc = std::get_if<Disc>(&room);
    // The container test tells a DVD from the other discs that have a video format of their own.
    return disc && !container && FactsOf(disc->medium).video && FactsOf(disc->medium).video->container == Container::Ps;
}

void CheckTitles(const PlanTarget &target, qsizetype files)
{
    if (target.IsDvdVideo() && files > MaxDvdTitles)
        throw rtl::Exception(
            Tr(QT_TRANSLATE_NOOP("PlanTarget", "DVD-Video のタイトルは %1 までですが、録画が %2 あります"))
                .arg(MaxDvdTitles)
                .arg(files));
}

void PlanRoom::ApplyTo(PlanRequest &request) const
{
    request.capacityBytes = capacityBytes;
    request.container = container;
    request.limits = limits;
    // Cleared first, so that a request applied to another target before does not keep a television
    // system. IsDvdVideo below reads the limits and container just set.
    request.tvSystem.reset();
    // a video disc's picture is made from the recording's, which must be known to be shaped into it
    for (const PlanSource &source : request.sources) {
        if (limits && source.hasVideo && !(source.width && source.height))
            throw rtl::Exception(
                Tr(QT_TRANSLATE_NOOP("PlanTarget", "%1: 画面サイズが分からないので、%2 の映像にできません"))
                    .arg(QDir::toNativeSeparators(source.file), QString::fromLatin1(limits->caption)));
    }
    if (!IsDvdVideo(request))
        return;
    // Settled before the loop below replaces the sources, since the default goes by the recordings
    // as they were read.
    const TvSystem tv = tvSystem.value_or(DefaultTvSystem(request.sources));
    request.tvSystem = tv;
    for (PlanSource &source : request.sources)
        source = DvdSource(tv, source);
}

PlanRoom RoomOf(const PlanTarget &target, qsizetype files)
{
    // Only a container that was asked for is tested; a video disc's own comes from its facts
    // further down and does not pass through here.
    if (target.container && !IsFileContainer(*target.container))
        throw rtl::Exception(Tr(QT_TRANSLATE_NOOP("PlanTarget", "%1 はファイルのコンテナにできません"))
                                 .arg(ContainerCaption(*target.container)));
    CheckTitles(target, files);
    PlanRoom room;
    room.container = target.container.value_or(Container::Mkv);
    if (const auto *disc = std::get_if<PlanTarget::Disc>(&target.room)) {
        const MediumFacts &facts = FactsOf(disc->medium);
        const bool video = !target.container && facts.video;
        // more than an int counts take more than any disc holds
        const int count = static_cast<int>(std::clamp<qsizetype>(files, 0, std::numeric_limits<int>::max()));
        room.capacityBytes = UsableBytes(disc->medium, video ? DiscUse::Video : DiscUse::Data, count);
        room.medium = disc->medium;
        const QString caption = MediumCaption(disc->medium);
        if (video) {
            room.tvSystem = target.tvSystem;
            room.limits = facts.video;
            room.container = facts.video->container;
            room.description =
                Tr(QT_TRANSLATE_NOOP("PlanTarget", "%1、%2")).arg(caption, QString::fromLatin1(facts.video->caption));
        } else {
            room.description = Tr(QT_TRANSLATE_NOOP("PlanTarget", "%1、データ")).arg(caption);
        }
    } else if (const auto *capacity = std::get_if<PlanTarget::Capacity>(&target.room)) {
        if (!(std::isfinite(capacity->mbytes) && capacity->mbytes > 0 && capacity->mbytes < MaxMBytes))
            throw rtl::Exception(
                Tr(QT_TRANSLATE_NOOP("PlanTarget", "記憶容量 %1 MB では計画できません")).arg(capacity->mbytes));
        // The range test has to come first: llround has no defined result for a value its type
        // cannot hold.
        room.capacityBytes = std::llround(capacity->mbytes * BytesPerMByte);
    } else {
        const auto &folder = std::get<PlanTarget::Folder>(target.room);
        room.capacityBytes = FolderBytes(folder);
        room.description =
            Tr(QT_TRANSLATE_NOOP("PlanTarget", "%1 の空き容量")).arg(QDir::toNativeSeparators(folder.path));
    }
    return room;
}
