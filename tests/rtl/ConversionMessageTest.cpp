// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// How the number and time conversions' messages quote the text they refuse.
#include "CaseName.h"
#include "DateTime.h"
#include "Exception.h"
#include "NumberText.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <string>

struct QuotedCase {
    std::string name;
    QString value;
    QString quoted; // as the conversion messages show it
};

class ConversionMessageTest : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(ConversionMessageTest, QuotesAShortValueWholeAndALongOneCut)
{
    const auto &c = GetParam();
    const auto message = [](const auto &convert) {
        try {
            convert();
        } catch (const rtl::Exception &e) {
            return e.message();
        }
        return QString();
    };
    // Both are refused for the trailing "x" only, so a cut that is not at the end shows.
    EXPECT_EQ(message([&] { rtl::TextToNumber(c.value); }), c.quoted + QStringLiteral(" は浮動小数点数ではありません"));
    EXPECT_EQ(message([&] { rtl::TextToTime(c.value); }), c.quoted + QStringLiteral(" は時刻ではありません"));
}

const QString Digits63 = QString(63, QLatin1Char('1'));
const QString Clef = QStringLiteral("\U0001D11E"); // two UTF-16 units

INSTANTIATE_TEST_SUITE_P(
    Lengths, ConversionMessageTest,
    ::testing::Values(
        QuotedCase{"Short", QStringLiteral("1,5x"), QStringLiteral("'1,5x'")},
        QuotedCase{"Empty", QString(), QStringLiteral("''")},
        QuotedCase{"AtTheBound", Digits63 + QLatin1Char('x'), QLatin1Char('\'') + Digits63 + QStringLiteral("x'")},
        QuotedCase{"OneBeyond", Digits63 + QStringLiteral("1x"), QLatin1Char('\'') + Digits63 + QStringLiteral("1…'")},
        QuotedCase{"Megabyte", QString(1 << 20, QLatin1Char('9')) + QLatin1Char('x'),
                   QLatin1Char('\'') + QString(64, QLatin1Char('9')) + QStringLiteral("…'")},
        QuotedCase{"PairNotSplit", Digits63 + Clef + QLatin1Char('x'),
                   QLatin1Char('\'') + Digits63 + QStringLiteral("…'")},
        QuotedCase{"PairBeforeTheCut", QString(62, QLatin1Char('1')) + Clef + QStringLiteral("1x"),
                   QLatin1Char('\'') + QString(62, QLatin1Char('1')) + Clef + QStringLiteral("…'")}),
    CaseName{});
