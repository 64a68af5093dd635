// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Typing into a TNValEdit with real key events: text, value, digit state and beep after every key.
#include "NValEditFixture.h"

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>

#include <string>

// Plays key sequences on a TNValEdit and compares the outcome after each step, so a failure points
// to the key that caused it. A table configures the control before it gets the focus; its steps
// then run in order on the same control, each starting from the state the one before left. Press
// turns a step into a named action or typed characters, and beeps are counted as the difference
// across the step. Behaviour that needs other widgets, modifiers, the clipboard or input method
// events is tested apart, on KeysTest.
struct KeyStep {
    const char *keys; // characters typed, or one of the named actions of Press()
    const char *shown;
    long double value;
    // Counts digits on display without sign, commas or point. The zero before a point counts, so
    // "-0.05" has 3, but a zero standing alone has 0.
    int showWidth;
    // Counts decimals as shown, trailing zeros included: "1.250" has 3 while its value is 1.25.
    int showDecimals;
    // True as soon as the point is on display, even with no decimal behind it, as in "12,345.".
    bool pointShown;
    // Beeps raised by this step alone, summed over its characters when it types several.
    int beeps;
};

// Steps depend on their order and cannot be moved or dropped singly. A table that does not start
// by click needs "Tab in" as its first step, or the field has no focus.
struct KeyTable {
    const char *name;
    std::function<void(TNValEdit &)> configure;
    bool focusByClick; // else the table starts with the focus on the button before the field
    std::vector<KeyStep> steps;
};

class KeyTableTest : public ::testing::TestWithParam<KeyTable> {
protected:
    // A name must match in full, capitals included. Anything else is typed character by character,
    // so a misspelt action name turns into key presses and not into an error.
    void Press(const std::string &keys)
    {
        if (keys == "Tab in")
            f.TabIn();
        else if (keys == "focus leaves")
            f.TabOut();
        else if (keys == "click")
            f.Click();
        else if (keys == "Backspace")
            QTest::keyClick(f.edit, Qt::Key_Backspace);
        else if (keys == "Delete")
            QTest::keyClick(f.edit, Qt::Key_Delete);
        else if (keys == "Escape")
            QTest::keyClick(f.edit, Qt::Key_Escape);
        else if (keys == "Home")
            QTest::keyClick(f.edit, Qt::Key_Home);
        else
            f.Type(keys.c_str());
    }

    FocusForm f;
    MessageRecorder dialogs;
};

TEST_P(KeyTableTest, EveryKeyLeavesTextValueAndState)
{
    const auto &table = GetParam();
    // Runs before the field gets the focus, so the value set here is the one Escape brings back:
    // in F_SelectionAndEscape that is 1,000 after 50 was typed.
    table.configure(*f.edit);
    if (table.focusByClick)
        f.Click();
    for (const auto &step : table.steps) {
        // The recorder counts on through the whole table, so the step's share is the difference
        // from here.
        const int beepsBefore = dialogs.beeps;
        Press(step.keys);
        // Names the step in the failures that follow; it lasts until the end of this pass of the
        // loop.
        SCOPED_TRACE(std::string("after ") + step.keys);
        EXPECT_EQ(f.edit->Text(), QString::fromUtf8(step.shown));
        EXPECT_EQ(f.edit->Value(), step.value);
        const DigitState state = StateOf(*f.edit);
        EXPECT_EQ(state.showWidth, step.showWidth);
        EXPECT_EQ(state.showDecimals, step.showDecimals);
        EXPECT_EQ(state.pointShown, step.pointShown);
        EXPECT_EQ(dialogs.beeps - beepsBefore, step.beeps);
    }
}

