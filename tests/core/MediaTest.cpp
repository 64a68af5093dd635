// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The discs a plan fills: their names, captions, writable bytes and video formats, and what their file systems
// leave the recordings.
#include "Media.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

// Checks the disc facts against two tables written out by hand. One suite looks up each medium by
// its enum value and its command-line name and compares sizes, captions and video limits, then
// checks how usable bytes shrink as files or a video structure are added. A plain test fixes the
// order and spelling of the names. The last suite holds the usable bytes between what the disc
// tools accepted and a small tolerance below it, so a change to the file system overhead has to
// satisfy both suites.
struct MediumCase {
    const char *name;
    const char *option; // its name on the command line
    Medium medium;
    qint64 discBytes;
    const char *caption;
    std::optional<Container> videoContainer;
    // Both stay 0 where videoContainer is empty, and are then not compared.
    double maxVideoKbps, maxTotalKbps;
};

} // namespace

class MediumTest : public ::testing::TestWithParam<MediumCase> {};

TEST_P(MediumTest, KnowsItsDisc)
{
    const MediumCase &c = GetParam();
    const MediumFacts &facts = FactsOf(c.medium);
    // Catches a lookup that returns another disc's facts.
    EXPECT_EQ(facts.medium, c.medium);
    EXPECT_EQ(MediumNamed(QString::fromLatin1(c.option)), c.medium);
    EXPECT_EQ(facts.discBytes, c.discBytes);
    // the sectors are whole
    EXPECT_EQ(facts.discBytes % 2048, 0);
    EXPECT_EQ(MediumCaption(c.medium), QString::fromUtf8(c.caption));
    // Must be an ASSERT: it leaves the test on a mismatch, before an empty videoContainer could be
    // dereferenced below.
    ASSERT_EQ(facts.video.has_value(), c.videoContainer.has_value());
    if (facts.video) {
        EXPECT_EQ(facts.video->container, *c.videoContainer);
        EXPECT_EQ(facts.video->maxVideoKbps, c.maxVideoKbps);
        EXPECT_EQ(facts.video->maxTotalKbps, c.maxTotalKbps);
    }
}

TEST_P(MediumTest, LeavesTheRecordingsLessForEachFileAndTheVideoStructure)
{
    const Medium medium = GetParam().medium;
    const qint64 disc = FactsOf(medium).discBytes;
    // The baseline for the comparisons below: one file, no video structure.
    const qint64 one = UsableBytes(medium, DiscUse::Data, 1);
    EXPECT_LT(one, disc);
    EXPECT_LT(UsableBytes(medium, DiscUse::Data, 10), one);
    // With no files the file system may cost nothing, so equality is allowed here.
    EXPECT_LE(UsableBytes(medium, DiscUse::Data, 0), disc);
    if (FactsOf(medium).video) {
        EXPECT_LT(UsableBytes(medium, DiscUse::Video, 1), one);
        EXPECT_LT(UsableBytes(medium, DiscUse::Video, 10), UsableBytes(medium, DiscUse::Video, 1));
    } else {
        // A disc without a video format, such as the CD, treats video use as plain data.
        EXPECT_EQ(UsableBytes(medium, DiscUse::Video, 3), UsableBytes(medium, DiscUse::Data, 3));
    }
    // more files than the disc has room for leave nothing, never less
    EXPECT_EQ(UsableBytes(medium, DiscUse::Data, 1 << 30), 0);
}

