// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Thousands of random keystrokes over all settings: after every one the control must still be consistent.
#include "NValEditFixture.h"

#include "DigitLimit.h"
#include "FloatText.h"

#include <QClipboard>
#include <QRegularExpression>

#include <cmath>
#include <random>
#include <string>

namespace {

// The number the shown text stands for: the value with the decimals shown, or zero when no digit counts.
long double ShownNumber(const TNValEdit &e)
{
    const DigitState state = StateOf(e);
    if (state.showWidth == 0 && !state.pointShown)
        return 0;
    return *nvaledit::TextToFloat(nvaledit::FormatFixed(e.Value(), state.showDecimals));
}

// Whether the typing state counts the digits that the text shows; the zero display's lone 0 may count for none.
bool CountsTheShownDigits(const QString &text, int showWidth)
{
    const auto digits = std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const bool zeroDisplay = digits == 1 && text.endsWith(QLatin1Char('0')) && !text.contains(QLatin1Char('.'));
    return digits == showWidth || (showWidth == 0 && zeroDisplay);
}

} // namespace

TEST(RandomKeys, TheTextAlwaysMatchesValueAndDigitState)
{
    std::mt19937 random(20261215);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const char *const clipboardTexts[] = {"1,234.5", "-98765", "１２", "abc", ".5", "999999999999999999", ""};
    const QRegularExpression wellFormed(QStringLiteral("^[$]?-?[0-9,]*(\\.[0-9]*)?$"));

    FocusForm f;
    MessageRecorder dialogs; // silence the beeps
    TNValEdit &e = *f.edit;
    f.Click();
    for (int key = 0; key < 6000; ++key) {
        if (key % 150 == 0) {
            e.SetMaxDigits(1 + pick(15));
            e.SetFixDecimal(pick(e.MaxDigits() + 1) - 1);
            e.SetZeroDisplay(pick(2));
            e.SetPutAComma(pick(2));
            e.SetLeadingChar(QLatin1Char(pick(2) ? '$' : ' '));
            e.SetPrmtNegative(pick(4) != 0);
            e.SetDelAllClear(pick(2));
        }
        const int action = pick(25);
        if (action < 10)
            QTest::keyClick(&e, char('0' + action));
        else if (action < 12)
            QTest::keyClick(&e, '.');
        else if (action == 12)
            QTest::keyClick(&e, '-');
        else if (action < 15)
            QTest::keyClick(&e, Qt::Key_Backspace);
        else if (action == 15)
            QTest::keyClick(&e, Qt::Key_Delete);
        else if (action == 16)
            QTest::keyClick(&e, Qt::Key_Escape);
        else if (action == 17)
            QTest::keyClick(&e, pick(2) ? Qt::Key_Home : Qt::Key_Right, pick(2) ? Qt::ShiftModifier : Qt::NoModifier);
        else if (action == 18)
            QTest::keyClick(&e, pick(2) ? Qt::Key_Left : Qt::Key_End, Qt::ShiftModifier);
        else if (action == 19) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(clipboardTexts[pick(7)]));
            QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        } else if (action == 20)
            QTest::keyClick(&e, pick(2) ? Qt::Key_X : Qt::Key_Z, Qt::ControlModifier);
        else if (action == 21) {
            f.TabOut();
            f.TabIn();
        } else if (action == 22)
            f.Click();
        else if (action == 23)
            QTest::keyClick(&e, "a ,+e"[pick(5)]);
        else {
            // a computed value, often just below a power of ten so that its shown rounding carries
            const long double below = std::uniform_real_distribution<double>(0, 1)(random) * std::pow(10.0L, -pick(6));
            e.SetValue((pick(2) ? -1 : 1) * (std::pow(10.0L, pick(16)) - below));
        }

        ASSERT_TRUE(wellFormed.match(e.Text()).hasMatch()) << e.Text().toStdString() << " after key " << key;
        ASSERT_LE(StateOf(e).showWidth, e.MaxDigits()) << "after key " << key;
        ASSERT_TRUE(CountsTheShownDigits(e.Text(), StateOf(e).showWidth))
            << e.Text().toStdString() << " counted as " << StateOf(e).showWidth << " after key " << key;
        ASSERT_LE(std::fabs(e.Value()), MaximumOf(e)) << e.Text().toStdString() << " after key " << key;
        // The edit shows the model's last display, and that text reads back as the number it shows.
        ASSERT_EQ(e.Text(), e.Model().Text()) << "after key " << key;
        ASSERT_EQ(e.TextToValue(e.Text()), ShownNumber(e))
            << e.Text().toStdString() << " after key " << key << ", value " << double(e.Value()) << ", state "
            << StateOf(e);
    }
}