auto digits(int maxDigits, int fixDecimal, const std::function<void(TNValEdit &)> &more = {})
{
    return [=](TNValEdit &e) {
        e.SetMaxDigits(maxDigits);
        e.SetFixDecimal(fixDecimal);
        e.SetValue(0);
        if (more)
            more(e);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Tables, KeyTableTest,
    ::testing::Values(
        KeyTable{"A_Integers",
                 digits(6, 0),
                 true,
                 {{"1", "1", 1, 1, 0, false, 0},
                  {"2", "12", 12, 2, 0, false, 0},
                  {"3", "123", 123, 3, 0, false, 0},
                  {"4", "1,234", 1234, 4, 0, false, 0},
                  {"5", "12,345", 12345, 5, 0, false, 0},
                  {"6", "123,456", 123456, 6, 0, false, 0},
                  {"7", "123,456", 123456, 6, 0, false, 1},
                  {".", "123,456", 123456, 6, 0, false, 1},
                  {"-", "-123,456", -123456, 6, 0, false, 0},
                  {"Backspace", "-12,345", -12345, 5, 0, false, 0},
                  {"focus leaves", "-12,345", -12345, 5, 0, false, 0}}},
        KeyTable{"B_OneDecimal",
                 digits(7, 1),
                 true,
                 {{"1", "1", 1, 1, 0, false, 0},
                  {"2", "12", 12, 2, 0, false, 0},
                  {"3", "123", 123, 3, 0, false, 0},
                  {"4", "1,234", 1234, 4, 0, false, 0},
                  {"5", "12,345", 12345, 5, 0, false, 0},
                  {".", "12,345.", 12345, 5, 0, true, 0},
                  {"6", "12,345.6", 12345.6L, 6, 1, true, 0},
                  {"7", "12,345.6", 12345.6L, 6, 1, true, 1},
                  {"Backspace", "12,345.", 12345, 5, 0, true, 0},
                  {"Backspace", "1,234", 1234, 4, 0, false, 0},
                  {"Backspace", "123", 123, 3, 0, false, 0},
                  {"focus leaves", "123.0", 123, 4, 1, true, 0}}},
        KeyTable{"C_IntegerLimit",
                 digits(7, 1),
                 true,
                 {{"123456", "123,456", 123456, 6, 0, false, 0},
                  {"7", "123,456", 123456, 6, 0, false, 1},
                  {".", "123,456.", 123456, 6, 0, true, 0},
                  {"5", "123,456.5", 123456.5L, 7, 1, true, 0},
                  {".", "123,456.5", 123456.5L, 7, 1, true, 1}}},
        KeyTable{"D_FreeDecimals",
                 digits(9, -1),
                 true,
                 {{"-", "-", 0, 0, 0, false, 0},
                  {".", "-0.", 0, 1, 0, true, 0},
                  {"0", "-0.0", 0, 2, 1, true, 0},
                  {"5", "-0.05", -0.05L, 3, 2, true, 0},
                  {"Backspace", "-0.0", 0, 2, 1, true, 0},
                  {"Backspace", "-0.", 0, 1, 0, true, 0},
                  {"Backspace", "", 0, 0, 0, false, 0},
                  {"1", "1", 1, 1, 0, false, 0},
                  {".", "1.", 1, 1, 0, true, 0},
                  {"2", "1.2", 1.2L, 2, 1, true, 0},
                  {"5", "1.25", 1.25L, 3, 2, true, 0},
                  {"0", "1.250", 1.25L, 4, 3, true, 0},
                  {"focus leaves", "1.25", 1.25L, 3, 2, true, 0}}},
        KeyTable{"E_DigitLimitWithPoint",
                 digits(9, -1),
                 true,
                 {{"12345678", "12,345,678", 12345678, 8, 0, false, 0},
                  {".", "12,345,678.", 12345678, 8, 0, true, 0},
                  {"9", "12,345,678.9", 12345678.9L, 9, 1, true, 0},
                  {"1", "12,345,678.9", 12345678.9L, 9, 1, true, 1}}},
        KeyTable{
            "E_NineIntegerDigitsRefuseThePoint",
            digits(9, -1),
            true,
            {{"123456789", "123,456,789", 123456789, 9, 0, false, 0}, {".", "123,456,789", 123456789, 9, 0, false, 1}}},
        KeyTable{"F_SelectionAndEscape",
                 digits(6, 0, [](TNValEdit &e) { e.SetValue(1000); }),
                 false,
                 {{"Tab in", "1,000", 1000, 4, 0, false, 0},
                  {"5", "5", 5, 1, 0, false, 0},
                  {"0", "50", 50, 2, 0, false, 0},
                  {"Escape", "1,000", 1000, 4, 0, false, 0},
                  {"click", "1,000", 1000, 4, 0, false, 0},
                  {"5", "10,005", 10005, 5, 0, false, 0},
                  {"Backspace", "1,000", 1000, 4, 0, false, 0},
                  {"Backspace", "100", 100, 3, 0, false, 0},
                  {"Delete", "100", 100, 3, 0, false, 0},
                  {"Home", "100", 100, 3, 0, false, 0},
                  {"Delete", "", 0, 0, 0, false, 0}}},
        KeyTable{"OutsideValueIsRoundedByTheNextDigit",
                 digits(6, 0, [](TNValEdit &e) { e.SetValue(1234.56L); }),
                 true,
                 {{"7", "12,357", 12357, 5, 0, false, 0}}},
        KeyTable{"ValueShownRoundedUpHasNoRoomForAnotherDigit",
                 digits(3, 0, [](TNValEdit &e) { e.SetValue(99.7L); }),
                 true,
                 {{"2", "100", 100, 3, 0, false, 1}, {"Backspace", "10", 10, 2, 0, false, 0}}},
        KeyTable{"DecimalsShownRoundedUpKeepTheIntegerLimit",
                 digits(3, 1, [](TNValEdit &e) { e.SetValue(9.96L); }),
                 true,
                 {{"Backspace", "10.", 10, 2, 0, true, 0},
                  {"Backspace", "1", 1, 1, 0, false, 0},
                  {"5", "15", 15, 2, 0, false, 0},
                  {"5", "15", 15, 2, 0, false, 1}}},
        KeyTable{"PointOverSelectedNegativeKeepsTheSign",
                 digits(7, 1, [](TNValEdit &e) { e.SetValue(-12); }),
                 true,
                 {{"Home", "-12.0", -12, 3, 1, true, 0},
                  {".", "-0.", 0, 1, 0, true, 0},
                  {"5", "-0.5", -0.5L, 2, 1, true, 0}}},
        KeyTable{"DigitOverSelectedNegativeStartsPositive",
                 digits(7, 1, [](TNValEdit &e) { e.SetValue(-12); }),
                 true,
                 {{"Home", "-12.0", -12, 3, 1, true, 0},
                  {"5", "5", 5, 1, 0, false, 0},
                  {"focus leaves", "5.0", 5, 2, 1, true, 0}}},
        KeyTable{"LeadingZerosDoNotCount",
                 digits(9, -1),
                 true,
                 {{"0", "", 0, 0, 0, false, 0}, {"0", "", 0, 0, 0, false, 0}, {"7", "7", 7, 1, 0, false, 0}}},
        KeyTable{"ZeroDisplayWithMinus",
                 digits(9, -1, [](TNValEdit &e) { e.SetZeroDisplay(true); }),
                 true,
                 {{"0", "0", 0, 0, 0, false, 0},
                  {"-", "-0", 0, 0, 0, false, 0},
                  {"0", "-0", 0, 0, 0, false, 0},
                  {"5", "-5", -5, 1, 0, false, 0},
                  {"Backspace", "0", 0, 0, 0, false, 0}}},
        KeyTable{"LeadingCharStandsBeforeTheSign",
                 digits(9, -1, [](TNValEdit &e) { e.SetLeadingChar(QLatin1Char('$')); }),
                 true,
                 {{"1234", "$1,234", 1234, 4, 0, false, 0}, {"-", "$-1,234", -1234, 4, 0, false, 0}}},
        KeyTable{"NegativesNotPermitted",
                 digits(9, -1, [](TNValEdit &e) { e.SetPrmtNegative(false); }),
                 true,
                 {{"-", "", 0, 0, 0, false, 1}, {"5", "5", 5, 1, 0, false, 0}, {"-", "5", 5, 1, 0, false, 1}}},
        KeyTable{"TwoFixedDecimals",
                 digits(6, 2),
                 true,
                 {{"1234", "1,234", 1234, 4, 0, false, 0},
                  {"5", "1,234", 1234, 4, 0, false, 1},
                  {".", "1,234.", 1234, 4, 0, true, 0},
                  {"67", "1,234.67", 1234.67L, 6, 2, true, 0},
                  {"8", "1,234.67", 1234.67L, 6, 2, true, 1}}},
        KeyTable{"FixedDecimalFilledOnFocusLoss",
                 digits(7, 1),
                 true,
                 {{"12", "12", 12, 2, 0, false, 0},
                  {"focus leaves", "12.0", 12, 3, 1, true, 0},
                  {"click", "12.0", 12, 3, 1, true, 0},
                  {"3", "12.0", 12, 3, 1, true, 1},
                  {"Backspace", "12.", 12, 2, 0, true, 0},
                  {"3", "12.3", 12.3L, 3, 1, true, 0},
                  {"Backspace", "12.", 12, 2, 0, true, 0},
                  {"Backspace", "1", 1, 1, 0, false, 0}}},
        KeyTable{"NegativeEntryKeepsItsSignOnBackspace",
                 digits(9, -1),
                 true,
                 {{"-12", "-12", -12, 2, 0, false, 0},
                  {"Backspace", "-1", -1, 1, 0, false, 0},
                  {"2", "-12", -12, 2, 0, false, 0},
                  {"Backspace", "-1", -1, 1, 0, false, 0},
                  {"Backspace", "", 0, 0, 0, false, 0},
                  {"3", "3", 3, 1, 0, false, 0}}},
        KeyTable{
            "PointRefusedWithoutDecimals",
            digits(6, 0),
            true,
            {{"12", "12", 12, 2, 0, false, 0}, {".", "12", 12, 2, 0, false, 1}, {"3", "123", 123, 3, 0, false, 0}}},
        KeyTable{"OtherCharactersAreSwallowedSilently",
                 digits(9, -1),
                 true,
                 {{"12", "12", 12, 2, 0, false, 0}, {"a +,e", "12", 12, 2, 0, false, 0}}}),
    CaseName{});

// ---- keys that are not table rows ----

class KeysTest : public ::testing::Test {
protected:
    // The limits come before the value and the click last. The tests therefore start with the
    // focus in the field, the caret behind "1,000" at position 5 and nothing selected, and 1000 is
    // the value at focus gain.
    void SetUp() override
    {
        f.edit->SetMaxDigits(6);
        f.edit->SetFixDecimal(0);
        f.edit->SetValue(1000);
        f.Click();
    }
    FocusForm f;
    MessageRecorder dialogs;
};

TEST_F(KeysTest, ReadOnlySwallowsEditingKeysButCopies)
{
    f.edit->setReadOnly(true);
    // The text differs from the field's, so a paste that got through would show.
    QGuiApplication::clipboard()->setText(QStringLiteral("55"));
    QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    f.Type("5-.");
    QTest::keyClick(f.edit, Qt::Key_Backspace);
    QTest::keyClick(f.edit, Qt::Key_Delete);
    QTest::keyClick(f.edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(f.edit, Qt::Key_Escape);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1,000"));
    EXPECT_EQ(f.edit->Value(), 1000);
    // Keys in a read-only field are dropped in silence, unlike keys refused for a limit, which
    // beep.
    EXPECT_EQ(dialogs.beeps, 0);

    // Selecting still works when read-only, and Ctrl+C needs the selection. The clipboard must now
    // hold 1,000 and no longer the 55 from above.
    QTest::keyClick(f.edit, Qt::Key_Home);
    QTest::keyClick(f.edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1,000"));
}

TEST_F(KeysTest, ClipboardKeysBeatTheWindowsShortcuts)
{
    int shortcutFired = 0;
    // The action is a local with the form as its parent. It is destroyed at the end of the test,
    // before the form, and so takes itself off the form's list of children.
    QAction paste(&f.form);
    paste.setShortcut(QKeySequence::Paste);
    QObject::connect(&paste, &QAction::triggered, [&] { ++shortcutFired; });
    f.form.addAction(&paste);
    QGuiApplication::clipboard()->setText(QStringLiteral("42"));

    // The key goes to the window and not to the edit, so it meets the window's shortcuts on its
    // way to the widget with the focus. The field has to claim it there, or the action would fire
    // and the value would stay 1000.
    QTest::keyClick(f.form.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.edit->Value(), 42);
    // A read-only field pastes nothing but must still claim the key; otherwise Ctrl+V would fall
    // through to the window's action.
    f.edit->setReadOnly(true);
    QTest::keyClick(f.form.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shortcutFired, 0);
}

TEST_F(KeysTest, EnterMovesTheFocusOnlyWithEnterNext)
{
    QTest::keyClick(f.edit, Qt::Key_Return);
    // Without EnterNext the key is dropped: the focus stays and the text is unchanged.
    EXPECT_TRUE(f.edit->hasFocus());
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1,000"));

    // With the option on, Return goes to the next widget in tab order, the button behind the
    // field, and leaves the number as it was.
    f.edit->SetEnterNext(true);
    QTest::keyClick(f.edit, Qt::Key_Return);
    EXPECT_TRUE(f.after->hasFocus());
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1,000"));
}

TEST_F(KeysTest, ArrowsMoveTheFocusOnlyWithArrowNext)
{
    QTest::keyClick(f.edit, Qt::Key_Down);
    QTest::keyClick(f.edit, Qt::Key_Up);
    EXPECT_TRUE(f.edit->hasFocus());

    f.edit->SetArrowNext(true);
    // Up goes backwards in tab order, to the button before the field.
    QTest::keyClick(f.edit, Qt::Key_Up);
    EXPECT_TRUE(f.before->hasFocus());
    // The focus is on the first button now. The click brings it back, so that Down is tried from
    // the field itself.
    f.Click();
    QTest::keyClick(f.edit, Qt::Key_Down);
    EXPECT_TRUE(f.after->hasFocus());
}

TEST_F(KeysTest, HomeSelectsAllLeftKeepsTheCaret)
{
    // Left is ignored, so typing goes on at the end of the number.
    QTest::keyClick(f.edit, Qt::Key_Left);
    EXPECT_EQ(f.edit->cursorPosition(), 5);
    // Shift makes no difference to Home here. The caret stays at 5, behind the selection, where a
    // plain QLineEdit would move it to 0.
    QTest::keyClick(f.edit, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(f.edit->selectedText(), QStringLiteral("1,000"));
    EXPECT_EQ(f.edit->cursorPosition(), 5);
}

TEST_F(KeysTest, DelAllClearClearsWithoutSelection)
{
    // The caret is behind the last digit and nothing is selected, so Delete has nothing to remove
    // and the value stays. With DelAllClear the same key empties the field.
    QTest::keyClick(f.edit, Qt::Key_Delete);
    EXPECT_EQ(f.edit->Value(), 1000);
    f.edit->SetDelAllClear(true);
    QTest::keyClick(f.edit, Qt::Key_Delete);
    EXPECT_EQ(f.edit->Text(), QString());
    EXPECT_EQ(f.edit->Value(), 0);
}

TEST_F(KeysTest, KeypadDigitsAndPointTypeLikeTheMainKeys)
{
    // The set-up allows no decimals, and the point would be refused without this.
    f.edit->SetFixDecimal(1);
    // Selects the old number, so the 4 starts a new one instead of being added to 1000.
    QTest::keyClick(f.edit, Qt::Key_Home);
    QTest::keyClick(f.edit, Qt::Key_4, Qt::KeypadModifier);
    QTest::keyClick(f.edit, Qt::Key_2, Qt::KeypadModifier);
    // The keypad modifier makes this comma a decimal point: 42, the point, then 5 give 42.5. A
    // comma typed without it is swallowed, as in OtherCharactersAreSwallowedSilently.
    QTest::keyClick(f.edit, Qt::Key_Comma, Qt::KeypadModifier); // the keypad's separator under some layouts
    QTest::keyClick(f.edit, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("42.5"));
    EXPECT_EQ(f.edit->Value(), 42.5L);
}

TEST_F(KeysTest, CommandCharactersAndInputMethodTextNeverInsertFreeText)
{
    // With Ctrl held, a digit key is a command and not input, so this 5 must not be added to the
    // number.
    QTest::keyClick(f.edit, Qt::Key_5, Qt::ControlModifier);
    QTest::keyClick(f.edit, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(f.edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1,000"));

    // Preedit text is what an input method shows while composing. It must not appear in the field,
    // not even for a moment before the commit.
    QInputMethodEvent preedit(QStringLiteral("１２"), {});
    QApplication::sendEvent(f.edit, &preedit);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1,000"));
    QInputMethodEvent fullWidth;
    // Committed full-width digits are dropped here, although the same characters are accepted from
    // the clipboard.
    fullWidth.setCommitString(QStringLiteral("１２"));
    QApplication::sendEvent(f.edit, &fullWidth);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1,000"));
    QInputMethodEvent halfWidth;
    // Plain digits from an input method count as typed: 1000 becomes 10001 and then 100012,
    // exactly the six digits allowed. The result also shows that the earlier Ctrl+A left no
    // selection, as the 12 would then have replaced the number.
    halfWidth.setCommitString(QStringLiteral("12"));
    QApplication::sendEvent(f.edit, &halfWidth);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("100,012"));
    EXPECT_EQ(dialogs.beeps, 0); // swallowed characters never beep
}
