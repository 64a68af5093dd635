// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The value rules: sign, zero threshold, maximum, digit fitting, and the writers of the digit properties.
#include "NValEditFixture.h"

#include "FloatText.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <limits>

// Checks how a value is stored, limited and shown, and what changes when the digit or sign
// settings change afterwards. The tables set up a shown control, apply one value or one setter,
// and compare the value, the text and often the digit state. Value and text are checked apart
// because rounding touches only the text, while exceeding the maximum changes the value itself.
// Design mode is the second axis: there SetValue raises on a conflict, and the setters report what
// they correct or refuse, where at run time they act silently. Most set-ups therefore finish
// before design mode is switched on.
struct SetValueCase {
    long double argument;
    int fixDecimal;
    bool prmtNegative;
    // The stored value keeps decimals that are not shown: 1234.5678 with FixDecimal 2 stays whole
    // while the text is "1,234.57".
    long double value;
    // In order: digits shown, decimals among them, whether the point is shown, and whether there
    // is a minus. The 0 before the point counts, so "0.5" is {2, 1, true, false}; commas do not.
    DigitState state;
    const char *text;
    // Null means that ZeroDisplay makes no difference, and the test then expects the normal text
    // in both rounds.
    const char *zeroDisplayText; // the text with ZeroDisplay, where it differs
};

void PrintTo(const SetValueCase &c, std::ostream *os)
{
    *os << static_cast<double>(c.argument) << " FixDecimal " << c.fixDecimal;
}

class SetValueTest : public ::testing::TestWithParam<SetValueCase> {};

TEST_P(SetValueTest, StoresLimitsAndShows)
{
    const auto &c = GetParam();
    for (const bool zeroDisplay : {false, true}) {
        // A new control for each round, so that the second does not start from the value and text
        // left by the first.
        ShownEdit w;
        TNValEdit &e = *w.edit;
        // The settings come before the value, so that SetValue itself has to apply them and no
        // setter corrects the result afterwards.
        e.SetFixDecimal(c.fixDecimal);
        e.SetPrmtNegative(c.prmtNegative);
        e.SetZeroDisplay(zeroDisplay);

        e.SetValue(c.argument);

        EXPECT_EQ(e.Value(), c.value);
        EXPECT_EQ(StateOf(e), c.state);
        EXPECT_EQ(e.Text(), QString::fromUtf8(zeroDisplay && c.zeroDisplayText ? c.zeroDisplayText : c.text))
            << "ZeroDisplay " << zeroDisplay;
    }
}

