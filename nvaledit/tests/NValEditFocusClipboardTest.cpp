// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Focus, mouse, the clipboard paths and text set from outside, on real shown widgets.
#include "NValEditFixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>

// Drives a TNValEdit by focus changes, mouse, clipboard, context menu and outside setText, then
// checks its text, value, caret and selection. Tests on this fixture start from 1,000 with room
// for six digits and no decimals; the parameterised suites derive from it and change the limits
// before acting. The OutsideText tests build their own widgets instead, since they need no focus.
// The clipboard is shared by the whole process, so tests that paste put their own content there
// first. In design mode a conflict ends up in the recorded messages instead of changing the value.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.edit->SetMaxDigits(6);
        f.edit->SetFixDecimal(0);
        f.edit->SetValue(1000);
    }

    // Opens the control's context menu at the caret, lets `use` act on it while it is open, then releases the
    // right button as the platform does.
    void RightClick(const std::function<void(QMenu &)> &use)
    {
        // The menu runs its own event loop, so the sendEvent below does not return until the menu
        // closes. The work on the menu must therefore be queued beforehand. The captures by
        // reference hold because the callback runs while RightClick is still on the stack.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // A failed ASSERT returns from this lambda alone; the test body carries on after
            // RightClick.
            ASSERT_NE(menu, nullptr);
            use(*menu);
            // Triggering an action from code leaves the menu open. Closing it ends the menu's loop
            // and lets sendEvent return.
            menu->close();
        });
        const QPoint at = f.edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.edit->mapToGlobal(at));
        QApplication::sendEvent(f.edit, &event);
        // The button is already up at a release, so the set of pressed buttons is empty while the
        // event still names the right one.
        QMouseEvent release(QEvent::MouseButtonRelease, at, f.edit->mapToGlobal(at), Qt::RightButton, {}, {});
        QApplication::sendEvent(f.edit, &release);
    }

    // The caption must match exactly, with its ampersand and shortcut letter. A miss records a
    // failure without stopping the test and gives null, so a caller that uses the result at once
    // needs the entry to exist. Being static, it can be called from a lambda that captures
    // nothing.
    static QAction *Action(QMenu &menu, const char *caption)
    {
        for (QAction *a : menu.actions())
            if (a->text() == QString::fromUtf8(caption))
                return a;
        ADD_FAILURE() << "no menu item " << caption;
        return nullptr;
    }

    void Paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    }

    // Declared before the recorder, so at the end the old hooks come back first and the window
    // goes afterwards.
    FocusForm f;
    MessageRecorder dialogs;
};

TEST_F(FieldTest, TabSelectsAllWithAutoSelectClickPutsTheCaretAtTheEnd)
{
    f.TabIn();
    EXPECT_EQ(f.edit->selectedText(), QStringLiteral("1,000"));

    // AutoSelect is changed while the focus is elsewhere, so the next TabIn gains it under the new
    // setting.
    f.TabOut();
    f.edit->SetAutoSelect(false);
    f.TabIn();
    EXPECT_FALSE(f.edit->hasSelectedText());

    f.TabOut();
    f.edit->SetAutoSelect(true);
    // The caret goes to 5, the length of "1,000" with its comma. The typed 5 is then appended:
    // 1000 * 10 + 5 = 10005.
    QTest::mouseClick(f.edit, Qt::LeftButton, {}, QPoint(f.edit->width() - 20, f.edit->height() / 2));
    EXPECT_FALSE(f.edit->hasSelectedText());
    EXPECT_EQ(f.edit->cursorPosition(), 5);
    f.Type("5");
    EXPECT_EQ(f.edit->Text(), QStringLiteral("10,005"));
}

TEST_F(FieldTest, DoubleClickKeepsTheWordSelectedSoADigitReplacesTheNumber)
{
    // This click brings the focus, so the double click lands on a field that already has it. If
    // the word selection were lost on release, the typed 5 would give 10,005 instead of 5.
    f.Click();
    QTest::mouseDClick(f.edit, Qt::LeftButton, {}, f.edit->rect().center());
    EXPECT_TRUE(f.edit->hasSelectedText());
    f.Type("5");
    EXPECT_EQ(f.edit->Text(), QStringLiteral("5"));
}

