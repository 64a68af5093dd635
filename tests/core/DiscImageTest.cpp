// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The image of a plan's disc: which layout each disc takes, the tool's arguments, the volume's name.
#include "DiscImage.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LayoutCase {
    const char *name;
    std::optional<Medium> medium;
    bool video;
    std::optional<ImageLayout> layout;
    const char *tool;
};

const LayoutCase Layouts[] = {
    {"CdOfData", Medium::Cd, false, ImageLayout::Data, "genisoimage"},
    {"DvdOfData", Medium::Dvd, false, ImageLayout::Data, "genisoimage"},
    {"DvdDlOfData", Medium::DvdDl, false, ImageLayout::Data, "genisoimage"},
    {"DvdVideo", Medium::Dvd, true, ImageLayout::DvdVideo, "genisoimage"},
    {"DvdDlVideo", Medium::DvdDl, true, ImageLayout::DvdVideo, "genisoimage"},
    {"BdOfData", Medium::Bd, false, ImageLayout::DataExtents, "xorriso"},
    {"BdXlOfData", Medium::BdXl, false, ImageLayout::DataExtents, "xorriso"},
    // no Debian tool authors a BDMV
    {"Bluray", Medium::Bd, true, std::nullopt, ""},
    {"StorageSize", std::nullopt, false, std::nullopt, ""},
};

} // namespace

class DiscImageLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DiscImageLayout, IsTheOneThePlanCountedTheFileSystemOf)
{
    const LayoutCase &c = GetParam();
    const std::optional<VideoDiscFormat> limits = c.video ? FactsOf(*c.medium).video : std::nullopt;
    const std::optional<ImageLayout> layout = ImageLayoutOf(c.medium, limits);
    EXPECT_EQ(layout, c.layout);
    if (!layout)
        return;
    const QStringList contents{u"/rec/a film.m2ts"_s, u"/rec/-x=y.mkv"_s};
    const ImageCommand command = ImageCommandOf(*layout, contents, u"/out/.disc.iso.part"_s, u"DISC"_s);
    EXPECT_EQ(command.tool, QLatin1String(c.tool));
    const QStringList &arguments = command.arguments;
    // each file one argument at the end, the output after -o and the name after -V
    EXPECT_EQ(arguments.mid(arguments.size() - 2), contents);
    ASSERT_TRUE(arguments.contains(u"-o"_s));
    EXPECT_EQ(arguments[arguments.indexOf(u"-o"_s) + 1], u"/out/.disc.iso.part"_s);
    EXPECT_EQ(arguments[arguments.indexOf(u"-V"_s) + 1], u"DISC"_s);
    // the layouts measured: Joliet and Rock Ridge beside ISO 9660 for data, UDF where the plan counted it
    EXPECT_EQ(arguments.contains(u"-J"_s) && arguments.contains(u"-R"_s), *layout != ImageLayout::DvdVideo);
    EXPECT_EQ(arguments.contains(u"-udf"_s), *layout != ImageLayout::DataExtents);
    EXPECT_EQ(arguments.contains(u"-dvd-video"_s), *layout == ImageLayout::DvdVideo);
}

INSTANTIATE_TEST_SUITE_P(Discs, DiscImageLayout, ::testing::ValuesIn(Layouts), CaseName{});

TEST(DiscImage, NamesTheVolumeAfterTheImage)
{
    EXPECT_EQ(VolumeLabel(u"/home/u/holiday-2026.iso"_s), u"HOLIDAY_2026"_s);
    EXPECT_EQ(VolumeLabel(u"録画.iso"_s), u"QUORVANE"_s);
    EXPECT_EQ(VolumeLabel(u"a.b.iso"_s), u"A_B"_s);
    EXPECT_EQ(VolumeLabel(QString(40, u'x') + u".iso"_s), QString(32, u'X'));
}