// A value counts as zero for the display below half of the last decimal place: with FixDecimal 2,
// 0.005 shows "0.01" but 0.004 shows nothing, though it stays stored. The minus survives this, so
// -0.004 shows "-". With free decimals and 9 digits the 0 before the point takes one, which leaves
// 8 decimals and a threshold of 0.000000005. A value above the maximum is replaced by it:
// 999999999.4 becomes 999999999. With PrmtNegative false the sign is dropped, so minus infinity
// becomes the positive maximum.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SetValueTest,
    ::testing::Values(
        SetValueCase{1234.5L, -1, true, 1234.5L, {5, 1, true, false}, "1,234.5", nullptr},
        SetValueCase{-1234.5L, -1, true, -1234.5L, {5, 1, true, true}, "-1,234.5", nullptr},
        SetValueCase{1234, -1, true, 1234, {4, 0, false, false}, "1,234", nullptr},
        SetValueCase{0.5L, -1, true, 0.5L, {2, 1, true, false}, "0.5", nullptr},
        SetValueCase{0.123456789L, -1, true, 0.123456789L, {9, 8, true, false}, "0.12345679", nullptr},
        SetValueCase{1e12L, -1, true, 999999999, {9, 0, false, false}, "999,999,999", nullptr},
        SetValueCase{0, -1, true, 0, {0, 0, false, false}, "", "0"},
        SetValueCase{0.000000001L, -1, true, 0.000000001L, {0, 0, false, false}, "", "0"},
        SetValueCase{1234, 2, true, 1234, {6, 2, true, false}, "1,234.00", nullptr},
        SetValueCase{1234.5678L, 2, true, 1234.5678L, {6, 2, true, false}, "1,234.57", nullptr},
        SetValueCase{-0.004L, 2, true, -0.004L, {0, 0, false, true}, "-", "-0"},
        SetValueCase{-5, -1, false, 5, {1, 0, false, false}, "5", nullptr},
        // edges around the threshold and the maximum
        SetValueCase{0.005L, 2, true, 0.005L, {3, 2, true, false}, "0.01", nullptr},
        SetValueCase{0.004L, 2, true, 0.004L, {0, 0, false, false}, "", "0"},
        SetValueCase{0.000000005L, -1, true, 0.000000005L, {1, 0, false, false}, "0", nullptr},
        SetValueCase{0.00000001L, -1, true, 0.00000001L, {9, 8, true, false}, "0.00000001", nullptr},
        SetValueCase{0.000000004L, -1, true, 0.000000004L, {0, 0, false, false}, "", "0"},
        SetValueCase{999999999.4L, -1, true, 999999999, {9, 0, false, false}, "999,999,999", nullptr},
        SetValueCase{-1e12L, -1, true, -999999999, {9, 0, false, true}, "-999,999,999", nullptr},
        SetValueCase{1234.56789012L, -1, true, 1234.56789012L, {9, 5, true, false}, "1,234.56789", nullptr},
        SetValueCase{-0.0L, -1, true, 0, {0, 0, false, false}, "", "0"},
        // not a number reads as zero; an infinity is beyond every maximum
        SetValueCase{std::numeric_limits<long double>::quiet_NaN(), -1, true, 0, {0, 0, false, false}, "", "0"},
        SetValueCase{std::numeric_limits<long double>::infinity(),
                     -1,
                     true,
                     999999999,
                     {9, 0, false, false},
                     "999,999,999",
                     nullptr},
        SetValueCase{-std::numeric_limits<long double>::infinity(),
                     2,
                     true,
                     -9999999.99L,
                     {9, 2, true, true},
                     "-9,999,999.99",
                     nullptr},
        SetValueCase{-std::numeric_limits<long double>::infinity(),
                     -1,
                     false,
                     999999999,
                     {9, 0, false, false},
                     "999,999,999",
                     nullptr}));

TEST(SetValue, FewerDigitsThanTheValueKeepsTheValueWhole)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    // The three integer digits use up the whole limit, so no decimal is shown. 123.456 is still
    // below the maximum of 999 and is therefore not changed.
    e.SetMaxDigits(3);
    e.SetValue(123.456L);
    EXPECT_EQ(e.Value(), 123.456L);
    EXPECT_EQ(StateOf(e), (DigitState{3, 0, false, false}));
    EXPECT_EQ(e.Text(), QStringLiteral("123"));
}

struct RoundedCase {
    const char *name;
    int maxDigits;
    int fixDecimal;
    long double argument;
    // The state after rounding: 99.7 without decimals has two integer digits but shows "100", so
    // the count must be 3.
    DigitState state;
    const char *text;
};

class RoundedTextTest : public ::testing::TestWithParam<RoundedCase> {};

