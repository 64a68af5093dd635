// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The program's general number text: fifteen significant digits and reading it back.
#include "NumberText.h"
#include "Exception.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <optional>

// Checks rtl::NumberToText and rtl::TextToNumber in both directions, mostly through tables. Each
// table row becomes one run of a parameterised test body, so a new case needs only a new row. The
// tables use default separators, under which the point is the decimal sign, and separate tests
// pass a comma and a point explicitly. A last test chains the two functions and compares texts.
struct GeneralCase {
    long double value;
    const char *text;
};

class NumberToTextTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(NumberToTextTest, WritesFifteenSignificantDigits)
{
    const auto &c = GetParam();
    // The comparison is between strings, so a changed exponent form, a trailing zero or a lost
    // sign fails even where the number is the same.
    EXPECT_EQ(rtl::NumberToText(c.value, rtl::NumberSeparators{}), QString::fromUtf8(c.text));
}

// Rounding comes before the choice of form: 999999999999999.5 has 15 integer digits but rounds up
// to 16, hence 1E15, and 0.000099999999999999999 rounds up to 0.0001 and stays fixed. Negative
// zero loses its sign. The 1E4000 row needs a long double with a wider exponent range than double.
INSTANTIATE_TEST_SUITE_P(
    Forms, NumberToTextTest,
    ::testing::Values(GeneralCase{0, "0"}, GeneralCase{-0.0L, "0"}, GeneralCase{4700, "4700"},
                      GeneralCase{-2.5L, "-2.5"}, GeneralCase{100, "100"}, GeneralCase{0.1L, "0.1"},
                      GeneralCase{4700.5L, "4700.5"},
                      // the 15th significant digit is rounded, halves away from zero
                      GeneralCase{254.64062502964449L, "254.640625029644"}, GeneralCase{1.0L / 3, "0.333333333333333"},
                      GeneralCase{2.0L / 3, "0.666666666666667"}, GeneralCase{0.1234567890123455L, "0.123456789012346"},
                      GeneralCase{9.9999999999999999L, "10"},
                      // up to 15 integer digits stay fixed, more take the E form, also after a carry
                      GeneralCase{123456789012345.0L, "123456789012345"},
                      GeneralCase{1234567890123456.0L, "1.23456789012346E15"}, GeneralCase{999999999999999.5L, "1E15"},
                      GeneralCase{1e15L, "1E15"}, GeneralCase{-1e20L, "-1E20"}, GeneralCase{1e4000L, "1E4000"},
                      // magnitudes from 1E-4 stay fixed, smaller ones take the E form with a signed exponent
                      GeneralCase{0.0001L, "0.0001"}, GeneralCase{0.000123L, "0.000123"}, GeneralCase{0.00005L, "5E-5"},
                      GeneralCase{-0.0000123456L, "-1.23456E-5"}, GeneralCase{0.000099999999999999999L, "0.0001"},
                      GeneralCase{1e-300L, "1E-300"}));

TEST(NumberToText, UsesTheLocaleDecimalSeparatorAndNoGrouping)
{
    const rtl::NumberSeparators german{QStringLiteral(","), QStringLiteral(".")};
    // With grouping this would read 1.234.567,5, so the second separator must not show up in the
    // result.
    EXPECT_EQ(rtl::NumberToText(1234567.5L, german), QStringLiteral("1234567,5"));
    EXPECT_EQ(rtl::NumberToText(0.000015L, german), QStringLiteral("1,5E-5"));
}

struct NumberCase {
    const char *text;
    std::optional<long double> value; // empty: the conversion error
};

class TextToNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TextToNumberTest, ReadsOrRaisesTheConversionError)
{
    const auto &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    // This asks whether a number is expected, not whether it is nonzero, so the "0.0" row is
    // compared here too.
    if (c.value) {
        EXPECT_EQ(rtl::TextToNumber(text, rtl::NumberSeparators{}), *c.value) << c.text;
        return;
    }
    // Caught by hand because the message is checked as well as the type.
    try {
        rtl::TextToNumber(text, rtl::NumberSeparators{});
        ADD_FAILURE() << "no error for " << c.text;
    } catch (const rtl::Exception &e) {
        // The message quotes the input as given, so the row of two blanks expects both between the
        // quotes.
        EXPECT_EQ(e.message(), QStringLiteral("'%1' は浮動小数点数ではありません").arg(text));
    }
}

// Blanks around a number are dropped, but one inside it is an error. Hexadecimal, inf, nan and
// full-width digits are refused, and 1e99999 must raise the error rather than give infinity.
INSTANTIATE_TEST_SUITE_P(
    Syntax, TextToNumberTest,
    ::testing::Values(NumberCase{"4700", 4700.0L}, NumberCase{"254.640625029644", 254.640625029644L},
                      NumberCase{"0.0", 0.0L}, NumberCase{" -1.5  ", -1.5L}, NumberCase{"+2", 2.0L},
                      NumberCase{".5", 0.5L}, NumberCase{"5.", 5.0L}, NumberCase{"5E-5", 0.00005L},
                      NumberCase{"1.5e+2", 150.0L}, NumberCase{"1E4000", 1e4000L}, NumberCase{"0.1", 0.1L},
                      NumberCase{"", std::nullopt}, NumberCase{"  ", std::nullopt}, NumberCase{"abc", std::nullopt},
                      NumberCase{".", std::nullopt}, NumberCase{"-", std::nullopt}, NumberCase{"1.2.3", std::nullopt},
                      NumberCase{"1,5", std::nullopt}, NumberCase{"1e", std::nullopt}, NumberCase{"e5", std::nullopt},
                      NumberCase{"--1", std::nullopt}, NumberCase{"1 2", std::nullopt},
                      NumberCase{"0x10", std::nullopt}, NumberCase{"inf", std::nullopt},
                      NumberCase{"nan", std::nullopt}, NumberCase{"1e99999", std::nullopt},
                      NumberCase{"１２", std::nullopt}));

TEST(TextToNumber, ReadsTheLocaleSeparatorAndThePoint)
{
    const rtl::NumberSeparators german{QStringLiteral(","), QStringLiteral(".")};
    EXPECT_EQ(rtl::TextToNumber(QStringLiteral("1,5"), german), 1.5L);
    EXPECT_EQ(rtl::TextToNumber(QStringLiteral("0.0"), german), 0.0L);
    // Only one decimal separator may occur, as with "1.2.3" above.
    EXPECT_THROW(rtl::TextToNumber(QStringLiteral("1,5,0"), german), rtl::Exception);
}

TEST(TextToNumber, ReadsBackEveryGeneralText)
{
    for (const long double value : {254.640625029644L, -0.00005L, 1234567890123456.0L, 4700.5L, 1e-300L}) {
        const QString text = rtl::NumberToText(value, rtl::NumberSeparators{});
        // Texts are compared because writing may round: 1234567890123456 becomes
        // 1.23456789012346E15, which reads back as 1234567890123460 but gives the same text again.
        EXPECT_EQ(rtl::NumberToText(rtl::TextToNumber(text, rtl::NumberSeparators{}), rtl::NumberSeparators{}), text);
    }
}
