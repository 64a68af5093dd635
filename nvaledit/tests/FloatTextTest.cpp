// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "FloatText.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using nvaledit::FormatFixed;
using nvaledit::PlainText;
using nvaledit::TextToFloat;

// Checks the conversions between long double and decimal text in both directions. Tables of cases
// feed the parameterised tests for FormatFixed and TextToFloat, and single tests cover separators,
// PlainText, the ends of the range and a random comparison with the C library. The expected
// results rest on an extended long double with a 64-bit mantissa. They also rest on rounding in
// two steps: first to 18 significant digits, then to the decimals asked for, with halves going
// away from zero.
struct FixedCase {
    long double value;
    int decimals;
    bool grouped;
    const char *text;
};

class FormatFixedTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, ProducesText)
{
    const auto &c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.grouped), c.text);
}

// The second step differs from printf on ties: 4700.25 is exact in binary and printf would give
// 4700.2, but here it must give 4,700.3. The first step is what makes -0.05L a tie at all: its
// binary value is not exactly 0.05, but its 18 digits are, so one decimal gives -0.1. In the
// thirty-digit case the digits after ...345678 begin with 9, so the 18 digits end in 679 and
// twelve zeros follow.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatFixedTest,
    ::testing::Values(
        // halves go away from zero
        FixedCase{0.125L, 2, false, "0.13"}, FixedCase{2.5L, 0, false, "3"}, FixedCase{-2.5L, 0, false, "-3"},
        FixedCase{0.5L, 0, false, "1"}, FixedCase{1234.5L, 0, true, "1,235"}, FixedCase{4700.25L, 1, true, "4,700.3"},
        // a carry adds an integer digit and a group
        FixedCase{999.995L, 2, true, "1,000.00"}, FixedCase{9.5L, 0, false, "10"},
        // 18 significant digits first: this value is just below 2.5 in binary, but 2.50000000000000000 decimally
        FixedCase{2.4999999999999999999L, 0, false, "3"}, FixedCase{1.0L / 3, 20, false, "0.33333333333333333300"},
        FixedCase{0.1L, 20, false, "0.10000000000000000000"},
        // sign only when a shown digit is not zero
        FixedCase{-0.04L, 1, false, "0.0"}, FixedCase{-0.0L, 2, false, "0.00"}, FixedCase{-0.05L, 1, false, "-0.1"},
        FixedCase{0, 0, true, "0"}, FixedCase{0.004L, 2, false, "0.00"}, FixedCase{0.005L, 2, false, "0.01"},
        // exact decimals, trailing zeros included, grouping of the integer part only
        FixedCase{4700, 1, true, "4,700.0"}, FixedCase{-1234567.875L, 3, false, "-1234567.875"},
        FixedCase{-1234567.875L, 3, true, "-1,234,567.875"}, FixedCase{999999999, 0, true, "999,999,999"},
        FixedCase{123456, 0, true, "123,456"}, FixedCase{1234, 2, true, "1,234.00"},
        // large magnitudes stay fixed, beyond 18 digits as zeros
        FixedCase{1e20L, 0, false, "100000000000000000000"},
        FixedCase{123456789012345678901234567890.0L, 0, true, "123,456,789,012,345,679,000,000,000,000"},
        FixedCase{1e-30L, 3, false, "0.000"}));

TEST(FormatFixed, NeverShowsAnExponentAtAnyMagnitude)
{
    const long double extremes[] = {std::numeric_limits<long double>::max(), -std::numeric_limits<long double>::max(),
                                    std::numeric_limits<long double>::min(),
                                    std::numeric_limits<long double>::denorm_min()};
    for (const long double v : extremes) {
        const std::string text = FormatFixed(v, 2, true);
        // Only the first 40 characters go into the failure message, as the largest values run to
        // thousands of digits.
        EXPECT_EQ(text.find_first_not_of("-0123456789,."), std::string::npos) << text.substr(0, 40);
    }
    // The largest extended value is about 1.19e4932, which has 4933 digits before the point.
    EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::max(), 0).size(), 4933u);
    EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::min(), 2), "0.00");
}

