// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The shown text, the minus colour, the tracking of the font colour and the change notification.
#include "NValEditFixture.h"

#include <QSignalSpy>

#include <cmath>

// The text built from each value and typing state is the model's: see NValModelTest.cpp.

TEST(ShowValue, DisplaysNothingWhileReading)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetMinusColor(Qt::red);
    e.SetValue(5);
    e.BeginReading();

    // Either call would replace the "5" shown before reading began, and -7 would also turn the
    // text red.
    e.ShowValue(0);
    e.SetValue(-7);

    EXPECT_EQ(e.Text(), QStringLiteral("5"));
    EXPECT_NE(e.palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(e.Value(), -7); // the value rules still run
}

TEST(ShowValue, SameTextTwiceWritesOnceButMovesTheCaret)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetValue(1234);
    QSignalSpy changes(&e, &TNValEdit::OnChange);
    // Moves the caret away from the end, so that its return to position 5, the length of "1,234",
    // can be seen.
    e.setCursorPosition(0);

    e.SetValue(1234);

    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(e.cursorPosition(), 5);
    EXPECT_FALSE(e.hasSelectedText());

    e.SetValue(1235);
    EXPECT_EQ(changes.count(), 1);
}

TEST(ShowValue, OnChangeSeesTheNewTextAndValue)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    QString seenText;
    long double seenValue = 0;
    // Reads the control from inside the notification, so both the text and the value must be in
    // place before OnChange is emitted.
    QObject::connect(&e, &TNValEdit::OnChange, [&] {
        seenText = e.Text();
        seenValue = e.Value();
    });
    e.SetValue(-42.5L);
    EXPECT_EQ(seenText, QStringLiteral("-42.5"));
    EXPECT_EQ(seenValue, -42.5L);
    EXPECT_TRUE(e.isModified());
}

TEST(Loaded, FirstDisplayFiresNoOnChangeButSetsModified)
{
    QWidget form;
    auto *e = new TNValEdit(&form);
    QSignalSpy changes(e, &TNValEdit::OnChange);
    e->BeginReading();
    e->SetMaxDigits(6);
    e->SetFixDecimal(0);
    e->SetValue(1000);
    e->SetMinusColor(Qt::red);
    EXPECT_EQ(e->Text(), QString());
    EXPECT_FALSE(e->isModified());

    e->Loaded();
    // Shown before the count is read, so that an OnChange caused by showing the form would be
    // caught as well.
    form.show();

    EXPECT_EQ(e->Text(), QStringLiteral("1,000"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(e->isModified());

    // The silence covers the first display only; the next new text notifies as usual.
    e->SetValue(128);
    EXPECT_EQ(changes.count(), 1);
}

TEST(Loaded, LimitsTheStoredValueAndResetsTheTypingState)
{
    QWidget form;
    auto *e = new TNValEdit(&form);
    e->BeginReading();
    e->SetMaxDigits(6);
    e->SetFixDecimal(0);
    // Eight digits do not fit into six, but while reading the value is accepted. Loaded then
    // limits it to 999999.
    e->SetValue(12345678);
    e->Loaded();
    EXPECT_EQ(e->Value(), 999999);
    EXPECT_EQ(e->Text(), QStringLiteral("999,999"));
    EXPECT_EQ(StateOf(*e), (DigitState{6, 0, false, false}));
}

TEST(Loaded, ZeroValueStaysEmptyAndUnmodified)
{
    QWidget form;
    auto *e = new TNValEdit(&form);
    e->BeginReading();
    e->SetMaxDigits(7);
    e->SetFixDecimal(1);
    e->Loaded();
    // The field shows nothing for zero here, so the text does not change and the modified flag
    // stays clear.
    EXPECT_EQ(e->Text(), QString());
    EXPECT_FALSE(e->isModified());
}

// ---- colours ----

class MinusColorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        e.SetMinusColor(Qt::red);
        // Read while the value is not negative, so this is the colour for positive values. If the
        // palette's own text colour were red, the tests could not tell the two apart, hence the
        // assertion.
        plus = e.palette().color(QPalette::Text);
        ASSERT_NE(plus, QColor(Qt::red));
    }
    QColor shown() const { return e.palette().color(QPalette::Text); }

    // Must stay before `e`, which is initialised from it; members are initialised in the order of
    // their declaration.
    ShownEdit w;
    TNValEdit &e = *w.edit;
    QColor plus;
};

TEST_F(MinusColorTest, NegativeValueOrShownMinusUsesTheMinusColour)
{
    e.SetValue(-5);
    EXPECT_EQ(shown(), QColor(Qt::red));
    e.SetValue(5);
    EXPECT_EQ(shown(), plus);
    e.SetValue(-0.000000001L); // too small to show: a lone minus
    EXPECT_EQ(e.Text(), QStringLiteral("-"));
    EXPECT_EQ(shown(), QColor(Qt::red));
    // Zero empties the field, so the minus typed next stands alone.
    e.SetValue(0);
    QTest::keyClick(&e, '-'); // a typed minus on an empty field
    EXPECT_EQ(e.Text(), QStringLiteral("-"));
    EXPECT_EQ(shown(), QColor(Qt::red));
}

TEST_F(MinusColorTest, FontChangeKeepingTheColourChangesNoColourField)
{
    e.SetValue(5);
    QFont f = e.font();
    f.setPixelSize(20);
    e.setFont(f);
    EXPECT_EQ(e.MinusColor(), QColor(Qt::red));
    // Going negative and back makes the control apply its stored positive colour again, which
    // would reveal a wrong one.
    e.SetValue(-5);
    e.SetValue(5);
    EXPECT_EQ(shown(), plus);
}