// The digit count is what the typing model builds on, so it must count the digits shown after rounding.
TEST_P(RoundedTextTest, DigitCountFollowsTheShownText)
{
    const auto &c = GetParam();
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetMaxDigits(c.maxDigits);
    e.SetFixDecimal(c.fixDecimal);
    e.SetValue(c.argument);
    EXPECT_EQ(e.Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(StateOf(e), c.state);
    // The carry belongs to the text alone; the control that shows "100" still holds 99.7.
    EXPECT_EQ(e.Value(), c.argument);
}

// With free decimals the carry can cost a decimal. 99.97 in 3 digits leaves room for one decimal,
// but rounding to it gives 100.0, which has four digits, so "100" is shown. 999.99999999 in 9
// digits starts with 6 decimals, carries to 1000, and keeps 5.
INSTANTIATE_TEST_SUITE_P(
    Carry, RoundedTextTest,
    ::testing::Values(RoundedCase{"IntegerCarry", 3, 0, 99.7L, {3, 0, false, false}, "100"},
                      RoundedCase{"IntegerCarryGrouped", 6, 0, 99999.6L, {6, 0, false, false}, "100,000"},
                      RoundedCase{"NegativeCarry", 3, 0, -99.7L, {3, 0, false, true}, "-100"},
                      RoundedCase{"FixedDecimalCarry", 3, 1, 9.96L, {3, 1, true, false}, "10.0"},
                      RoundedCase{"BelowOneCarry", 9, 2, 0.999L, {3, 2, true, false}, "1.00"},
                      // free decimals give up the decimal that no longer fits beside the carried digit
                      RoundedCase{"FreeDecimalsCarry", 3, -1, 99.97L, {3, 0, false, false}, "100"},
                      RoundedCase{
                          "FreeDecimalsCarryKeepsTheRest", 9, -1, 999.99999999L, {9, 5, true, false}, "1,000.00000"},
                      RoundedCase{"NoCarry", 3, 0, 99.4L, {2, 0, false, false}, "99"}),
    CaseName{});

TEST(SetValue, NoMagnitudeEverShowsAnExponentOrANonNumber)
{
    // Letters are not in the pattern, so "e", "inf" and "nan" all fail it. Digits are optional
    // because a value below the threshold shows only the leading character and perhaps a minus.
    const QRegularExpression shown(QStringLiteral("^\\$?-?[0-9,]*(\\.[0-9]*)?$"));
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetLeadingChar(QLatin1Char('$'));
    for (const auto &[maxDigits, fixDecimal] : {std::pair{1, -1}, {9, -1}, {15, -1}, {6, 0}, {9, 2}, {15, 14}}) {
        // A MaxDigits that is not above the current FixDecimal is ignored at run time. The pairs
        // are ordered so that each new MaxDigits exceeds the FixDecimal left by the pair before
        // it, for example 15 after 2.
        e.SetMaxDigits(maxDigits);
        e.SetFixDecimal(fixDecimal);
        // These exponents span nearly the whole range of the extended format, from denormal values
        // to just below its largest, so both the threshold and the maximum are passed under each
        // setting.
        for (int exponent = -4950; exponent <= 4930; exponent += 7) {
            for (const long double sign : {1.0L, -1.0L}) {
                e.SetValue(sign * 1.2345678901234567L * std::pow(10.0L, exponent));
                ASSERT_TRUE(shown.match(e.Text()).hasMatch()) << e.Text().toStdString() << " at 1e" << exponent;
                ASSERT_LE(StateOf(e).showWidth, maxDigits);
            }
        }
    }
}

// ---- limits ----

struct LimitCase {
    int maxDigits;
    int fixDecimal;
    // The limits are kept as text so that the rows show exact decimals and the maximum can also be
    // compared with the output of PlainText.
    const char *maximum;
    const char *threshold;
    const char *smallestShown;
};

class LimitsTest : public ::testing::TestWithParam<LimitCase> {
protected:
    // The result is dereferenced at once, so each limit in the table must be a valid number.
    static long double read(const char *text) { return *nvaledit::TextToFloat(text); }
};

TEST_P(LimitsTest, MaximumThresholdAndSmallestShownValue)
{
    const auto &c = GetParam();
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetMaxDigits(c.maxDigits);
    e.SetFixDecimal(c.fixDecimal);
    const long double maximum = read(c.maximum);

    // 1e30 is above the maximum of each row, so the stored value shows what the limit is.
    e.SetValue(1e30L);
    EXPECT_EQ(e.Value(), maximum);
    EXPECT_EQ(nvaledit::PlainText(e.Value()), c.maximum);

    // Design mode raises for a value above the maximum. Setting the maximum must not, which would
    // happen if the limit and the parsed text differed in the last bit.
    e.SetDesigning(true);
    EXPECT_NO_THROW(e.SetValue(maximum)); // the maximum itself is no conflict
    EXPECT_EQ(e.Value(), maximum);
    // Switched off again because the thresholds have more decimals than can be shown, the kind of
    // value design mode refuses: 0.005 with FixDecimal 2 has one too many.
    e.SetDesigning(false);

    const long double threshold = read(c.threshold);
    e.SetValue(threshold);
    EXPECT_FALSE(e.Text().isEmpty()) << "at the threshold";
    // The nearest smaller long double, so the test pins the threshold to the exact bit. An empty
    // text means zero here because ZeroDisplay is off.
    e.SetValue(std::nextafter(threshold, 0.0L));
    EXPECT_TRUE(e.Text().isEmpty()) << "just below the threshold";

    e.SetValue(read(c.smallestShown));
    EXPECT_EQ(e.Text(), QString::fromLatin1(c.smallestShown));
}

// The maximum is MaxDigits nines with FixDecimal of them after the point: 7 and 1 give 999999.9.
// Free decimals put them all before the point. The threshold is half of the smallest shown value,
// and free decimals allow MaxDigits - 1 places, so 1 digit allows none and gives 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, LimitsTest,
    ::testing::Values(LimitCase{9, -1, "999999999", "0.000000005", "0.00000001"}, LimitCase{1, -1, "9", "0.5", "1"},
                      LimitCase{15, -1, "999999999999999", "0.000000000000005", "0.00000000000001"},
                      LimitCase{6, 0, "999999", "0.5", "1"}, LimitCase{7, 1, "999999.9", "0.05", "0.1"},
                      LimitCase{9, 2, "9999999.99", "0.005", "0.01"}, LimitCase{5, 4, "9.9999", "0.00005", "0.0001"},
                      LimitCase{15, 14, "9.99999999999999", "0.000000000000005", "0.00000000000001"}));