TEST_F(FieldTest, RightClickMenuSeesThePartialSelectionThenTheCaretGoesToTheEnd)
{
    f.Click();
    f.edit->setSelection(2, 3); // "000"
    RightClick([&](QMenu &menu) { Action(menu, "コピー(&C)")->trigger(); });
    // The menu command copied the partial selection, so the caret had not moved yet when the menu
    // opened. It moves to the end by the time the release has been handled.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("000"));
    EXPECT_FALSE(f.edit->hasSelectedText());
    EXPECT_EQ(f.edit->cursorPosition(), 5);
    EXPECT_EQ(f.edit->Value(), 1000);
}

TEST_F(FieldTest, ButtonReleaseKeepsAWholeSelection)
{
    // Closing a menu deactivates the window on the offscreen platform, so this looks at the release alone.
    f.edit->setContextMenuPolicy(Qt::NoContextMenu);
    // Tab selects the whole text. Unlike the partial selection in the test above, this one must
    // survive the release of the right button.
    f.TabIn();
    QTest::mouseClick(f.edit, Qt::RightButton, {}, f.edit->rect().center());
    EXPECT_EQ(f.edit->selectedText(), QStringLiteral("1,000"));
    EXPECT_EQ(f.edit->cursorPosition(), 5);
}

TEST_F(FieldTest, MenuCommandsActAsTheirKeys)
{
    f.TabIn();
    // Full-width digits and a full-width comma are read like their plain forms, giving 2500.
    QGuiApplication::clipboard()->setText(QStringLiteral("２，５００"));
    RightClick([&](QMenu &menu) { Action(menu, "貼り付け(&P)")->trigger(); });
    EXPECT_EQ(f.edit->Value(), 2500);

    // The paste left the caret at the end with nothing selected. Home selects the whole text,
    // which gives the delete entry something to remove.
    QTest::keyClick(f.edit, Qt::Key_Home);
    RightClick([&](QMenu &menu) { Action(menu, "削除(&D)")->trigger(); });
    EXPECT_EQ(f.edit->Value(), 0);
    EXPECT_EQ(f.edit->Text(), QString());
}

TEST_F(FieldTest, HostActionsJoinTheMenuAfterTheOwnEntries)
{
    int presets = 0;
    // The signal comes before the menu is shown, so entries added here land behind the ones the
    // control has already put in.
    QObject::connect(f.edit, &TNValEdit::contextMenuAboutToShow, [&](QMenu *menu) {
        menu->addSeparator();
        QMenu *submenu = menu->addMenu(QStringLiteral("Presets"));
        submenu->addAction(QStringLiteral("2500"), [&] {
            ++presets;
            f.edit->SetValue(2500);
        });
    });
    f.TabIn();
    QStringList captions;
    RightClick([&](QMenu &menu) {
        for (QAction *a : menu.actions())
            captions << a->text();
        // The last entry stands for the submenu; its first action is triggered directly, without
        // opening the submenu on screen.
        menu.actions().back()->menu()->actions().front()->trigger();
    });
    EXPECT_EQ(captions.first(), QString::fromUtf8("元に戻す(&U)"));
    EXPECT_EQ(captions.back(), QStringLiteral("Presets"));
    EXPECT_EQ(presets, 1);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("2,500"));
}

// The clipboard is filled by a function and not from a string, so that a case can also offer data
// with no text in it.
struct PasteCase {
    const char *name;
    std::function<void(QClipboard &)> fill;
    long double value;
    const char *text;
};

class PasteTest : public FieldTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, ReplacesTheWholeValueWhateverIsSelected)
{
    const auto &c = GetParam();
    // One round pastes at the caret, the other over a full selection, and both must end alike.
    // Inserting "1,234" at the caret behind 50 would give 501,234 instead of 1,234.
    for (const bool selectAll : {false, true}) {
        // Resets the field, so the result of the first round cannot satisfy the checks of the
        // second.
        f.edit->SetValue(50);
        f.Click();
        if (selectAll)
            QTest::keyClick(f.edit, Qt::Key_Home);
        c.fill(*QGuiApplication::clipboard());
        QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.edit->Value(), c.value) << "selected all: " << selectAll;
        EXPECT_EQ(f.edit->Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(f.edit->cursorPosition(), f.edit->Text().size());
    }
}

// The closure keeps the bare pointer and converts it when the test runs, so the argument must live
// that long, as a string literal does.
auto text(const char *t)
{
    return [t](QClipboard &clipboard) { clipboard.setText(QString::fromUtf8(t)); };
}