// The names leave out the options' hyphens (DvdDl for dvd-dl) because gtest does not allow them in
// test names.
const MediumCase Media[] = {
    {"Cd", "cd", Medium::Cd, 737'280'000, "CD-R", std::nullopt, 0, 0},
    {"Dvd", "dvd", Medium::Dvd, 4'700'372'992, "DVD 4.7 GB", Container::Ps, 9800, 10080},
    {"DvdDl", "dvd-dl", Medium::DvdDl, 8'543'666'176, "DVD DL 8.5 GB", Container::Ps, 9800, 10080},
    {"Bd", "bd", Medium::Bd, 25'025'314'816, "BD 25 GB", Container::M2ts, 40000, 48000},
    {"BdDl", "bd-dl", Medium::BdDl, 50'050'629'632, "BD DL 50 GB", Container::M2ts, 40000, 48000},
    {"BdXl", "bd-xl", Medium::BdXl, 100'103'356'416, "BD XL 100 GB", Container::M2ts, 40000, 48000},
};

INSTANTIATE_TEST_SUITE_P(Discs, MediumTest, ::testing::ValuesIn(Media), CaseName{});

TEST(MediaTest, NamesEveryDiscOnceInTheMenusOrder)
{
    // Compared as a list, so a new disc must be entered here at its place, and counted below.
    EXPECT_EQ(MediumNames(), (QStringList{QStringLiteral("cd"), QStringLiteral("dvd"), QStringLiteral("dvd-dl"),
                                          QStringLiteral("bd"), QStringLiteral("bd-dl"), QStringLiteral("bd-xl")}));
    ASSERT_EQ(AllMedia().size(), 6u);
    for (const MediumFacts &facts : AllMedia())
        EXPECT_EQ(MediumNamed(QString::fromLatin1(facts.name)), facts.medium);
    // Names match by exact case: dvd is found, DVD is not.
    EXPECT_FALSE(MediumNamed(QStringLiteral("DVD")));
    EXPECT_FALSE(MediumNamed(QStringLiteral("floppy")));
    EXPECT_FALSE(MediumNamed(QString()));
}

// What scripts/check-disc-fit accepts, asking genisoimage, xorriso, dvdauthor and mkudffs: the largest equal files
// (whole sectors) of which so many fit, in all. The table promises no more, and keeps back no more than a hundredth of
// a per cent of the disc.
struct AcceptedCase {
    const char *name;
    Medium medium;
    DiscUse use;
    int files;
    qint64 acceptedBytes;
};

class MediumAcceptedTest : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(MediumAcceptedTest, PromisesWhatTheToolsAcceptAndLittleLess)
{
    const AcceptedCase &c = GetParam();
    const qint64 usable = UsableBytes(c.medium, c.use, c.files);
    EXPECT_LE(usable, c.acceptedBytes);
    // The division is in whole bytes: a DVD of 4,700,372,992 bytes allows 470,037, so DvdDataOne
    // passes from 4,699,032,555 to 4,699,502,592.
    EXPECT_GE(usable, c.acceptedBytes - FactsOf(c.medium).discBytes / 10'000);
}

// More files cost more: ten instead of one take 38,912 bytes (19 sectors) from a data DVD, but
// 401,408 (196 sectors) from a DVD-Video. The CD has no video rows, as it has no video format.
const AcceptedCase Accepted[] = {
    {"CdOne", Medium::Cd, DiscUse::Data, 1, 736'409'600},
    {"CdTen", Medium::Cd, DiscUse::Data, 10, 736'378'880},
    {"DvdDataOne", Medium::Dvd, DiscUse::Data, 1, 4'699'502'592},
    {"DvdDataTen", Medium::Dvd, DiscUse::Data, 10, 4'699'463'680},
    {"DvdVideoOne", Medium::Dvd, DiscUse::Video, 1, 4'697'878'528},
    {"DvdVideoTen", Medium::Dvd, DiscUse::Video, 10, 4'697'477'120},
    {"DvdDlDataOne", Medium::DvdDl, DiscUse::Data, 1, 8'542'795'776},
    {"DvdDlDataTen", Medium::DvdDl, DiscUse::Data, 10, 8'542'760'960},
    {"DvdDlVideoOne", Medium::DvdDl, DiscUse::Video, 1, 8'539'936'768},
    {"DvdDlVideoTen", Medium::DvdDl, DiscUse::Video, 10, 8'539'545'600},
    {"BdDataOne", Medium::Bd, DiscUse::Data, 1, 25'024'940'032},
    {"BdDataTen", Medium::Bd, DiscUse::Data, 10, 25'024'921'600},
    {"BdVideoOne", Medium::Bd, DiscUse::Video, 1, 25'020'753'920},
    {"BdVideoTen", Medium::Bd, DiscUse::Video, 10, 25'020'559'360},
    {"BdDlDataOne", Medium::BdDl, DiscUse::Data, 1, 50'050'254'848},
    {"BdDlDataTen", Medium::BdDl, DiscUse::Data, 10, 50'050'252'800},
    {"BdDlVideoOne", Medium::BdDl, DiscUse::Video, 1, 50'042'210'304},
    {"BdDlVideoTen", Medium::BdDl, DiscUse::Video, 10, 50'042'019'840},
    {"BdXlDataOne", Medium::BdXl, DiscUse::Data, 1, 100'102'981'632},
    {"BdXlDataTen", Medium::BdXl, DiscUse::Data, 10, 100'102'963'200},
    {"BdXlVideoOne", Medium::BdXl, DiscUse::Video, 1, 100'087'220'224},
    {"BdXlVideoTen", Medium::BdXl, DiscUse::Video, 10, 100'087'050'240},
};

INSTANTIATE_TEST_SUITE_P(CheckDiscFit, MediumAcceptedTest, ::testing::ValuesIn(Accepted), CaseName{});
