// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Date-time values: the time of day, its text forms and the picker's way of taking a new time.
#include "DateTime.h"
#include "Exception.h"
#include "FloatText.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <optional>

using rtl::MSecsPerDay;

namespace {
// 2004-04-25 00:30:00 as the form stores it.
constexpr double DesignDateTime = 38102.0208333333;
} // namespace

// The date is the whole part of the first argument, and the time is the fraction of the second
// without its sign. The comparisons are exact. DesignDateTime has only ten decimals, several
// double steps below 38102 + 1/48, so the first check passes only if its old fraction is replaced
// and not kept.
TEST(ReplaceTimeOfDay, KeepsTheDateAndTakesTheAbsoluteFraction)
{
    // 0:30:00 read from text lands on the double the calculation examples start from
    EXPECT_EQ(rtl::ReplaceTimeOfDay(DesignDateTime, rtl::TextToTime(QStringLiteral("0:30:00"))), 38102.020833333336);
    EXPECT_EQ(rtl::ReplaceTimeOfDay(38102.5, 8.25), 38102.25);  // whole days dropped
    EXPECT_EQ(rtl::ReplaceTimeOfDay(38102.5, -0.25), 38102.25); // the sign dropped
    // A time of 3.0 has no fraction, so it means midnight and not three days more.
    EXPECT_EQ(rtl::ReplaceTimeOfDay(38102.5, 3.0), 38102.0);
}

// The sign stays here, while ReplaceTimeOfDay drops it. Doubles near 38102 lie about 7.3e-12
// apart, so the fraction comes out as 0.0208333333357587 where 1/48 is 0.0208333333333333. Sixteen
// decimals make that difference visible.
TEST(TimeOfDay, IsTheExactSignedFraction)
{
    // the double that holds date and time has rounded the time of day away from 1/48
    EXPECT_EQ(nvaledit::FormatFixed(rtl::TimeOfDay(38102.020833333336), 16), "0.0208333333357587");
    EXPECT_EQ(rtl::TimeOfDay(-1.25), -0.25L);
    EXPECT_EQ(rtl::TimeOfDay(7.0), 0.0L);
}

TEST(TimeOfDayMSecs, RoundsToWholeMillisecondsWithinOneDay)
{
    EXPECT_EQ(rtl::TimeOfDayMSecs(38102.020833333336), 30 * 60 * 1000);
    // 0.0840625461 of a day is 7263003.983 ms, so cutting instead of rounding would give 7263003.
    EXPECT_EQ(rtl::TimeOfDayMSecs(38102 + 0.0840625461), 7263004); // 2:01:03.004
    EXPECT_EQ(rtl::TimeOfDayMSecs(0.4999999 / MSecsPerDay), 0);
    EXPECT_EQ(rtl::TimeOfDayMSecs(1.5000001 / MSecsPerDay), 2);
    // 86399999.6 ms rounds to 86400000, a full day, which has to wrap to 0 to stay below
    // MSecsPerDay.
    EXPECT_EQ(rtl::TimeOfDayMSecs(1 - 0.4 / MSecsPerDay), 0); // rounds up to the next midnight
    EXPECT_EQ(rtl::TimeOfDayMSecs(-0.25), 6 * 3600 * 1000);
}

TEST(TimeFromMSecs, IsReadBackAsTheSameMillisecondAcrossTheDay)
{
    // The step of 999 changes the last three digits at each turn, so the loop meets every
    // millisecond part without trying all 86400000 values. Adding 38102 costs less than a
    // thousandth of a millisecond, which the rounding takes back. ASSERT stops at the first
    // mismatch instead of reporting thousands.
    for (int msecs = 0; msecs < MSecsPerDay; msecs += 999)
        ASSERT_EQ(rtl::TimeOfDayMSecs(38102 + rtl::TimeFromMSecs(msecs)), msecs);
}

