// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// What a plan fills: a disc as files or as its own video format, a number of MBytes, a folder's free space; the room,
// container, limits and caption each gives the plan, and the targets there is no room to plan on.
#include "PlanTarget.h"

#include "CaseName.h"
#include "Exception.h"

#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

struct RoomCase {
    const char *name;
    PlanTarget target;
    qsizetype files;
    double mbytes; // what the disc's table (measured with the tools that make the images) leaves, to its tenth
    Container container;
    const char *videoFormat; // the limits' caption; null for none
    const char *description;
};

} // namespace

class PlanRoomTest : public ::testing::TestWithParam<RoomCase> {};

TEST_P(PlanRoomTest, GivesThePlanItsRoomContainerAndLimits)
{
    const RoomCase &c = GetParam();
    const PlanRoom room = RoomOf(c.target, c.files);
    EXPECT_NEAR(double(room.capacityBytes) / 1e6, c.mbytes, 0.1);
    EXPECT_EQ(room.container, c.container);
    ASSERT_EQ(room.limits.has_value(), c.videoFormat != nullptr);
    if (room.limits) {
        EXPECT_STREQ(room.limits->caption, c.videoFormat);
        EXPECT_EQ(room.limits->container, c.container);
    }
    EXPECT_EQ(room.description, QString::fromUtf8(c.description));
    const auto *disc = std::get_if<PlanTarget::Disc>(&c.target.room);
    EXPECT_EQ(room.medium, disc ? std::optional(disc->medium) : std::nullopt);

    PlanRequest request{{}, 1, Container::Ts, SameBy::Rate, std::nullopt, 2, FactsOf(Medium::Bd).video};
    room.ApplyTo(request);
    EXPECT_EQ(request.capacityBytes, room.capacityBytes);
    EXPECT_EQ(request.container, room.container);
    EXPECT_EQ(request.limits.has_value(), room.limits.has_value());
    // what is not the target's stays the request's
    EXPECT_EQ(request.same, SameBy::Rate);
    EXPECT_EQ(request.marginPercent, 2);
}

const RoomCase RoomCases[] = {
    {"DvdVideo", {PlanTarget::Disc{Medium::Dvd}}, 1, 4697.9, Container::Ps, "DVD-Video", "DVD 4.7 GB、DVD-Video"},
    {"DvdDlVideo",
     {PlanTarget::Disc{Medium::DvdDl}},
     1,
     8539.9,
     Container::Ps,
     "DVD-Video",
     "DVD DL 8.5 GB、DVD-Video"},
    {"DvdAsMatroska",
     {PlanTarget::Disc{Medium::Dvd}, Container::Mkv},
     1,
     4699.5,
     Container::Mkv,
     nullptr,
     "DVD 4.7 GB、データ"},
    {"CdWithoutAContainerIsOfData", {PlanTarget::Disc{Medium::Cd}}, 1, 736.4, Container::Mkv, nullptr, "CD-R、データ"},
    {"BdXlVideo", {PlanTarget::Disc{Medium::BdXl}}, 1, 100087.2, Container::M2ts, "Blu-ray", "BD XL 100 GB、Blu-ray"},
    {"BdAsMp4",
     {PlanTarget::Disc{Medium::Bd}, Container::Mp4},
     1,
     25024.9,
     Container::Mp4,
     nullptr,
     "BD 25 GB、データ"},
    {"Capacity", {PlanTarget::Capacity{2}}, 4, 2, Container::Mkv, nullptr, ""},
    {"CapacityAsTransportStreams", {PlanTarget::Capacity{4700}, Container::Ts}, 3, 4700, Container::Ts, nullptr, ""},
    {"FolderAsRead",
     {PlanTarget::Folder{QStringLiteral("/"), 123'456'789}, Container::M2ts},
     2,
     123.456789,
     Container::M2ts,
     nullptr,
     "/ の空き容量"},
};

INSTANTIATE_TEST_SUITE_P(Targets, PlanRoomTest, ::testing::ValuesIn(RoomCases), CaseName{});