INSTANTIATE_TEST_SUITE_P(Clipboard, PasteTest,
                         ::testing::Values(PasteCase{"Grouped", text("1,234"), 1234, "1,234"},
                                           PasteCase{"FullWidth", text("１，２３４"), 1234, "1,234"},
                                           PasteCase{"NotANumber", text("12 apples"), 0, ""},
                                           PasteCase{"BeyondMaxDigits", text("12345678"), 999999, "999,999"},
                                           PasteCase{"Negative", text("-42"), -42, "-42"},
                                           PasteCase{"PictureOnly",
                                                     [](QClipboard &clipboard) {
                                                         auto *data = new QMimeData;
                                                         data->setImageData(QImage(4, 4, QImage::Format_RGB32));
                                                         clipboard.setMimeData(data);
                                                     },
                                                     0, ""}),
                         CaseName{});

struct CopyPasteCase {
    const char *name;
    char16_t leadingChar;
    int fixDecimal;
    long double value;
};

class CopyPasteTest : public FieldTest, public ::testing::WithParamInterface<CopyPasteCase> {};

// The expected text is taken from the control itself before copying, so this checks the round trip
// and not the format. The leading character and the commas go to the clipboard and must be read
// past on the way back.
TEST_P(CopyPasteTest, TheCopiedTextPastesBackAsTheShownValue)
{
    const auto &c = GetParam();
    f.edit->SetMaxDigits(9);
    f.edit->SetFixDecimal(c.fixDecimal);
    f.edit->SetLeadingChar(QChar(c.leadingChar));
    f.edit->SetValue(c.value);
    const QString shown = f.edit->Text();
    f.TabIn();
    QTest::keyClick(f.edit, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(QGuiApplication::clipboard()->text(), shown);
    // A different value in between makes a paste that does nothing fail.
    f.edit->SetValue(7);

    QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.edit->Text(), shown);
    EXPECT_EQ(f.edit->Value(), c.value);
}

// A FixDecimal of -1 leaves the number of decimals free. The fractions used, .5 and .25, are exact
// in binary, so the values can be compared with ==.
INSTANTIATE_TEST_SUITE_P(Clipboard, CopyPasteTest,
                         ::testing::Values(CopyPasteCase{"Plain", ' ', 0, 1234},
                                           CopyPasteCase{"Dollar", '$', 2, -1234.5L},
                                           CopyPasteCase{"FullWidthYen", u'￥', 0, 1234},
                                           CopyPasteCase{"FullWidthDollar", u'＄', 1, 1234567.5L},
                                           CopyPasteCase{"FullWidthYenNegative", u'￥', -1, -0.25L}),
                         CaseName{});

TEST_F(FieldTest, CutGivesTheShownCharactersAndClearsTheValue)
{
    f.edit->SetValue(1234);
    f.Click();
    // Position 4 of "1,234" is the last digit, as the comma counts. The clipboard gets that one
    // character, yet the value becomes 0 and not 123.
    f.edit->setSelection(4, 1);
    QTest::keyClick(f.edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4"));
    EXPECT_EQ(f.edit->Value(), 0);
    EXPECT_EQ(f.edit->Text(), QString());
}

TEST_F(FieldTest, UndoReadsBackWhatTheBaseEditLeaves)
{
    // A cut of the whole text leaves the same empty text the display shows, so the edit can undo it.
    f.TabIn();
    QTest::keyClick(f.edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f.edit->Value(), 0);
    QTest::keyClick(f.edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.edit->Value(), 1000);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1,000"));

    // After the display rewrote the text there is nothing to undo: the text is read back as it stands.
    QTest::keyClick(f.edit, Qt::Key_Home);
    // Home selected the whole text, so the 7 replaces 1,000.
    f.Type("7");
    QTest::keyClick(f.edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.edit->Value(), 7);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("7"));
}

TEST_F(FieldTest, MiddleClickNeverInsertsAtTheCaret)
{
    f.Click();
    QGuiApplication::clipboard()->setText(QStringLiteral("5"), QClipboard::Selection);
    // The click is near the left edge and the caret at the right end. Inserting the 5 at either
    // place would give 51,000 or 10,005, and neither is accepted below.
    QTest::mouseClick(f.edit, Qt::MiddleButton, {}, QPoint(5, f.edit->height() / 2));
    // Without a primary selection (offscreen) nothing happens; with one (X11) it is a paste of "5".
    const bool x11 = QGuiApplication::clipboard()->supportsSelection();
    EXPECT_EQ(f.edit->Value(), x11 ? 5 : 1000);
    EXPECT_EQ(f.edit->Text(), x11 ? QStringLiteral("5") : QStringLiteral("1,000"));
}