TEST_F(MinusColorTest, OutsideColourBecomesThePlusColourWhileNegativeStaysRed)
{
    e.SetValue(-5);
    QPalette p = e.palette();
    p.setColor(QPalette::Text, Qt::blue);
    e.setPalette(p);
    // The palette was set to blue, yet the negative value is still red: the control keeps blue for
    // positive values and puts its minus colour back.
    EXPECT_EQ(shown(), QColor(Qt::red));
    e.SetValue(5);
    EXPECT_EQ(shown(), QColor(Qt::blue));
}

// Once the two colours are equal, a change of sign no longer recolours the text. The red already
// shown therefore stays, even for 5.
TEST_F(MinusColorTest, MinusColourSetEqualToPlusLeavesTheOldMinusShown)
{
    e.SetValue(-5);
    e.SetMinusColor(plus);
    EXPECT_EQ(shown(), QColor(Qt::red));
    e.SetValue(5);
    EXPECT_EQ(shown(), QColor(Qt::red));
}

// While both colours are the same, an outside change of the text colour moves both, so either sign
// shows green.
TEST(FontColour, WithoutASeparateMinusColourTheMinusColourFollowsTheFont)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    QPalette p = e.palette();
    p.setColor(QPalette::Text, Qt::green);
    e.setPalette(p);
    EXPECT_EQ(e.MinusColor(), QColor(Qt::green));
    e.SetValue(-5);
    EXPECT_EQ(e.palette().color(QPalette::Text), QColor(Qt::green));
    e.SetValue(5);
    EXPECT_EQ(e.palette().color(QPalette::Text), QColor(Qt::green));
}

TEST(FontColour, DesignModeChangeRedisplaysWithThePreviousColour)
{
    // Both signs are tried because the text right after the change differs: the negative value
    // takes the new blue, while the positive one still shows the previous colour.
    for (const long double value : {5.0L, -5.0L}) {
        ShownEdit w;
        TNValEdit &e = *w.edit;
        const QColor previous = e.palette().color(QPalette::Text);
        e.SetValue(value);
        e.SetDesigning(true);
        QPalette p = e.palette();
        p.setColor(QPalette::Text, Qt::blue);
        e.setPalette(p);
        EXPECT_EQ(e.MinusColor(), QColor(Qt::blue));
        EXPECT_EQ(e.palette().color(QPalette::Text), value < 0 ? QColor(Qt::blue) : previous) << double(value);
        // blue is the plus colour too
        e.SetMinusColor(Qt::red);
        // A positive value with a separate minus colour shows the stored positive colour by
        // itself.
        e.SetValue(std::fabs(value));
        EXPECT_EQ(e.palette().color(QPalette::Text), QColor(Qt::blue)) << double(value);
    }
}

// ---- simple writers ----

TEST(Writers, LeadingCharBelowSpaceReadsAsSpace)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetValue(12);
    // A tab lies below the space character, so it is stored as a space and puts nothing before the
    // number.
    e.SetLeadingChar(QLatin1Char('\t'));
    EXPECT_EQ(e.LeadingChar(), QLatin1Char(' '));
    EXPECT_EQ(e.Text(), QStringLiteral("12"));
    e.SetLeadingChar(QChar(0xA5));
    EXPECT_EQ(e.Text(), QStringLiteral("\u00a512"));
}

TEST(Writers, LeadingCharWithoutParentIsStoredOnly)
{
    TNValEdit e;
    e.SetValue(12);
    e.SetLeadingChar(QLatin1Char('$'));
    // The new character is stored at once, but the text keeps its old form until the next value is
    // displayed.
    EXPECT_EQ(e.LeadingChar(), QLatin1Char('$'));
    EXPECT_EQ(e.Text(), QStringLiteral("12"));
    e.SetValue(13);
    EXPECT_EQ(e.Text(), QStringLiteral("$13"));
}

TEST(Writers, DisplayWritersKeepTheTypingStateValueWritersRederiveIt)
{
    struct Case {
        const char *name;
        std::function<void(TNValEdit &)> write;
        const char *text;
    };
    const Case cases[] = {
        {"ZeroDisplay", [](TNValEdit &e) { e.SetZeroDisplay(true); }, "12."},
        {"MinusColor", [](TNValEdit &e) { e.SetMinusColor(Qt::red); }, "12."},
        {"PutAComma", [](TNValEdit &e) { e.SetPutAComma(true); }, "12"},
        {"LeadingChar", [](TNValEdit &e) { e.SetLeadingChar(QLatin1Char(' ')); }, "12"},
    };
    for (const auto &c : cases) {
        // A fresh control per row, so that no writer's effect carries over into the next.
        ShownEdit w;
        TNValEdit &e = *w.edit;
        e.SetValue(12);
        // The trailing point exists only in the typing state, as the value is 12 with or without
        // it. A writer that keeps this state leaves "12."; one that derives it again from the
        // value leaves "12".
        QTest::keyClick(&e, '.');
        ASSERT_EQ(e.Text(), QStringLiteral("12."));
        c.write(e);
        EXPECT_EQ(e.Text(), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(Writers, ReadingStateNeitherDisplaysNorNotifies)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    QSignalSpy changes(&e, &TNValEdit::OnChange);
    e.BeginReading();
    e.SetValue(77);
    // Text set from outside while reading must also pass without a notification and without
    // marking the control modified.
    e.setText(QStringLiteral("outside"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(e.isModified());
}
