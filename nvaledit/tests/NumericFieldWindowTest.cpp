// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// NumericField in an application window as a Qt Quick Controls program has it, under the style the process runs
// with (QT_QUICK_CONTROLS_STYLE; the suite runs these once per style): focus chain, font, palette, size, signals.
#include "QStringPrinter.h"

#include <QColor>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// Shows two NumericFields and a plain TextField in a real window to check what depends on their
// surroundings: focus order, inherited font and palette, and the style's sizes. Keys go to the
// window and reach whichever item has the focus, so the tests rely on SetUp having made the window
// active with the first field focused. The plain TextField is both the yardstick for size and the
// stop after the second field in the focus chain.
class NumericFieldWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.addImportPath(QStringLiteral(NVALEDIT_QML_DIR));
        engine.loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import NValEdit
            ApplicationWindow {
                width: 320; height: 200; visible: true
                font.pixelSize: 31
                palette.text: "#123456"
                Column {
                    NumericField { objectName: "first"; focus: true; value: 5 }
                    NumericField { objectName: "second"; value: -5; minusColor: "red"; enterNext: true }
                    TextField { objectName: "plain" }
                }
            }
        )");
        // QML that fails to load leaves no root object, so this has to come before front().
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().front());
        ASSERT_NE(window, nullptr);
        first = Item("first");
        second = Item("second");
        plain = Item("plain");
        window->requestActivate();
        // An item gets active focus only in an active window; "focus: true" alone would not be
        // enough for the next check.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(first->hasActiveFocus());
    }

    QQuickItem *Item(const char *name) const { return window->findChild<QQuickItem *>(QString::fromLatin1(name)); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(window, key, modifiers); }

    // The engine owns the window and its items; the pointers below are borrowed and last only as
    // long as it does.
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    QQuickItem *first = nullptr;
    QQuickItem *second = nullptr;
    QQuickItem *plain = nullptr;
};

TEST_F(NumericFieldWindowTest, RunsUnderTheChosenStyle)
{
    const QString wanted = qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE");
    if (wanted.isEmpty())
        GTEST_SKIP() << "no style named";
    // Catches a run in which another style was loaded than the one named, which would leave that
    // style untested by the whole suite.
    EXPECT_EQ(QQuickStyle::name(), wanted);
}

TEST_F(NumericFieldWindowTest, TabAndShiftTabMoveTheFocus)
{
    Press(Qt::Key_Tab);
    EXPECT_TRUE(second->hasActiveFocus());
    // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(first->hasActiveFocus());
    EXPECT_EQ(first->property("value").toDouble(), 5) << "Tab typed nothing";
}

TEST_F(NumericFieldWindowTest, EnterNextGoesAlongTheFocusChain)
{
    // Only the second field has enterNext set, so the test has to start there.
    second->forceActiveFocus();
    Press(Qt::Key_Return);
    EXPECT_TRUE(plain->hasActiveFocus());
}

TEST_F(NumericFieldWindowTest, TakesTheWindowsFontAndPalette)
{
    EXPECT_EQ(first->property("font").value<QFont>().pixelSize(), 31);
    EXPECT_EQ(first->property("color").value<QColor>(), QColor(0x12, 0x34, 0x56));
    // The second field holds -5, so its minus colour wins over the window's palette.
    EXPECT_EQ(second->property("color").value<QColor>(), QColor(Qt::red));
}

TEST_F(NumericFieldWindowTest, HasTheStylesSizeOfATextField)
{
    EXPECT_EQ(first->implicitHeight(), plain->implicitHeight());
    EXPECT_EQ(first->implicitWidth(), plain->implicitWidth());
    // The equalities above would also hold if both items ignored the window's 31-pixel font or had
    // no size; this rules that out.
    EXPECT_GT(first->implicitHeight(), 31);
}

TEST_F(NumericFieldWindowTest, ValueModifiedForATypedKeyNotForACodeSetValue)
{
    QSignalSpy modified(first, SIGNAL(valueModified()));
    Press(Qt::Key_7);
    EXPECT_EQ(modified.count(), 1);
    // Appending would have given 57.
    EXPECT_EQ(first->property("value").toDouble(), 7) << "Tab selected all, so the key replaced the number";
    first->setProperty("value", 42);
    EXPECT_EQ(modified.count(), 1);
}
