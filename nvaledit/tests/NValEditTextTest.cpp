// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Reading a pasted or outside text into a value.
#include "NValEditFixture.h"

// Checks how TextToValue turns a text into a number, and that a text which is not a well-formed
// number gives zero instead of an error. The first suite feeds literal texts to a control that has
// only its LeadingChar set. The second brings a shown control into a display state through a
// closure, checks the text, and reads that text back. The expected number there is the one the
// text stands for, which can differ from the value that was set.
struct TextCase {
    const char *text;
    long double value;
    char16_t leadingChar;
};

// GoogleTest finds this overload by argument lookup and prints the row with it when a test fails,
// so the text and the leading character can be read together.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" with LeadingChar '" << QString(QChar(c.leadingChar)).toStdString() << '\'';
}

// Two tables use this suite: one for the number syntax, one for blanks around the number. Blanks
// outside are dropped, but a blank inside, as in "1 234" or "$ 12", makes the result zero.
class TextToValueTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextToValueTest, ReadsTheNumberOrZero)
{
    const auto &c = GetParam();
    TNValEdit e;
    // This has to come before the reading, because the leading character decides which prefix is
    // accepted: "$1,234" is 1234 with ' ' and zero with '*'.
    e.SetLeadingChar(QChar(c.leadingChar));
    EXPECT_EQ(e.TextToValue(QString::fromUtf8(c.text)), c.value);
}

// Commas are optional, but where they appear they must form groups of three: "1234.5" and
// "1,234.5" read alike, while "12,34" and "1234,567" give zero. One prefix may stand before the
// sign or digits, so "$$5" fails. With a blank leading character the dollar, yen and backslash
// forms are accepted; setting another character replaces that set. Exponents, "inf" and
// hexadecimal are refused even though C number parsers take them.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TextToValueTest,
    ::testing::Values(TextCase{"1,234.5", 1234.5L, ' '}, TextCase{"１，２３４．５", 1234.5L, ' '},
                      TextCase{"1234.5", 1234.5L, ' '}, TextCase{"1,234,567", 1234567, ' '},
                      TextCase{"$1,000", 1000, ' '}, TextCase{"\\1,000", 1000, ' '}, TextCase{"¥1,000", 1000, ' '},
                      TextCase{"￥1,000", 1000, ' '}, TextCase{"＄１０００", 1000, ' '}, TextCase{"-1,234", -1234, ' '},
                      TextCase{"-123,456", -123456, ' '}, TextCase{"+5", 5, ' '}, TextCase{"12.", 12, ' '},
                      TextCase{".5", 0.5L, ' '}, TextCase{".", 0, ' '}, TextCase{"", 0, ' '}, TextCase{"$", 0, ' '},
                      TextCase{"12,34", 0, ' '}, TextCase{"1234,567", 0, ' '}, TextCase{",123", 0, ' '},
                      TextCase{"-,123", 0, ' '}, TextCase{"1,234.567,8", 0, ' '}, TextCase{"1,,234", 0, ' '},
                      TextCase{"1e5", 0, ' '}, TextCase{"5-", 0, ' '}, TextCase{"1.2.3", 0, ' '},
                      TextCase{"１２３円", 0, ' '}, TextCase{"*1,234", 1234, '*'}, TextCase{"$1,234", 0, '*'},
                      TextCase{"-", 0, ' '}, TextCase{"$$5", 0, ' '}, TextCase{"inf", 0, ' '}, TextCase{"0x10", 0, ' '},
                      TextCase{"1"
                               "000000000000000000000000000000",
                               1e30L, ' '},
                      // a full-width leading character matches itself and its single-byte form
                      TextCase{"￥1,234", 1234, u'￥'}, TextCase{"＄1,234", 1234, u'＄'},
                      TextCase{"$1,234", 1234, u'＄'}, TextCase{"￥-1,234.5", -1234.5L, u'￥'},
                      TextCase{"\\1,234", 1234, u'￥'}, TextCase{"$1,234", 0, u'￥'}));

