// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The Qt Quick front-end's adaptation: QML settings, key events, selection, clipboard, colour and signals.
#include "QStringPrinter.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

// Creates a NumericField from inline QML for each test and works on it from outside, through
// properties, signals and events sent straight to the item. SetUp loads it with the value 1000,
// six digits and no decimals, and the tests count on these numbers. Press and Type deliver key
// events synchronously, so text, value and signal counts can be checked right after them. Signal
// spies are created after loading and therefore count just what the test itself causes.
class NumericFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine must know the path before the component is compiled, or the NValEdit import
        // would not be found there.
        engine.addImportPath(QStringLiteral(NVALEDIT_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import NValEdit
            NumericField { maxDigits: 6; fixDecimal: 0; value: 1000; minusColor: "red"; palette.text: "black" }
        )",
                          QUrl());
        field.reset(qobject_cast<QQuickItem *>(component.create()));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // field without checking it. The component's error string tells why creation failed.
        ASSERT_TRUE(field) << component.errorString().toStdString();
    }

    void Press(Qt::Key key, const QString &text = {}, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(field.get(), &press);
    }
    void Type(const char *characters)
    {
        // The Qt key codes of digits and ASCII punctuation equal their character codes, which
        // makes the cast valid. Lower-case letters would not match.
        for (const char *c = characters; *c; ++c)
            Press(static_cast<Qt::Key>(*c), QString(QLatin1Char(*c)));
    }
    QString Text() const { return field->property("text").toString(); }
    double Value() const { return field->property("value").toDouble(); }

    QQmlEngine engine;
    // Declared after the engine so that it is destroyed first, while the engine that created it
    // still exists.
    std::unique_ptr<QQuickItem> field;
};

TEST_F(NumericFieldTest, LoadedSettingsShowTheValueAndLimitIt)
{
    EXPECT_EQ(Text(), QStringLiteral("1,000"));
    field->setProperty("value", 1234567);
    EXPECT_EQ(Text(), QStringLiteral("999,999"));
    EXPECT_EQ(Value(), 999999);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("999,999"));
}

TEST_F(NumericFieldTest, TypedKeysAppendAndARefusedKeyIsSignalled)
{
    QSignalSpy refused(field.get(), SIGNAL(refused()));
    QSignalSpy valueChanged(field.get(), SIGNAL(valueChanged()));
    // Zero shows as an empty text, so the digits that follow start a new number instead of
    // extending 1000.
    field->setProperty("value", 0);
    Type("1234");
    EXPECT_EQ(Text(), QStringLiteral("1,234"));
    EXPECT_EQ(Value(), 1234);
    EXPECT_EQ(refused.count(), 0);
    Type("."); // FixDecimal 0
    EXPECT_EQ(refused.count(), 1);
    // One change from 1000 to 0 and one for each of the four digits. The refused point adds none.
    EXPECT_EQ(valueChanged.count(), 5);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Text(), QStringLiteral("123"));
}

TEST_F(NumericFieldTest, HomeSelectsSoTheNextDigitReplacesAndEscapeRestores)
{
    // Without the selection the 7 would be appended to 1000.
    Press(Qt::Key_Home);
    Type("7");
    EXPECT_EQ(Text(), QStringLiteral("7"));
    Press(Qt::Key_Escape); // the value the field was loaded with
    EXPECT_EQ(Text(), QStringLiteral("1,000"));
    field->setProperty("readOnly", true);
    // An accepted key would give "10,005" here, so an unchanged text proves that the key had no
    // effect.
    Type("5");
    EXPECT_EQ(Text(), QStringLiteral("1,000"));
}