// A video disc's picture is made from the recording's: one whose picture size is unknown is refused by name on a
// DVD-Video or a Blu-ray, and planned as files anywhere else; a recording without video needs none.
TEST(PlanRoomTest, AVideoDiscNeedsEachRecordingsPicture)
{
    PlanSource unknown{QStringLiteral("/rec/unknown.ts"), 60};
    PlanSource radio{QStringLiteral("/rec/radio.ts"), 60, {}, {}, {}, 128};
    radio.hasVideo = false;
    const struct {
        PlanTarget target;
        const char *refusal; // null where it is planned
    } cases[] = {
        {{PlanTarget::Disc{Medium::Dvd}}, "/rec/unknown.ts: 画面サイズが分からないので、DVD-Video の映像にできません"},
        {{PlanTarget::Disc{Medium::Bd}}, "/rec/unknown.ts: 画面サイズが分からないので、Blu-ray の映像にできません"},
        {{PlanTarget::Disc{Medium::Dvd}, Container::Mkv}, nullptr},
        {{PlanTarget::Capacity{100}}, nullptr},
    };
    for (const auto &c : cases) {
        PlanRequest request;
        request.sources = {radio, unknown};
        const PlanRoom room = RoomOf(c.target, request.sources.size());
        if (!c.refusal) {
            EXPECT_NO_THROW(room.ApplyTo(request));
            continue;
        }
        try {
            room.ApplyTo(request);
            ADD_FAILURE() << c.refusal;
        } catch (const rtl::Exception &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.refusal));
        }
        request.sources = {radio};
        EXPECT_NO_THROW(room.ApplyTo(request)) << "a recording without video has no picture to shape";
    }
}

TEST(PlanRoomTest, ADiscLeavesLessForMoreFilesAndACapacityTheSame)
{
    for (const PlanTarget &target :
         {PlanTarget{PlanTarget::Disc{Medium::Dvd}, Container::Mkv}, PlanTarget{PlanTarget::Disc{Medium::Bd}}}) {
        EXPECT_LT(RoomOf(target, 10).capacityBytes, RoomOf(target, 1).capacityBytes);
        // as many files as there is no room for leave none, and no count is too large to ask about
        EXPECT_EQ(RoomOf(target, qsizetype{1} << 40).capacityBytes, 0);
    }
    EXPECT_EQ(RoomOf({PlanTarget::Capacity{4699.5}}, 1).capacityBytes, 4'699'500'000);
    EXPECT_EQ(RoomOf({PlanTarget::Capacity{4699.5}}, 100).capacityBytes, 4'699'500'000);
}

TEST(PlanRoomTest, AFolderNotReadBeforeIsReadNow)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const PlanRoom room = RoomOf({PlanTarget::Folder{folder.path()}}, 1);
    // other programs write meanwhile
    EXPECT_NEAR(double(room.capacityBytes), double(QStorageInfo(folder.path()).bytesAvailable()), 200e6);
    EXPECT_GT(room.capacityBytes, 0);
    EXPECT_EQ(room.description, folder.path() + QStringLiteral(" の空き容量"));
}

// The targets with no room to plan on are refused, saying which.
struct NoRoomCase {
    const char *name;
    std::function<PlanTarget()> target;
    const char *says;
};

class NoRoomTest : public ::testing::TestWithParam<NoRoomCase> {};

TEST_P(NoRoomTest, IsRefused)
{
    const NoRoomCase &c = GetParam();
    try {
        RoomOf(c.target(), 1);
        ADD_FAILURE() << "a room";
    } catch (const rtl::Exception &error) {
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
    }
}

const NoRoomCase NoRoomCases[] = {
    {"NoCapacity", [] { return PlanTarget{PlanTarget::Capacity{0}}; }, "容量 0 MB"},
    {"NegativeCapacity", [] { return PlanTarget{PlanTarget::Capacity{-4700}}; }, "容量 -4700 MB"},
    {"NotANumber", [] { return PlanTarget{PlanTarget::Capacity{std::nan("")}}; }, "容量"},
    {"BeyondAnyDisc", [] { return PlanTarget{PlanTarget::Capacity{1e12}}; }, "容量"},
    {"NoFolder", [] { return PlanTarget{PlanTarget::Folder{QStringLiteral("/no/such/folder")}}; },
     "/no/such/folder: フォルダーがありません"},
    {"AFileForAFolder",
     [] {
         return PlanTarget{PlanTarget::Folder{QStringLiteral("/etc/hostname"), 1000}};
     },
     "フォルダーがありません"},
    {"FreeSpaceUnknown",
     [] {
         return PlanTarget{PlanTarget::Folder{QStringLiteral("/"), -1}};
     },
     "/: 空き容量を読めません"},
    {"TheProgramStreamForFiles",
     [] {
         return PlanTarget{PlanTarget::Disc{Medium::Dvd}, Container::Ps};
     },
     "DVD (MPEG-PS)"},
    {"TheFormula",
     [] {
         return PlanTarget{PlanTarget::Capacity{100}, Container::AsDesigned};
     },
     "計算式どおり"},
};

INSTANTIATE_TEST_SUITE_P(Targets, NoRoomTest, ::testing::ValuesIn(NoRoomCases), CaseName{});