TEST(LocalizeNumber, UsesTheGivenSeparators)
{
    // The decimal separator comes first, the group separator second. German swaps the two
    // characters, so replacing one kind throughout and then the other would mix them up; this case
    // catches that.
    const nvaledit::NumberSeparators german{QStringLiteral(","), QStringLiteral(".")};
    EXPECT_EQ(nvaledit::LocalizeNumber("-1,234,567.875", german), QStringLiteral("-1.234.567,875"));
    const nvaledit::NumberSeparators french{QStringLiteral(","), QStringLiteral("\u202f")};
    EXPECT_EQ(nvaledit::LocalizeNumber("1,234.5", french), QStringLiteral("1\u202f234,5"));
    // Default separators leave the text as FormatFixed writes it.
    EXPECT_EQ(nvaledit::LocalizeNumber("1,234.5", nvaledit::NumberSeparators{}), QStringLiteral("1,234.5"));
}

TEST(PlainText, DropsTrailingZerosAndRoundsAtTheFourteenthDecimal)
{
    EXPECT_EQ(PlainText(1234.5L), "1234.5");
    EXPECT_EQ(PlainText(0.5L), "0.5");
    EXPECT_EQ(PlainText(1234), "1234");
    EXPECT_EQ(PlainText(0), "0");
    EXPECT_EQ(PlainText(1.0L / 3), "0.33333333333333");
    EXPECT_EQ(PlainText(2.0L / 3), "0.66666666666667");
    // The last kept place is 0.00000000000001. Four tenths of it vanish and leave a plain "0"
    // without point or sign; the next line's five tenths are a half and go up.
    EXPECT_EQ(PlainText(0.000000000000004L), "0");
    EXPECT_EQ(PlainText(0.000000000000005L), "0.00000000000001");
    EXPECT_EQ(PlainText(999999999999999), "999999999999999");
    EXPECT_EQ(PlainText(9999999.99L), "9999999.99");
}

// An empty `value` means the text must be refused, which is not the same as reading it as 0.
struct ParseCase {
    const char *text;
    std::optional<long double> value;
};

class TextToFloatTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TextToFloatTest, ReadsOnlyPlainDecimals)
{
    const auto &c = GetParam();
    EXPECT_EQ(TextToFloat(c.text), c.value) << c.text;
}

// A point alone is enough for a number, so "." and "-." read as 0, while an empty text or a lone
// sign is refused. Exponents, group commas, surrounding spaces, hex and the names "inf" and "nan",
// which strtold or a stream might take in part or whole, must all be refused.
INSTANTIATE_TEST_SUITE_P(Syntax, TextToFloatTest,
                         ::testing::Values(ParseCase{"12", 12.0L}, ParseCase{"12.", 12.0L}, ParseCase{".5", 0.5L},
                                           ParseCase{".", 0.0L}, ParseCase{"+5", 5.0L}, ParseCase{"-1234.5", -1234.5L},
                                           ParseCase{"0.1", 0.1L}, ParseCase{"-.", 0.0L}, ParseCase{"0000.2500", 0.25L},
                                           ParseCase{"999999999999999.9", 999999999999999.9L},
                                           ParseCase{"", std::nullopt}, ParseCase{"+", std::nullopt},
                                           ParseCase{"-", std::nullopt}, ParseCase{"5-", std::nullopt},
                                           ParseCase{"1-2", std::nullopt}, ParseCase{"1.2.3", std::nullopt},
                                           ParseCase{"1e5", std::nullopt}, ParseCase{" 12", std::nullopt},
                                           ParseCase{"12 ", std::nullopt}, ParseCase{"inf", std::nullopt},
                                           ParseCase{"nan", std::nullopt}, ParseCase{"0x10", std::nullopt},
                                           ParseCase{"1,234", std::nullopt}, ParseCase{"+-1", std::nullopt}));