TEST_F(NumericFieldTest, PasteReadsTheClipboardAsANumber)
{
    // Full-width digits and a full-width comma, which must be read like "2,500".
    QGuiApplication::clipboard()->setText(QStringLiteral("２，５００"));
    Press(Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(Value(), 2500);
    EXPECT_EQ(Text(), QStringLiteral("2,500"));
}

TEST_F(NumericFieldTest, NegativeValuesUseTheMinusColour)
{
    field->setProperty("value", -5);
    EXPECT_EQ(field->property("color").value<QColor>(), QColor(Qt::red));
    // A positive value returns to the palette's text colour, set to black in SetUp.
    field->setProperty("value", 5);
    EXPECT_EQ(field->property("color").value<QColor>(), QColor(Qt::black));
}

TEST_F(NumericFieldTest, ValueModifiedComesForTheUsersEditsOnly)
{
    QSignalSpy modified(field.get(), SIGNAL(valueModified()));
    QSignalSpy valueChanged(field.get(), SIGNAL(valueChanged()));
    // A write by the program raises valueChanged but must not count as an edit by the user.
    field->setProperty("value", 42);
    EXPECT_EQ(valueChanged.count(), 1);
    Press(Qt::Key_Home);
    Type("7");
    Press(Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    Press(Qt::Key_V, {}, Qt::ControlModifier);
    Press(Qt::Key_Escape); // back to the value saved when the field was loaded
    // The digit, Backspace, the paste and Escape each change the value: 42 to 7, to 0, to 5 and
    // back to 1000.
    EXPECT_EQ(modified.count(), 4);
    Press(Qt::Key_Escape); // nothing changes
    Type(".");             // refused
    EXPECT_EQ(modified.count(), 4);
    field->setProperty("value", 7);
    EXPECT_EQ(modified.count(), 4);
}

// Each property's signal comes only when it changes, including the settings one setting changes in another.
TEST_F(NumericFieldTest, PropertySignalsComeOnlyOnAChange)
{
    QSignalSpy maxDigits(field.get(), SIGNAL(maxDigitsChanged()));
    QSignalSpy fixDecimal(field.get(), SIGNAL(fixDecimalChanged()));
    QSignalSpy leadingChar(field.get(), SIGNAL(leadingCharChanged()));
    QSignalSpy valueChanged(field.get(), SIGNAL(valueChanged()));
    field->setProperty("maxDigits", 6);
    // A space leaves the leading character as it was, so no signal may come.
    field->setProperty("leadingChar", QStringLiteral(" "));
    field->setProperty("value", 1000);
    // Counts cannot be negative, so a sum of zero means that each of them is zero.
    EXPECT_EQ(maxDigits.count() + leadingChar.count() + valueChanged.count(), 0);
    field->setProperty("leadingChar", QStringLiteral("$"));
    EXPECT_EQ(leadingChar.count(), 1);
    field->setProperty("maxDigits", 3); // the value no longer fits
    EXPECT_EQ(maxDigits.count(), 1);
    // The smaller limit changes the value but leaves FixDecimal at 0, so that property stays
    // silent.
    EXPECT_EQ(fixDecimal.count(), 0);
    EXPECT_EQ(valueChanged.count(), 1);
}

TEST_F(NumericFieldTest, AsksTheInputMethodForFormattedNumbers)
{
    const auto hints = field->property("inputMethodHints").value<int>();
    // Tests the single bit, since the field may set other hints too.
    EXPECT_TRUE(hints & Qt::ImhFormattedNumbersOnly);
}

// Text that the field's own editing leaves (an input method, a middle-click paste) goes through the model.
TEST_F(NumericFieldTest, TextEditedByTheInputReadsBackThroughTheModel)
{
    QSignalSpy modified(field.get(), SIGNAL(valueModified()));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("5"));
    // The end of "1,000", so the committed 5 follows the last digit.
    field->setProperty("cursorPosition", 5);
    QCoreApplication::sendEvent(field.get(), &commit);
    EXPECT_EQ(Text(), QStringLiteral("10,005"));
    EXPECT_EQ(Value(), 10005);
    EXPECT_EQ(modified.count(), 1);
    // Just behind the comma of "10,005", so the same commit now breaks the grouping.
    field->setProperty("cursorPosition", 3);
    QCoreApplication::sendEvent(field.get(), &commit); // "10,5005" is no number
    EXPECT_EQ(Value(), 0);
    EXPECT_EQ(Text(), QString());
}