// ---- design-time conflicts ----

struct ConflictCase {
    const char *name;
    // Runs before design mode is on, so the setter itself reports nothing and only the later
    // SetValue can conflict.
    std::function<void(TNValEdit &)> configure;
    long double argument;
    const char *message;
};

class DesignConflictTest : public ::testing::TestWithParam<ConflictCase> {};

TEST_P(DesignConflictTest, RaisesAndKeepsValueAndText)
{
    const auto &c = GetParam();
    ShownEdit w;
    TNValEdit &e = *w.edit;
    c.configure(e);
    // A known value that fits the settings of each row; after the exception it shows that neither
    // value nor text was touched.
    e.SetValue(1);
    e.SetDesigning(true);
    try {
        e.SetValue(c.argument);
        // FAIL returns from the test, so the checks after the try block run only when the
        // exception was raised.
        FAIL() << "no exception";
    } catch (const TNValEditConflict &x) {
        EXPECT_EQ(x.message(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(e.Value(), 1);
    // Of the rows, those with decimals use FixDecimal 2, which is why ".00" is enough.
    EXPECT_EQ(e.Text(), QStringLiteral("1") + (e.FixDecimal() > 0 ? QStringLiteral(".00") : QString()));
}

// The order of the checks shows in the second row: 9999999.991 has too many decimals for
// FixDecimal 2 but is also above 9999999.99, and the message is the one for the maximum. In the
// third row the 0 before the point counts, so 0.123456789 needs 10 digits where 9 are allowed.
INSTANTIATE_TEST_SUITE_P(Messages, DesignConflictTest,
                         ::testing::Values(ConflictCase{"Negative", [](TNValEdit &e) { e.SetPrmtNegative(false); }, -5,
                                                        "PrmtNegative と矛盾します"},
                                           ConflictCase{"AboveMaximum", [](TNValEdit &e) { e.SetFixDecimal(2); },
                                                        9999999.991L, "MaxDigits, FixDecimal と矛盾します"},
                                           ConflictCase{"TooManyDigits", [](TNValEdit &) {}, 0.123456789L,
                                                        "MaxDigits と矛盾します"},
                                           ConflictCase{"TooManyDecimals", [](TNValEdit &e) { e.SetFixDecimal(2); },
                                                        1.234L, "FixDecimal と矛盾します"}),
                         CaseName{});

// ---- writers of the digit properties ----

struct WriterCase {
    const char *name;
    int maxDigits;
    int fixDecimal;
    long double value;
    // The single setter call under test; the fields before it describe the control it meets, those
    // after it the result.
    std::function<void(TNValEdit &)> write;
    bool designing;
    // A setter may change the value, unlike a refused SetValue: lowering MaxDigits to 4 turns
    // 123456 into 9999 at run time and into 0 in design mode.
    long double expectedValue;
    const char *text;
    int maxDigitsAfter;
    int fixDecimalAfter;
    // Counted apart from the messages, since a message can come without a beep, as when
    // PrmtNegative turns -5 into 5 in design mode.
    int beeps;
    std::vector<const char *> messages;
};

class WriterTest : public ::testing::TestWithParam<WriterCase> {};

TEST_P(WriterTest, CorrectsAtRunTimeReportsAtDesignTime)
{
    const auto &c = GetParam();
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetMaxDigits(c.maxDigits);
    e.SetFixDecimal(c.fixDecimal);
    e.SetValue(c.value);
    // Set only after the starting state is in place, so that building this state cannot raise or
    // report.
    e.SetDesigning(c.designing);
    // Created just before the setter runs, so the beeps and messages counted below belong to that
    // call.
    MessageRecorder dialogs;

    c.write(e);

    EXPECT_EQ(e.Value(), c.expectedValue);
    EXPECT_EQ(e.Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(e.MaxDigits(), c.maxDigitsAfter);
    EXPECT_EQ(e.FixDecimal(), c.fixDecimalAfter);
    EXPECT_EQ(dialogs.beeps, c.beeps);
    std::vector<QString> expected;
    for (const char *m : c.messages)
        expected.push_back(QString::fromUtf8(m));
    // Comparing whole vectors also checks the number and order of the messages; an empty list
    // demands that none appeared.
    EXPECT_EQ(dialogs.messages, expected);
}

// This helper and the two after it capture their argument by value, because the returned closure
// is stored in the table and runs long after the call has ended.
auto maxDigits(int n)
{
    return [n](TNValEdit &e) { e.SetMaxDigits(n); };
}
auto fixDecimal(int n)
{
    return [n](TNValEdit &e) { e.SetFixDecimal(n); };
}
auto prmtNegative(bool b)
{
    return [b](TNValEdit &e) { e.SetPrmtNegative(b); };
}

// A refused setting leaves the old one: MaxDigits 16, or 2 beside FixDecimal 2. The range is
// checked first, so MaxDigits 0 gives the range message although it also conflicts with
// FixDecimal. At run time FixDecimal is moved into its range instead: 9 becomes 8 with MaxDigits
// 9, and -5 becomes -1. In design mode 9 is refused. A smaller FixDecimal cuts the value, so
// 1234.567 becomes 1234.5 where rounding would give 1234.6.
INSTANTIATE_TEST_SUITE_P(
    Writers, WriterTest,
    ::testing::Values(
        WriterCase{"MaxDigitsOutOfRangeRunTime", 9, -1, 12, maxDigits(16), false, 12, "12", 9, -1, 0, {}},
        WriterCase{"MaxDigitsOutOfRangeDesign",
                   9,
                   -1,
                   12,
                   maxDigits(0),
                   true,
                   12,
                   "12",
                   9,
                   -1,
                   1,
                   {"MaxDigits は 1 から 15 までです。"}},
        WriterCase{"MaxDigitsRangeBeforeFixDecimal",
                   9,
                   2,
                   12,
                   maxDigits(0),
                   true,
                   12,
                   "12.00",
                   9,
                   2,
                   1,
                   {"MaxDigits は 1 から 15 までです。"}},
        WriterCase{"MaxDigitsNotAboveFixDecimalRunTime", 9, 2, 12, maxDigits(2), false, 12, "12.00", 9, 2, 0, {}},
        WriterCase{"MaxDigitsNotAboveFixDecimalDesign",
                   9,
                   2,
                   12,
                   maxDigits(2),
                   true,
                   12,
                   "12.00",
                   9,
                   2,
                   1,
                   {"小数桁指定と矛盾しています"}},
        WriterCase{
            "MaxDigitsBelowIntegerDigitsRunTime", 9, -1, 123456, maxDigits(4), false, 9999, "9,999", 4, -1, 0, {}},
        WriterCase{"MaxDigitsBelowIntegerDigitsDesign",
                   9,
                   -1,
                   123456,
                   maxDigits(4),
                   true,
                   0,
                   "",
                   4,
                   -1,
                   1,
                   {"最大桁数を超えるため Value をゼロにします"}},
        WriterCase{"MaxDigitsCountsFixedDecimals", 9, 2, 1234, maxDigits(5), false, 999.99L, "999.99", 5, 2, 0, {}},
        WriterCase{"FixDecimalCutsNotRounds", 9, -1, 1234.567L, fixDecimal(1), false, 1234.5L, "1,234.5", 9, 1, 0, {}},
        WriterCase{"FixDecimalZero", 9, -1, 1234.567L, fixDecimal(0), false, 1234, "1,234", 9, 0, 0, {}},
        WriterCase{
            "FixDecimalKeepsTheSign", 9, -1, -1234.567L, fixDecimal(1), false, -1234.5L, "-1,234.5", 9, 1, 0, {}},
        WriterCase{"FixDecimalAddsZeros", 9, -1, 12, fixDecimal(2), false, 12, "12.00", 9, 2, 0, {}},
        WriterCase{"FixDecimalCutDesign",
                   9,
                   -1,
                   1234.567L,
                   fixDecimal(1),
                   true,
                   1234.5L,
                   "1,234.5",
                   9,
                   1,
                   1,
                   {"Value の小数桁数を指定桁数に変更します"}},
        WriterCase{"FixDecimalAtMaxDigitsRunTime", 9, -1, 1, fixDecimal(9), false, 1, "1.00000000", 9, 8, 0, {}},
        WriterCase{
            "FixDecimalBelowMinusOneRunTime", 9, 2, 12.25L, fixDecimal(-5), false, 12.25L, "12.25", 9, -1, 0, {}},
        WriterCase{"FixDecimalAtMaxDigitsDesign", 9, -1, 12, fixDecimal(9), true, 12, "12", 9, -1, 1, {"値が不正です"}},
        WriterCase{"PrmtNegativeFalseRunTime", 9, -1, -5, prmtNegative(false), false, 5, "5", 9, -1, 0, {}},
        WriterCase{"PrmtNegativeFalseDesign",
                   9,
                   -1,
                   -5,
                   prmtNegative(false),
                   true,
                   5,
                   "5",
                   9,
                   -1,
                   0,
                   {"Value を正の数に変換します"}}),
    CaseName{});

TEST(Writers, RaisingMaxDigitsWhenTheValueFitsLeavesTheTextAlone)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetValue(1234);
    // The typed point is a mark that formatting 1234 again would lose, so "1,234." afterwards
    // shows that the text was not rebuilt.
    QTest::keyClick(&e, '.');
    // Attached after the typing, so that only a change caused by SetMaxDigits is counted.
    QSignalSpy changes(&e, &TNValEdit::OnChange);
    e.SetMaxDigits(12);
    EXPECT_EQ(e.Text(), QStringLiteral("1,234."));
    EXPECT_EQ(changes.count(), 0);
}

TEST(Writers, FixDecimalMinusOneLeavesTextAndDigitCounts)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetFixDecimal(2);
    e.SetValue(12);
    // Freeing the decimals does not format again: a fresh 12 would show "12", but the text keeps
    // "12.00" with its 4 digits and 2 decimals.
    e.SetFixDecimal(-1);
    EXPECT_EQ(e.Text(), QStringLiteral("12.00"));
    EXPECT_EQ(StateOf(e), (DigitState{4, 2, true, false}));
}

TEST(Writers, PrmtNegativeBackToTrueKeepsThePositiveValue)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetValue(-5);
    e.SetPrmtNegative(false);
    // The sign was dropped from the value itself when negatives were forbidden, so allowing them
    // again cannot bring -5 back.
    e.SetPrmtNegative(true);
    EXPECT_EQ(e.Value(), 5);
    EXPECT_EQ(e.Text(), QStringLiteral("5"));
}

TEST(Writers, LoadingMaxDigitsBeforeFixDecimalHasNoConflict)
{
    QWidget form;
    // The form owns the control and deletes it as its child.
    auto *e = new TNValEdit(&form);
    e->SetDesigning(true);
    MessageRecorder dialogs;
    e->BeginReading();
    // MaxDigits has to come first: with the default of 9, FixDecimal 10 would be out of range,
    // while 12 leaves room for up to 11. Design mode is on, so a conflict between BeginReading and
    // Loaded would be heard as a beep.
    e->SetMaxDigits(12);
    e->SetFixDecimal(10);
    e->Loaded();
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_EQ(e->FixDecimal(), 10);
}