struct FocusLossCase {
    const char *name;
    const char *typed;
    int fixDecimal;
    const char *text;
    long double value;
};

class FocusLossTest : public FieldTest, public ::testing::WithParamInterface<FocusLossCase> {};

TEST_P(FocusLossTest, ReappliesTheValueRules)
{
    const auto &c = GetParam();
    f.edit->SetMaxDigits(7);
    f.edit->SetFixDecimal(c.fixDecimal);
    // Tab selects the 1,000 from the set-up, so the first character typed replaces it.
    f.TabIn();
    f.Type(c.typed);
    f.TabOut();
    EXPECT_EQ(f.edit->Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(f.edit->Value(), c.value);
    // A lone minus is pending state with no digit behind it; leaving the field must drop it along
    // with the text.
    EXPECT_FALSE(StateOf(*f.edit).minusShown);
}

INSTANTIATE_TEST_SUITE_P(Typed, FocusLossTest,
                         ::testing::Values(FocusLossCase{"PointOnly", "0.", -1, "", 0},
                                           FocusLossCase{"MinusOnly", "-", -1, "", 0},
                                           FocusLossCase{"FixedDecimalFilled", "12", 1, "12.0", 12},
                                           FocusLossCase{"TrailingZerosDropped", "1.250", -1, "1.25", 1.25L}),
                         CaseName{});

TEST_F(FieldTest, EscapeReturnsToTheValueAtFocusGain)
{
    // The focus comes while the value is 1000, and that is what Escape returns to. Neither the
    // typing nor the paste in between moves this saved value: 777 followed by 1 gives 7771, and
    // one Escape goes straight back to 1000.
    f.Click();
    f.Type("23");
    Paste(QStringLiteral("777"));
    f.Type("1");
    EXPECT_EQ(f.edit->Value(), 7771);
    QTest::keyClick(f.edit, Qt::Key_Escape);
    EXPECT_EQ(f.edit->Value(), 1000);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1,000"));
}

// ---- text set from outside ----

TEST(OutsideText, IsReadIntoTheValueOncePlacedAndShown)
{
    ShownEdit w;
    // Gives the control its first display, without which outside text is not read into the value.
    // It stands before the spy, so its own change is not counted.
    w.edit->SetValue(1);
    QSignalSpy changes(w.edit, &TNValEdit::OnChange);
    // setText is not virtual in QLineEdit, so this call reaches the base version, as it would from
    // code that knows just a line edit.
    QLineEdit *plain = w.edit;
    plain->setText(QStringLiteral("2,500"));
    EXPECT_EQ(w.edit->Value(), 2500);
    EXPECT_EQ(w.edit->cursorPosition(), 5);
    EXPECT_EQ(changes.count(), 1);

    // The currency sign is skipped although no leading character is set, and the text is regrouped
    // to seven characters.
    plain->setText(QStringLiteral("$3000.5"));
    EXPECT_EQ(w.edit->Value(), 3000.5L);
    EXPECT_EQ(w.edit->Text(), QStringLiteral("3,000.5"));
    EXPECT_EQ(w.edit->cursorPosition(), 7);

    plain->setText(QStringLiteral("rubbish"));
    EXPECT_EQ(w.edit->Value(), 0);
    EXPECT_EQ(w.edit->Text(), QString());
}

TEST(OutsideText, BeforeTheFirstDisplayOrWithoutParentOnlyTheTextChanges)
{
    ShownEdit w;
    w.edit->setText(QStringLiteral("2,500"));
    EXPECT_EQ(w.edit->Value(), 0);
    EXPECT_EQ(w.edit->Text(), QStringLiteral("2,500"));
    w.edit->SetValue(7);
    EXPECT_EQ(w.edit->Text(), QStringLiteral("7"));

    // Without a parent even an earlier SetValue is not enough: text and value then stand apart,
    // 2,500 against 7.
    TNValEdit loose;
    loose.SetValue(7);
    loose.setText(QStringLiteral("2,500"));
    EXPECT_EQ(loose.Value(), 7);
    EXPECT_EQ(loose.Text(), QStringLiteral("2,500"));
}

// ---- design mode: the user's input never throws ----

class DesignInputTest;

struct DesignInputCase {
    const char *name;
    const char *clipboard;
    std::function<void(DesignInputTest &)> act;
    const char *message;
};

// The helpers are public because the case table outside the class takes their addresses.
// std::function calls such a member pointer on the test object passed to act.
class DesignInputTest : public FieldTest, public ::testing::WithParamInterface<DesignInputCase> {
public:
    void PressPaste() { QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier); }
    void PressShiftInsert() { QTest::keyClick(f.edit, Qt::Key_Insert, Qt::ShiftModifier); }
    void MenuPaste()
    {
        RightClick([](QMenu &menu) {
            if (QAction *paste = Action(menu, "貼り付け(&P)"))
                paste->trigger();
        });
    }
};

