// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The control's own text under the user's number separators. ctest runs this file's tests a second time under
// de_DE, whose separators are the other way round ("1.234,5").
#include "NValEditFixture.h"

#include "FloatText.h"

#include <QClipboard>

// Checks that a number shown by the control under the active locale reads back as the same value
// by three routes: TextToValue, copy and paste, and text set from outside. Each table row
// configures and fills the control through a closure, and the expected text is the row's plain
// text run through LocalizeNumber, so one table serves any locale. The separate tests cover a
// typed point, plain separators, and literal German texts, which run only where the decimal
// separator is a comma.
struct LocaleTextCase {
    const char *name;
    std::function<void(TNValEdit &)> show;
    const char *plainText; // the shown text with "." and ","
    long double value;
};

class LocaleTextTest : public ::testing::TestWithParam<LocaleTextCase> {
protected:
    FocusForm f;
    MessageRecorder dialogs;
};

TEST_P(LocaleTextTest, TheShownTextReadsBackAsItsValue)
{
    const auto &c = GetParam();
    c.show(*f.edit);
    const QString shown = f.edit->Text();
    // The leading character goes in front of the sign, so '$' with "-1,234" gives "$-1,234" before
    // any check of the value. A blank leading character is not shown, and trimmed() takes it off
    // again here.
    ASSERT_EQ(shown, nvaledit::LocalizeNumber(c.plainText).prepend(f.edit->LeadingChar()).trimmed());
    EXPECT_EQ(f.edit->TextToValue(shown), c.value);

    // copied and pasted back
    f.TabIn();
    QTest::keyClick(f.edit, Qt::Key_C, Qt::ControlModifier);
    // The 7 makes sure that a paste which does nothing fails the next check instead of finding the
    // old value.
    f.edit->SetValue(7);
    QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.edit->Value(), c.value);
    EXPECT_EQ(f.edit->Text(), shown);

    // set from outside
    f.edit->SetValue(7);
    static_cast<QLineEdit *>(f.edit)->setText(shown);
    EXPECT_EQ(f.edit->Value(), c.value);
}

// The digit settings come before the value because they decide how it is limited and shown:
// -1234567.875 has 7 + 3 digits and needs maxDigits 10.
auto shown(long double value, int maxDigits = 9, int fixDecimal = -1, char leadingChar = ' ')
{
    return [=](TNValEdit &e) {
        e.SetMaxDigits(maxDigits);
        e.SetFixDecimal(fixDecimal);
        e.SetLeadingChar(QLatin1Char(leadingChar));
        e.SetValue(value);
    };
}

INSTANTIATE_TEST_SUITE_P(Shown, LocaleTextTest,
                         ::testing::Values(LocaleTextCase{"Grouped", shown(1234.5L), "1,234.5", 1234.5L},
                                           LocaleTextCase{"GroupedTwice", shown(-1234567.875L, 10), "-1,234,567.875",
                                                          -1234567.875L},
                                           LocaleTextCase{"FixedDecimals", shown(12, 9, 2), "12.00", 12},
                                           LocaleTextCase{"BelowOne", shown(0.25L), "0.25", 0.25L},
                                           LocaleTextCase{"LeadingChar", shown(-1234, 9, 0, '$'), "-1,234", -1234},
                                           LocaleTextCase{"ThreeDigits", shown(123), "123", 123}),
                         CaseName{});

TEST(LocaleText, ATypedPointIsTheLocalesAndReadsBack)
{
    FocusForm f;
    MessageRecorder dialogs;
    f.Click();
    f.Type("3425.");
    // Under German separators the typed keys give "3.425,": the point key enters the decimal
    // separator.
    EXPECT_EQ(f.edit->Text(), nvaledit::LocalizeNumber("3,425."));
    EXPECT_EQ(f.edit->TextToValue(f.edit->Text()), 3425);
}

TEST(LocaleText, PlainSeparatorsReadWhereTheyCannotBeTheLocales)
{
    TNValEdit e;
    EXPECT_EQ(e.TextToValue(QStringLiteral("1,234.5")), 1234.5L);
    EXPECT_EQ(e.TextToValue(QStringLiteral("-1,234,567.25")), -1234567.25L);
    // One digit after the point cannot be a group of three, so this reads as 1234.5 even where the
    // point groups.
    EXPECT_EQ(e.TextToValue(QStringLiteral("1234.5")), 1234.5L);
}

TEST(LocaleText, GermanSeparatorsAreShownAndRead)
{
    if (nvaledit::LocaleSeparators().decimal != QStringLiteral(","))
        GTEST_SKIP() << "needs a locale with a decimal comma; ctest runs it under de_DE";
    ShownEdit w;
    w.edit->SetValue(1234.5L);
    EXPECT_EQ(w.edit->Text(), QStringLiteral("1.234,5"));
    EXPECT_EQ(w.edit->TextToValue(QStringLiteral("1.234,5")), 1234.5L);
    // This text fits both readings, and the locale decides: 1234, not 1.234.
    EXPECT_EQ(w.edit->TextToValue(QStringLiteral("1.234")), 1234);
    EXPECT_EQ(w.edit->TextToValue(QStringLiteral("0,5")), 0.5L);
}
