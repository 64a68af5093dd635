// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The Blu-ray format each recording is encoded in: the one nearest its own picture and frame rate.
#include "BlurayFormat.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

// Pairs a recording's picture size, frame rate and aspect with the disc format that
// BlurayFormatFor should choose. One test compares every field of the chosen format with its row
// in the table. The other needs no expected formats: it runs sizes and rates, some beyond what the
// table holds, and checks a limit that must hold for whatever is chosen.
struct FormatCase {
    const char *name;
    // Empty when the recording does not tell; the last row leaves all four inputs out and still
    // gets a format.
    std::optional<int> width, height;
    std::optional<double> fps;
    // Width to height of the picture as shown. Left empty, it follows from the size as if pixels
    // were square.
    std::optional<double> aspect;
    const char *format; // as the plan's table shows it
    int formatWidth, formatHeight;
    BlurayScan scan;
    // The shape of one pixel. At 10:11, 704 of the 720 columns are as wide as 640 square pixels,
    // which is 4:3 over 480 lines.
    int sarNumerator, sarDenominator;
};

constexpr auto P = BlurayScan::Progressive;
constexpr auto F = BlurayScan::ProgressiveAsFields;
constexpr auto I = BlurayScan::Fields;

const FormatCase Cases[] = {
    {"Film1080", 1920, 1080, 23.976, {}, "1080p23.976", 1920, 1080, P, 1, 1},
    {"Cinema1080", 1920, 1080, 24, {}, "1080p24", 1920, 1080, P, 1, 1},
    {"Pal1080AsFields", 1920, 1080, 25, {}, "1080i25", 1920, 1080, F, 1, 1},
    {"Ntsc1080AsFields", 1920, 1080, 29.97, {}, "1080i29.97", 1920, 1080, F, 1, 1},
    {"Thirty1080IsNtsc", 1920, 1080, 30, {}, "1080i29.97", 1920, 1080, F, 1, 1},
    // a full 1080p50 keeps more in 1080i's fields than in 720p's frames
    {"Fifty1080IntoFields", 1920, 1080, 50, {}, "1080i25", 1920, 1080, I, 1, 1},
    {"Sixty1080IntoFields", 1920, 1080, 59.94, {}, "1080i29.97", 1920, 1080, I, 1, 1},
    // a picture of 900 lines keeps more whole at 720 than in fields of 540
    {"Sixty900Into720", 1600, 900, 60, {}, "720p59.94", 1280, 720, P, 1, 1},
    {"Film720", 1280, 720, 23.976, {}, "720p23.976", 1280, 720, P, 1, 1},
    {"Fifty720", 1280, 720, 50, {}, "720p50", 1280, 720, P, 1, 1},
    {"Sixty720", 1280, 720, 59.94, {}, "720p59.94", 1280, 720, P, 1, 1},
    {"Ntsc720Doubled", 1280, 720, 29.97, {}, "720p59.94", 1280, 720, P, 1, 1},
    {"Pal720Doubled", 1280, 720, 25, {}, "720p50", 1280, 720, P, 1, 1},
    {"Ntsc480Narrow", 720, 480, 29.97, 4.0 / 3, "480i29.97 4:3", 720, 480, F, 10, 11},
    {"Ntsc480Wide", 720, 480, 29.97, 16.0 / 9, "480i29.97 16:9", 720, 480, F, 40, 33},
    {"Pal576Narrow", 720, 576, 25, 4.0 / 3, "576i25 4:3", 720, 576, F, 12, 11},
    {"Pal576Wide", 720, 576, 25, 16.0 / 9, "576i25 16:9", 720, 576, F, 16, 11},
    // square pixels: 640×360 is 16:9, 640×480 4:3
    {"SmallWide", 640, 360, 29.97, {}, "480i29.97 16:9", 720, 480, F, 40, 33},
    {"SmallNarrowFilm", 640, 480, 23.976, {}, "480i29.97 4:3", 720, 480, F, 10, 11},
    {"Pal576Progressive50", 720, 576, 50, 16.0 / 9, "576i25 16:9", 720, 576, I, 16, 11},
    {"Unknown", {}, {}, {}, {}, "1080i29.97", 1920, 1080, F, 1, 1},
};

} // namespace

class BlurayFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(BlurayFormatTest, IsTheNearestOfTheDiscs)
{
    const FormatCase &c = GetParam();
    const BlurayFormat format = BlurayFormatFor(c.width, c.height, c.fps, c.aspect);
    EXPECT_EQ(format.Name(), QString::fromLatin1(c.format));
    // The name gives the lines but not the columns, so the size is checked on its own.
    EXPECT_EQ(format.width, c.formatWidth);
    EXPECT_EQ(format.height, c.formatHeight);
    EXPECT_EQ(format.scan, c.scan);
    EXPECT_EQ(format.sarNumerator, c.sarNumerator);
    EXPECT_EQ(format.sarDenominator, c.sarDenominator);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BlurayFormatTest, ::testing::ValuesIn(Cases), CaseName{});

TEST(BlurayFormatTest, StaysWithinLevel41sMacroblockRate)
{
    // level 4.1 codes at most 245,760 macroblocks of 16×16 a second
    for (const double fps : {23.976, 24.0, 25.0, 29.97, 30.0, 50.0, 59.94, 60.0, 120.0}) {
        // 3840×2160 and 120 frames a second match no format in the table and have to be brought
        // down.
        for (const auto &[w, h] : {std::pair{1920, 1080}, {1280, 720}, {720, 576}, {3840, 2160}}) {
            const BlurayFormat format = BlurayFormatFor(w, h, fps);
            // Rounded up, as a partly filled block is coded whole: 1080 lines make 68 rows, and
            // 120 × 68 = 8160 blocks.
            const int columns = (format.width + 15) / 16, rows = (format.height + 15) / 16;
            // The rate counts frames, not fields. 1080i29.97 comes to about 244,555, just under
            // the limit; 1080 lines at 50 whole frames would be 408,000.
            const double macroblocks = double(columns * rows) * format.FrameRate();
            EXPECT_LE(macroblocks, 245'760) << w << "x" << h << "@" << fps << ": " << format.Name().toStdString();
        }
    }
}
