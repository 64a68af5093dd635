// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The numeric edit's model alone, without a widget: keys in, text, value, typing state and refusals out.
#include "QStringPrinter.h"

#include <NValEdit/NValModel.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

// Drives an NValModel with short key strings and direct setting calls, then compares its text,
// value, typing state and reported results with the expected ones. The typing and display rows
// share one test body, which configures a model, passes the row's keys through Keys and checks the
// outcome. The design rows share another, which switches design mode on after the setup and
// examines the result of a single write. Separate tests cover reading, pasting, the display
// listener and showing a value without storing it. The printer makes a failed comparison of typing
// states readable, for example as 6/2/point/no minus.
inline void PrintTo(const NValTyping &t, std::ostream *os)
{
    *os << t.digits << '/' << t.decimals << '/' << (t.point ? "point" : "no point") << '/'
        << (t.minus ? "minus" : "no minus");
}

namespace {

// Runs keys on the model: digits, '.', '-', 'B' Backspace, 'D' Delete, 'E' Escape (restore), and 'S' in front of
// a key for a whole selection that the key replaces. Returns the number of refused keys.
int Keys(NValModel &m, const std::string &keys)
{
    int refused = 0;
    bool selected = false;
    for (const char k : keys) {
        // S sends nothing to the model. It marks the next key, so "-123S7" types four keys plainly
        // and then calls Type for 7 with the selection flag set.
        if (k == 'S') {
            selected = true;
            continue;
        }
        NValResult r;
        if (k == 'B')
            r = m.Backspace(selected);
        else if (k == 'D')
            r = m.Delete(selected);
        else if (k == 'E')
            r = m.Restore();
        else
            r = m.Type(QLatin1Char(k), selected);
        // A key that changes nothing is not necessarily refused: the row "123D" leaves 123 as it
        // is and still expects a count of 0.
        refused += r.refused ? 1 : 0;
        // A selection lasts for one key, because the key that replaces it also ends it.
        selected = false;
    }
    return refused;
}

struct ModelCase {
    // Ends up in the name of the generated test, so it must be unique within its suite and hold
    // only letters, digits and underscores.
    const char *name;
    // May be empty, written {} in the rows, for a model with its default settings.
    std::function<void(NValModel &)> configure;
    const char *keys;
    const char *text;
    // Compared exactly, so fractions that binary cannot hold, such as 1.23L, need the L suffix. A
    // plain double literal could differ from the model's value where long double is wider.
    long double value;
    NValTyping typing;
    // Stays last with a default, so that rows without a refused key can leave it out.
    int refused = 0;
};

class ModelKeysTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelKeysTest, KeysGiveTextValueAndTypingState)
{
    const auto &c = GetParam();
    NValModel m;
    // Calling an empty std::function would throw, hence the test.
    if (c.configure)
        c.configure(m);
    // The keys run inside this comparison, so it has to come before the checks of text, value and
    // typing state. An empty key string leaves the configured state to be checked.
    EXPECT_EQ(Keys(m, c.keys), c.refused);
    EXPECT_EQ(m.Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(m.Value(), c.value);
    EXPECT_EQ(m.Typing(), c.typing);
}

// Builds a configure function that sets the two digit limits first and then runs the additional
// steps, so values and keys in those steps already meet the limits.
auto digits(int maxDigits, int fixDecimal, const std::function<void(NValModel &)> &more = {})
{
    // Captures by copy, since the returned function outlives this call and a reference to the
    // default argument would dangle.
    return [=](NValModel &m) {
        m.SetMaxDigits(maxDigits);
        m.SetFixDecimal(fixDecimal);
        if (more)
            more(m);
    };
}
// With fixDecimal at -1 the number of decimals is not fixed. A value passed here is set after the
// limits, so 1234567 under six digits is cut to 999,999 at once.
auto value(long double v, int maxDigits = 9, int fixDecimal = -1)
{
    return digits(maxDigits, fixDecimal, [v](NValModel &m) { m.SetValue(v); });
}

// The typing state lists digits, decimals, point and minus, and the digits include the decimals:
// "1234.50" gives 6 and 2. A zero in front of a typed point counts as well, so "-.0" gives 2 and
// 1. Fixed decimals reserve their places: four digits with two decimals leave two integer digits,
// and the third key of "123" is refused. After 2.7 is shown without decimals as 3, the key 5
// continues from the shown number and gives 35, not a continuation of 2.7.
INSTANTIATE_TEST_SUITE_P(
    Typing, ModelKeysTest,
    ::testing::Values(
        ModelCase{"Digits", {}, "1234", "1,234", 1234, {4, 0, false, false}},
        ModelCase{"DigitsUngrouped", [](NValModel &m) { m.SetPutAComma(false); }, "1234", "1234", 1234,
                  {4, 0, false, false}},
        ModelCase{"PointOnZero", {}, ".", "0.", 0, {1, 0, true, false}},
        ModelCase{"PointAfterTwoDigits", {}, "12.", "12.", 12, {2, 0, true, false}},
        ModelCase{"TwoDecimals", {}, "1234.50", "1,234.50", 1234.5L, {6, 2, true, false}},
        ModelCase{"MinusOnZero", {}, "-", "-", 0, {0, 0, false, true}},
        ModelCase{"MinusOnZeroDisplayed", [](NValModel &m) { m.SetZeroDisplay(true); }, "-", "-0", 0,
                  {0, 0, false, true}},
        ModelCase{"MinusOnZeroWithLeadingChar", [](NValModel &m) { m.SetLeadingChar(QLatin1Char('$')); }, "-", "$-", 0,
                  {0, 0, false, true}},
        ModelCase{"MinusAndPointOnZero", {}, "-.0", "-0.0", 0, {2, 1, true, true}},
        ModelCase{"NegativeNumber", {}, "-12.5", "-12.5", -12.5L, {3, 1, true, true}},
        ModelCase{"MinusTwiceIsPositive", {}, "12--", "12", 12, {2, 0, false, false}},
        ModelCase{"MaxDigitsRefusesTheNextDigit", digits(3, -1), "1234", "123", 123, {3, 0, false, false}, 1},
        ModelCase{"PointAtMaxDigitsRefused", digits(2, -1), "12.", "12", 12, {2, 0, false, false}, 1},
        ModelCase{"SecondPointRefusedButKept", {}, "1..", "1.", 1, {1, 0, true, false}, 1},
        ModelCase{"FixDecimalZeroRefusesThePoint", digits(6, 0), "1.", "1", 1, {1, 0, false, false}, 1},
        ModelCase{"FixDecimalLimitsDecimals", digits(7, 2), "1.234", "1.23", 1.23L, {3, 2, true, false}, 1},
        ModelCase{"FixDecimalLimitsIntegerDigits", digits(4, 2), "123", "12", 12, {2, 0, false, false}, 1},
        ModelCase{"MinusRefusedWhenNotPermitted", [](NValModel &m) { m.SetPrmtNegative(false); }, "5-", "5", 5,
                  {1, 0, false, false}, 1},
        ModelCase{"BackspaceRemovesTheLastDigit", {}, "1234B", "123", 123, {3, 0, false, false}},
        ModelCase{"BackspaceTakesPointWithLastIntegerDigit", {}, "12.5BB", "1", 1, {1, 0, false, false}},
        ModelCase{"BackspaceToEmptyDropsTheMinus", {}, "-5B", "", 0, {0, 0, false, false}},
        ModelCase{"BackspaceOverSelectionClears", {}, "-123SB", "", 0, {0, 0, false, false}},
        ModelCase{"DeleteWithoutSelectionKeeps", {}, "123D", "123", 123, {3, 0, false, false}},
        ModelCase{"DeleteOverSelectionClears", {}, "123SD", "", 0, {0, 0, false, false}},
        ModelCase{"DelAllClearClearsWithoutSelection", [](NValModel &m) { m.SetDelAllClear(true); }, "123D", "", 0,
                  {0, 0, false, false}},
        ModelCase{"DigitReplacesSelection", {}, "-123S7", "7", 7, {1, 0, false, false}},
        ModelCase{"MinusOverSelectionStartsANegativeNumber", {}, "123S-", "-", 0, {0, 0, false, true}},
        ModelCase{"PointOverSelectedNegativeKeepsTheSign", {}, "-12S.", "-0.", 0, {1, 0, true, true}},
        ModelCase{"DigitAfterRoundedValueTypesOnTheWholeNumber", value(2.7L, 9, 0), "5", "35", 35,
                  {2, 0, false, false}},
        ModelCase{"EscapeRestoresTheSavedValue",
                  [](NValModel &m) {
                      // The keys 1, 2 and 3 go on from this value, and Escape then has to bring it
                      // back.
                      m.SetValue(42);
                      // Escape returns to what was saved here, so without this call the row would
                      // not test a known value.
                      m.SaveValue();
                  },
                  "123E", "42", 42, {2, 0, false, false}}),
    [](const ::testing::TestParamInfo<ModelCase> &row) { return std::string(row.param.name); });

// The text of a value under the digit settings, and the typing state typing goes on from.
INSTANTIATE_TEST_SUITE_P(
    Display, ModelKeysTest,
    ::testing::Values(
        ModelCase{"Thousand", value(1000, 6, 0), "", "1,000", 1000, {4, 0, false, false}},
        ModelCase{"RoundsHalfUp", value(1234.5L, 6, 0), "", "1,235", 1234.5L, {4, 0, false, false}},
        ModelCase{"FixedDecimal", value(4700, 7, 1), "", "4,700.0", 4700, {5, 1, true, false}},
        ModelCase{"FixedDecimalRounded", value(4700.25L, 7, 1), "", "4,700.3", 4700.25L, {5, 1, true, false}},
        ModelCase{"Zero", value(0), "", "", 0, {0, 0, false, false}},
        ModelCase{"ZeroDisplayed",
                  digits(9, -1, [](NValModel &m) { m.SetZeroDisplay(true); }),
                  "",
                  "0",
                  0,
                  {0, 0, false, false}},
        ModelCase{"ZeroDisplayedWithLeadingChar",
                  digits(9, -1,
                         [](NValModel &m) {
                             m.SetLeadingChar(QLatin1Char('$'));
                             // Without this setting a zero gives an empty text, as the row "Zero"
                             // shows. With it the leading character stands before the 0.
                             m.SetZeroDisplay(true);
                         }),
                  "",
                  "$0",
                  0,
                  {0, 0, false, false}},
        ModelCase{"NegativeGroupedWithLeadingChar",
                  digits(10, -1,
                         [](NValModel &m) {
                             // The leading character comes before the minus sign, giving "$-" and
                             // not "-$".
                             m.SetLeadingChar(QLatin1Char('$'));
                             // Seven integer digits and three decimals just fill the limit of ten.
                             // The fraction .875 is exact in binary, so the comparison does not
                             // depend on rounding.
                             m.SetValue(-1234567.875L);
                         }),
                  "",
                  "$-1,234,567.875",
                  -1234567.875L,
                  {10, 3, true, true}},
        ModelCase{"HalfAwayFromZero", value(0.125L, 9, 2), "", "0.13", 0.125L, {3, 2, true, false}},
        ModelCase{"TooSmallToShowKeepsTheValue", value(-0.000000001L), "", "-", -0.000000001L, {0, 0, false, true}},
        ModelCase{"LimitedToTheLargestThatFits", value(1234567, 6, 0), "", "999,999", 999999, {6, 0, false, false}},
        ModelCase{
            "NaNReadsAsZero", value(std::numeric_limits<long double>::quiet_NaN()), "", "", 0, {0, 0, false, false}},
        ModelCase{"TrailingPointHiddenAtTheDigitLimit",
                  digits(3, -1,
                         [](NValModel &m) {
                             // The point has to be typed while the limit is still three, because
                             // with two digits at a limit of two it would be refused.
                             Keys(m, "12.");
                             // Two digits now fill the limit, so the text becomes "12" without the
                             // point, while the typing state still reports the point as typed.
                             m.SetMaxDigits(2);
                             m.SetZeroDisplay(false); // redisplays with the typing state as it is
                         }),
                  "",
                  "12",
                  12,
                  {2, 0, true, false}}),
    [](const ::testing::TestParamInfo<ModelCase> &row) { return std::string(row.param.name); });

TEST(NValModel, ShowValueUsesTheTypingStateWithoutStoringTheValue)
{
    NValModel m;
    // Leaves a typed minus, a point and one decimal, which is the format the next call has to use.
    Keys(m, "-.0");
    m.ShowValue(-0.04L); // rounds to zero digits: the typed minus stays
    EXPECT_EQ(m.Text(), QStringLiteral("-0.0"));
    // The stored value is still the zero from the keys, not the -0.04 that was shown.
    EXPECT_EQ(m.Value(), 0);
    // Follows the minus in the text, even though the stored value is zero.
    EXPECT_TRUE(m.ShownNegative());
}

TEST(NValModel, DisplayListenerRunsOnEveryDisplayButNotWhileReading)
{
    NValModel m;
    QStringList shown;
    // Records the text at each call, so the list shows both how often the model displayed and what
    // it displayed.
    m.SetDisplayListener([&] { shown << m.Text(); });
    Keys(m, "12");
    // From here until Loaded neither the settings, the value nor a key may reach the listener.
    m.BeginReading();
    m.SetMaxDigits(6);
    m.SetFixDecimal(0);
    m.SetValue(12345678);
    Keys(m, "3");
    // One entry for each of the two keys typed before reading began. The whole list is compared,
    // so a single additional display would fail here.
    EXPECT_EQ(shown, QStringList({QStringLiteral("1"), QStringLiteral("12")}));

    m.Loaded();
    // Looks at the last entry alone, so Loaded may display more than once as long as it ends with
    // the limited value.
    EXPECT_EQ(shown.back(), QStringLiteral("999,999"));
}

TEST(NValModel, LoadedResetsTheTypingStateAndSavesTheValue)
{
    NValModel m;
    m.BeginReading();
    m.SetMaxDigits(6);
    m.SetFixDecimal(0);
    // Eight digits against a limit of six. The value written while reading is reduced to 999999 by
    // the time Loaded returns.
    m.SetValue(12345678);
    m.Loaded();
    EXPECT_EQ(m.Value(), 999999);
    EXPECT_EQ(m.Text(), QStringLiteral("999,999"));
    EXPECT_EQ(m.Typing(), (NValTyping{6, 0, false, false}));
    // The saved value is the limited one, so a later Escape cannot bring back 12345678.
    EXPECT_EQ(m.SavedValue(), 999999);
}

TEST(NValModel, PasteTextReadsTheNumberAndAnythingElseAsZero)
{
    NValModel m;
    m.SetLeadingChar(QLatin1Char('$'));
    // Surrounding white space, the leading character and the grouping comma are all dropped before
    // the number is read.
    EXPECT_FALSE(m.PasteText(QStringLiteral(" $1,234.5\n")).refused);
    EXPECT_EQ(m.Value(), 1234.5L);
    EXPECT_EQ(m.Text(), QStringLiteral("$1,234.5"));
    // Full-width digits count as digits, so this reads as 123.
    m.PasteText(QStringLiteral("１２３"));
    EXPECT_EQ(m.Value(), 123);
    // The comma does not separate a group of three digits, so the text is no number. The value
    // becomes zero instead of staying at 123.
    m.PasteText(QStringLiteral("12,34"));
    EXPECT_EQ(m.Value(), 0);
}

// ---- design mode: results instead of corrections ----

struct DesignCase {
    const char *name;
    // Runs before design mode is switched on, so its own calls report nothing to the test. It may
    // be empty.
    std::function<void(NValModel &)> before;
    std::function<NValResult(NValModel &)> write;
    QList<NValNotice> notices;
    // An empty string means that the write is accepted, possibly with notices.
    const char *conflict;
    long double value;
    const char *text;
};

class DesignResultTest : public ::testing::TestWithParam<DesignCase> {};

TEST_P(DesignResultTest, ReportsTheReasonAndKeepsTheModelOnConflict)
{
    const auto &c = GetParam();
    NValModel m;
    // A known starting value: the conflict rows expect 1 again, which shows that the rejected
    // value was not stored.
    m.SetValue(1);
    if (c.before)
        c.before(m);
    m.SetDesigning(true);
    // Read after the row's setup and before its write, so the later comparison detects a change
    // made by the write alone.
    const int maxDigits = m.MaxDigits();
    const int fixDecimal = m.FixDecimal();
    const NValResult r = c.write(m);
    EXPECT_EQ(r.notices, c.notices);
    EXPECT_EQ(r.conflict, QString::fromUtf8(c.conflict));
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(m.Value(), c.value);
    EXPECT_EQ(m.Text(), QString::fromUtf8(c.text));
    // Rows without a conflict may change the settings. One of them lowers MaxDigits to 3 on
    // purpose.
    if (r.Conflicted()) {
        EXPECT_EQ(m.MaxDigits(), maxDigits);
        EXPECT_EQ(m.FixDecimal(), fixDecimal);
    }
}

// Sets the notice's flag to true. The row whose name says that it comes without a beep builds its
// notice itself, with false.
NValNotice Warning(const char *text)
{
    return {QString::fromUtf8(text), true};
}

// A conflict names the settings the value breaks: 1.234 with two decimals names FixDecimal alone,
// while 9999999.991 names both. The value then stays 1, shown as "1.00" when two decimals are
// fixed. Changing a setting instead adjusts the value and gives a notice: MaxDigits 3 turns 1234
// into zero, whose text is empty, and FixDecimal 1 cuts 1.25 to 1.2, where rounding for display
// would give 1.3.
INSTANTIATE_TEST_SUITE_P(Messages, DesignResultTest,
                         ::testing::Values(DesignCase{"Negative",
                                                      [](NValModel &m) { m.SetPrmtNegative(false); },
                                                      [](NValModel &m) { return m.SetValue(-5); },
                                                      {},
                                                      "PrmtNegative と矛盾します",
                                                      1,
                                                      "1"},
                                           DesignCase{"AboveMaximum",
                                                      [](NValModel &m) { m.SetFixDecimal(2); },
                                                      [](NValModel &m) { return m.SetValue(9999999.991L); },
                                                      {},
                                                      "MaxDigits, FixDecimal と矛盾します",
                                                      1,
                                                      "1.00"},
                                           DesignCase{"TooManyDigits",
                                                      {},
                                                      [](NValModel &m) { return m.SetValue(0.123456789L); },
                                                      {},
                                                      "MaxDigits と矛盾します",
                                                      1,
                                                      "1"},
                                           DesignCase{"TooManyDecimals",
                                                      [](NValModel &m) { m.SetFixDecimal(2); },
                                                      [](NValModel &m) { return m.SetValue(1.234L); },
                                                      {},
                                                      "FixDecimal と矛盾します",
                                                      1,
                                                      "1.00"},
                                           DesignCase{"MaxDigitsOutOfRange",
                                                      {},
                                                      [](NValModel &m) { return m.SetMaxDigits(16); },
                                                      {Warning("MaxDigits は 1 から 15 までです。")},
                                                      "",
                                                      1,
                                                      "1"},
                                           DesignCase{"MaxDigitsBelowTheValueZeroesIt",
                                                      [](NValModel &m) { m.SetValue(1234); },
                                                      [](NValModel &m) { return m.SetMaxDigits(3); },
                                                      {Warning("最大桁数を超えるため Value をゼロにします")},
                                                      "",
                                                      0,
                                                      ""},
                                           DesignCase{"FixDecimalCutsDecimals",
                                                      [](NValModel &m) { m.SetValue(1.25L); },
                                                      [](NValModel &m) { return m.SetFixDecimal(1); },
                                                      {Warning("Value の小数桁数を指定桁数に変更します")},
                                                      "",
                                                      1.2L,
                                                      "1.2"},
                                           DesignCase{
                                               "PrmtNegativeMakesPositiveWithoutBeep",
                                               [](NValModel &m) { m.SetValue(-5); },
                                               [](NValModel &m) { return m.SetPrmtNegative(false); },
                                               {NValNotice{QString::fromUtf8("Value を正の数に変換します"), false}},
                                               "",
                                               5,
                                               "5"}),
                         [](const ::testing::TestParamInfo<DesignCase> &row) { return std::string(row.param.name); });

} // namespace