TEST(TimeToText, WritesTwoDigitFieldsAndDropsTheMilliseconds)
{
    EXPECT_EQ(rtl::TimeToText(38102.020833333336, QStringLiteral(":")), QStringLiteral("00:30:00"));
    EXPECT_EQ(rtl::TimeToText(38102 + 0.0840625461, QStringLiteral(":")), QStringLiteral("02:01:03"));
    // 0.1814648 of a day is 15678.56 s, which is 4:21:18.56. The seconds are cut and not rounded
    // to 19.
    EXPECT_EQ(rtl::TimeToText(8.1814648, QStringLiteral(":")), QStringLiteral("04:21:18"));
    EXPECT_EQ(rtl::TimeToText(rtl::TimeFromMSecs(MSecsPerDay - 1), QStringLiteral(":")), QStringLiteral("23:59:59"));
    // This is less than a thousandth of a millisecond before midnight. Rounding to milliseconds
    // comes before the split into fields, so the text is 00:00:00 and not 23:59:59.
    EXPECT_EQ(rtl::TimeToText(0.99999999999, QStringLiteral(":")), QStringLiteral("00:00:00"));
    EXPECT_EQ(rtl::TimeToText(38102 + 0.0840625461, QStringLiteral(".")), QStringLiteral("02.01.03"));
}

TEST(LocaleTimeSeparator, IsWhatFollowsTheHours)
{
    EXPECT_EQ(rtl::LocaleTimeSeparator(QLocale(QStringLiteral("ja_JP"))), QStringLiteral(":"));
    EXPECT_EQ(rtl::LocaleTimeSeparator(QLocale(QStringLiteral("en_US"))), QStringLiteral(":"));
    EXPECT_EQ(rtl::LocaleTimeSeparator(QLocale(QStringLiteral("fi_FI"))), QStringLiteral("."));
    EXPECT_EQ(rtl::LocaleTimeSeparator(QLocale::c()), QStringLiteral(":"));
}

struct TimeTextCase {
    const char *text;
    std::optional<int> msecs; // empty: the conversion error
};

class TextToTimeTest : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(TextToTimeTest, ReadsATimeOfDayOrRaisesTheConversionError)
{
    const auto &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    if (c.msecs) {
        // The doubles are compared exactly, so reading a text must land on the very value
        // TimeFromMSecs gives.
        EXPECT_EQ(rtl::TextToTime(text, QStringLiteral(":")), rtl::TimeFromMSecs(*c.msecs)) << c.text;
        return;
    }
    try {
        rtl::TextToTime(text, QStringLiteral(":"));
        // Reached only if the conversion returned; without it a text wrongly accepted would pass.
        ADD_FAILURE() << "no error for " << c.text;
    } catch (const rtl::Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'%1' は時刻ではありません").arg(text));
    }
}

// Two or three fields are read, each with one digit or two, and 12:30 is 12.5 hours or 45000000
// ms. Hours end at 23, minutes and seconds at 59. Signs, blanks and full-width digits are refused,
// and so is an hour count too large for an int, which must not wrap into range.
INSTANTIATE_TEST_SUITE_P(Syntax, TextToTimeTest,
                         ::testing::Values(TimeTextCase{"0:30:00", 1800000}, TimeTextCase{"02:01:03", 7263000},
                                           TimeTextCase{"23:59:59", MSecsPerDay - 1000},
                                           TimeTextCase{"12:30", 45000000}, TimeTextCase{"0:0:0", 0},
                                           TimeTextCase{"25:00:00", std::nullopt},
                                           TimeTextCase{"24:00:00", std::nullopt},
                                           TimeTextCase{"12:60:00", std::nullopt},
                                           TimeTextCase{"12:00:60", std::nullopt}, TimeTextCase{"", std::nullopt},
                                           TimeTextCase{"12", std::nullopt}, TimeTextCase{"12:", std::nullopt},
                                           TimeTextCase{"1:2:3:4", std::nullopt}, TimeTextCase{"a:b", std::nullopt},
                                           TimeTextCase{"-1:00", std::nullopt}, TimeTextCase{"+1:00", std::nullopt},
                                           TimeTextCase{" 1:00", std::nullopt}, TimeTextCase{"１:00", std::nullopt},
                                           TimeTextCase{"99999999999:00", std::nullopt}));

TEST(TextToTime, ReadsTheLocaleSeparatorAndTheColon)
{
    EXPECT_EQ(rtl::TextToTime(QStringLiteral("02.01.03"), QStringLiteral(".")), rtl::TimeFromMSecs(7263000));
    EXPECT_EQ(rtl::TextToTime(QStringLiteral("0:30:00"), QStringLiteral(".")), rtl::TimeFromMSecs(1800000));
    // The full stop counts only when it is the separator passed in, whereas the colon is read
    // beside any other.
    EXPECT_THROW(rtl::TextToTime(QStringLiteral("1.30"), QStringLiteral(":")), rtl::Exception);
}