TEST(TextToFloat, RefusesValuesBeyondTheExtendedRange)
{
    // Built in place: GCC 12 at -O3 warns falsely (array-bounds) about a short string joined to a long one.
    const auto oneAndZeros = [](std::size_t zeros) { return std::string(zeros + 1, '0').replace(0, 1, "1"); };
    // 1e5000 is above the largest extended value and must come back empty, not as infinity. 1e4000
    // still fits, though it is far beyond the range of a double.
    EXPECT_EQ(TextToFloat(oneAndZeros(5000)), std::nullopt);
    EXPECT_EQ(TextToFloat(oneAndZeros(4000)), std::optional<long double>(1e4000L));
}

// Above 2^64 neighbouring extended values are 2 apart, so 2^64 + 1 is exactly halfway and goes
// down to 2^64, whose mantissa is even.
TEST(TextToFloat, RoundsToTheNearestExtendedValue)
{
    // 2^64 + 1 lies between two extended values; ties go to even
    EXPECT_EQ(TextToFloat("18446744073709551617"), std::optional<long double>(18446744073709551616.0L));
    EXPECT_EQ(TextToFloat("0.1"), std::optional<long double>(0.1L));
}

TEST(FormatFixed, EighteenDigitsAgreeWithTheCLibraryEverywhere)
{
    // Shown with exactly 18 significant digits there is no second rounding, so the text must equal glibc's
    // correctly rounded conversion, whichever way the formatter computed the digits.
    std::mt19937_64 random(42);
    std::uniform_int_distribution<int> exponents(-80, 160);
    for (int i = 0; i < 200000; ++i) {
        // Setting the top bit makes the integer at least 2^63, so the quotient lies in [1, 2) and
        // uses the full 64-bit mantissa. Scaling by 2^-80 to 2^160 then gives values from about
        // 8e-25 to 3e48 without further rounding.
        const long double v =
            std::ldexp(static_cast<long double>(random() | (1ULL << 63)) / 0x1p63L, exponents(random));
        std::array<char, 128> reference;
        // One digit before the point and 17 after it make 18. The exponent is read from this
        // rounded text, so a carry such as 9.99... to 10 is already counted in it.
        std::snprintf(reference.data(), reference.size(), "%.17Le", v);
        const int exponent10 = std::atoi(std::strchr(reference.data(), 'e') + 1);
        if (exponent10 <= 17) {
            // Picks the decimals that leave exactly 18 significant digits: exponent 3 has four
            // integer digits and takes 14 decimals.
            const int decimals = 17 - exponent10;
            std::snprintf(reference.data(), reference.size(), "%.*Lf", decimals, v);
            ASSERT_EQ(FormatFixed(v, decimals), reference.data());
        } else {
            // From exponent 18 on, "%.0Lf" would print the exact digits beyond the eighteenth,
            // where FormatFixed writes zeros. The reference is therefore put together by hand: the
            // first digit, the 17 after the point, then zeros. Exponent 20 gets three zeros, 21
            // digits in all.
            std::string digits(reference.data(), 1);
            digits.append(reference.data() + 2, 17).append(static_cast<size_t>(exponent10 - 17), '0');
            ASSERT_EQ(FormatFixed(v, 0), digits);
        }
    }
}

// Both numbers have 19 digits and are exact in a long double, so the last 5 is a true tie in the
// first rounding step. That step goes to even, unlike the second: ...005 falls to ...000 because
// the tens digit 0 is even, and ...015 rises to ...020 because 1 is odd.
TEST(FormatFixed, ExactTiesAtTheEighteenthDigitGoToEven)
{
    EXPECT_EQ(FormatFixed(1000000000000000005.0L, 0), "1000000000000000000");
    EXPECT_EQ(FormatFixed(1000000000000000015.0L, 0), "1000000000000000020");
}