// A conflict from a key, a paste or a menu item is shown as the writers show it, and the control keeps its value.
TEST_P(DesignInputTest, ConflictIsReportedAndTheControlKeepsItsValue)
{
    const auto &c = GetParam();
    f.edit->SetPrmtNegative(false);
    f.TabIn();
    // Switched on after the set-up: from here a conflict adds a message, and exactly one is
    // expected.
    f.edit->SetDesigning(true);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    EXPECT_NO_THROW(c.act(*this));
    EXPECT_EQ(dialogs.messages, std::vector<QString>{QString::fromUtf8(c.message)});
    EXPECT_GE(dialogs.beeps, 1);
    // Outside design mode a paste that is too long is reduced to 999,999; here it is refused
    // whole.
    EXPECT_EQ(f.edit->Value(), 1000);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1,000"));
}

INSTANTIATE_TEST_SUITE_P(
    DesignMode, DesignInputTest,
    ::testing::Values(DesignInputCase{"PasteBeyondMaxDigits", "123456789012", &DesignInputTest::PressPaste,
                                      "MaxDigits, FixDecimal と矛盾します"},
                      DesignInputCase{"PasteNegative", "-5", &DesignInputTest::PressPaste, "PrmtNegative と矛盾します"},
                      DesignInputCase{"PasteDecimals", "1.5", &DesignInputTest::PressPaste, "FixDecimal と矛盾します"},
                      DesignInputCase{"ShiftInsert", "123456789012", &DesignInputTest::PressShiftInsert,
                                      "MaxDigits, FixDecimal と矛盾します"},
                      DesignInputCase{"MenuPaste", "123456789012", &DesignInputTest::MenuPaste,
                                      "MaxDigits, FixDecimal と矛盾します"}),
    CaseName{});

// Escape brings back the value saved when the focus came; settings changed since then may refuse it.
TEST_F(FieldTest, DesignModeEscapeRestoringAValueThatNoLongerFitsIsReported)
{
    f.edit->SetValue(999999);
    // The focus gain saves 999999, which still fits the six digits at this point.
    f.TabIn();
    f.edit->SetDesigning(true);
    f.edit->setMaxDigits(4); // a notice: the value becomes 0
    ASSERT_EQ(f.edit->Value(), 0);
    // Drops what the setter reported, so the check below sees the message from Escape alone.
    // Restoring 999999 needs six digits where four are now allowed.
    dialogs.messages.clear();
    EXPECT_NO_THROW(QTest::keyClick(f.edit, Qt::Key_Escape));
    EXPECT_EQ(dialogs.messages, std::vector<QString>{QStringLiteral("MaxDigits, FixDecimal と矛盾します")});
    EXPECT_EQ(f.edit->Value(), 0);
}

// Typed keys that the settings do not allow are refused with a beep, never raised.
TEST_F(FieldTest, DesignModeTypingBeyondTheSettingsOnlyBeeps)
{
    f.edit->SetPrmtNegative(false);
    f.TabIn();
    f.edit->SetDesigning(true);
    // The 1 replaces the selected 1,000 and the digits up to 6 fill the field. The 7, the minus
    // and the point are then refused, which makes the three beeps.
    EXPECT_NO_THROW(f.Type("1234567-."));
    EXPECT_EQ(f.edit->Value(), 123456);
    EXPECT_GE(dialogs.beeps, 3);
    EXPECT_TRUE(dialogs.messages.empty());
}