// A cell copied from a spreadsheet or a text editor comes with blanks or a line break around the number.
INSTANTIATE_TEST_SUITE_P(SurroundingBlanks, TextToValueTest,
                         ::testing::Values(TextCase{" 12", 12, ' '}, TextCase{"12 ", 12, ' '},
                                           TextCase{"12\n", 12, ' '}, TextCase{"1234\r\n", 1234, ' '},
                                           TextCase{" 1,234 ", 1234, ' '}, TextCase{"\t-5\r\n", -5, ' '},
                                           TextCase{"\u3000１２\u3000", 12, ' '}, TextCase{" $1,000\n", 1000, ' '},
                                           TextCase{"\n*7\n", 7, '*'}, TextCase{"1 234", 0, ' '},
                                           TextCase{"12\n34", 0, ' '}, TextCase{"$ 12", 0, ' '},
                                           TextCase{" \r\n", 0, ' '}));

TEST(TextToValue, TooLargeForTheExtendedFormatReadsAsZero)
{
    TNValEdit e;
    // 5000 nines are near 1e5000, beyond the largest extended value of about 1.19e4932. The result
    // is zero, neither an infinity nor the control's maximum.
    EXPECT_EQ(e.TextToValue(QString(5000, QLatin1Char('9'))), 0);
}

struct OwnTextCase {
    const char *name;
    std::function<void(TNValEdit &)> show;
    const char *text;
    // This is the number in the text, not the control's Value(): 1234.5678 shown as "1,234.57"
    // must read back as 1234.57, and the "-" shown for -0.000000001 as 0.
    long double value;
};

class OwnTextTest : public ::testing::TestWithParam<OwnTextCase> {};

TEST_P(OwnTextTest, ReadsBackToTheShownValue)
{
    const auto &c = GetParam();
    ShownEdit w;
    c.show(*w.edit);
    // Checked first and fatally, since a read-back of some other text would prove nothing about
    // this display state.
    ASSERT_EQ(w.edit->Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(w.edit->TextToValue(w.edit->Text()), c.value);
}

INSTANTIATE_TEST_SUITE_P(Display, OwnTextTest,
                         ::testing::Values(OwnTextCase{"GroupedNegative",
                                                       [](TNValEdit &e) {
                                                           // The value has 7 integer digits and 3 decimals.
                                                           // With the default of 9 digits the last decimal
                                                           // would be rounded away, so the limit is raised
                                                           // before the value is set.
                                                           e.SetMaxDigits(10);
                                                           e.SetValue(-1234567.875L);
                                                       },
                                                       "-1,234,567.875", -1234567.875L},
                                           OwnTextCase{"LeadingChar",
                                                       [](TNValEdit &e) {
                                                           e.SetLeadingChar(QLatin1Char('#'));
                                                           e.SetValue(-1234);
                                                       },
                                                       "#-1,234", -1234},
                                           OwnTextCase{"FullWidthLeadingChar",
                                                       [](TNValEdit &e) {
                                                           // The full-width sign is shown as it was set, not
                                                           // narrowed, so the reader has to accept it in this
                                                           // form.
                                                           e.SetLeadingChar(QChar(u'￥'));
                                                           e.SetValue(1234);
                                                       },
                                                       "￥1,234", 1234},
                                           OwnTextCase{"TrailingPoint",
                                                       [](TNValEdit &e) {
                                                           e.SetValue(12);
                                                           // The point has to be typed after the value is set,
                                                           // because formatting 12 by itself gives "12" without
                                                           // a point.
                                                           QTest::keyClick(&e, '.');
                                                       },
                                                       "12.", 12},
                                           OwnTextCase{"Rounded",
                                                       [](TNValEdit &e) {
                                                           e.SetFixDecimal(2);
                                                           e.SetValue(1234.5678L);
                                                       },
                                                       "1,234.57", 1234.57L},
                                           OwnTextCase{"ZeroDisplayed",
                                                       [](TNValEdit &e) {
                                                           e.SetZeroDisplay(true);
                                                           e.SetValue(0);
                                                       },
                                                       "0", 0},
                                           OwnTextCase{"Empty", [](TNValEdit &e) { e.SetValue(0); }, "", 0},
                                           OwnTextCase{"LoneMinus", [](TNValEdit &e) { e.SetValue(-0.000000001L); },
                                                       "-", 0}),
                         CaseName{});
