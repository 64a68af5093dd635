// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The control as a component: its properties through Qt's property system, the value signal, design-mode
// conflicts written through properties and a form compiled by uic.
#include "NValEditFixture.h"
#include "OwnProperties.h"
#include "ui_NValEditForm.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the control from outside, as Qt does: through its meta-object and setProperty, its
// valueChanged signal, the BeginReading and Loaded pair, and a form built by uic. The tests hold
// two behaviours apart: at run time an impossible value is corrected without a sound, in design
// mode it is refused with a message and nothing changes. This helper gathers the properties listed
// in OwnProperties into one map, so that a single comparison shows whether a write touched any of
// them.
QVariantMap PropertiesOf(const QObject &object)
{
    QVariantMap properties;
    for (const auto &property : OwnProperties)
        properties.insert(QString::fromLatin1(property.name), object.property(property.name));
    return properties;
}

} // namespace

TEST(NValEditPropertiesTest, OwnPropertiesAreDeclaredInTheStoredOrder)
{
    const QMetaObject &meta = TNValEdit::staticMetaObject;
    std::vector<std::string> declared;
    // Starting at propertyOffset leaves out the inherited properties. Both lists keep their order,
    // so a property that is missing, extra or out of place fails the comparison.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        declared.emplace_back(meta.property(i).name());
    std::vector<std::string> documented;
    for (const auto &property : OwnProperties)
        documented.emplace_back(property.name);
    EXPECT_EQ(declared, documented);
}

TEST(NValEditPropertiesTest, ValuePassesAsDoubleAndCarriesAChangeSignal)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    // The user property is the one Qt's item delegates and widget mappers read and write by
    // default, so it has to be Value and not a property of the base class.
    const QMetaProperty value = e.metaObject()->userProperty();
    EXPECT_STREQ(value.name(), "Value");
    EXPECT_STREQ(value.notifySignal().name().constData(), "valueChanged");

    // Reading rounds to the nearest double; writing takes the double exactly.
    e.SetValue(0.1L);
    EXPECT_EQ(e.property("Value"), QVariant(0.1));
    ASSERT_TRUE(e.setProperty("Value", 0.1));
    EXPECT_EQ(e.Value(), static_cast<long double>(0.1));
    EXPECT_NE(e.Value(), 0.1L);
    // The double 0.1 is about 5.6e-18 away from 0.1L, too little to reach the shown text.
    EXPECT_EQ(e.Text(), QStringLiteral("0.1"));
}

TEST(NValEditPropertiesTest, RunTimeWritesThroughPropertiesCorrectSilently)
{
    ShownEdit w;
    MessageRecorder dialogs;
    ASSERT_TRUE(w.edit->setProperty("Value", 1e12));
    // 1e12 is cut to the largest value of nine digits. The 20 decimals written next come down to
    // 8, which leaves one digit before the point.
    EXPECT_EQ(w.edit->Value(), 999999999);
    ASSERT_TRUE(w.edit->setProperty("FixDecimal", 20));
    EXPECT_EQ(w.edit->FixDecimal(), 8);
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(NValEditValueSignalTest, CarriesEachNewValueOnceItIsShown)
{
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetFixDecimal(2);
    QSignalSpy changed(&e, &TNValEdit::valueChanged);
    QString textWhenSignalled;
    // The text is taken inside the handler, which proves that the display is already up to date
    // when the signal arrives.
    QObject::connect(&e, &TNValEdit::valueChanged, [&] { textWhenSignalled = e.Text(); });

    e.SetValue(5);
    ASSERT_EQ(changed.size(), 1);
    // takeFirst also empties the spy, so each later count starts from zero.
    EXPECT_EQ(changed.takeFirst().at(0), QVariant(5.0));
    EXPECT_EQ(textWhenSignalled, QStringLiteral("5.00"));

    e.SetValue(5);         // same value
    e.SetPutAComma(false); // shown again, same value
    EXPECT_EQ(changed.size(), 0);

    e.SetValue(0.004L); // too small to show, but a new value
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.takeFirst().at(0), QVariant(static_cast<double>(0.004L)));

    QTest::keyClicks(&e, QStringLiteral("12"));
    // Each key is an edit of its own, so typing "12" passes through 1 and signals twice.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(0).at(0), QVariant(1.0));
    EXPECT_EQ(changed.at(1).at(0), QVariant(12.0));
}

TEST(NValEditValueSignalTest, ReadingAnnouncesOnlyTheLoadedValue)
{
    QWidget form;
    auto *e = new TNValEdit(&form);
    QSignalSpy changed(e, &TNValEdit::valueChanged);
    // From here until Loaded the control only collects what is set. The 7 is overwritten by 70 and
    // never announced.
    e->BeginReading();
    e->SetMaxDigits(12);
    e->SetValue(7);
    e->SetValue(70);
    EXPECT_EQ(changed.size(), 0);
    e->Loaded();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0), QVariant(70.0));
}

// One write that design mode must refuse. `setup` may be null; it runs in design mode, after the
// value has become 12.5. `message` is the expected text in UTF-8, and `name` becomes the name of
// the test.
struct DesignWriteCase {
    const char *name;
    std::function<void(TNValEdit &)> setup;
    const char *property;
    QVariant value;
    const char *message;
};

class DesignWriteTest : public ::testing::TestWithParam<DesignWriteCase> {};

// What a person types into Designer's property editor reaches the control through setProperty: a conflict
// shows the control's message and leaves every property, the value and the text as they were.
TEST_P(DesignWriteTest, ReportsTheConflictAndKeepsTheControlAsItWas)
{
    const auto &c = GetParam();
    ShownEdit w;
    TNValEdit &e = *w.edit;
    e.SetDesigning(true);
    e.SetValue(12.5L);
    if (c.setup)
        c.setup(e);
    const QVariantMap before = PropertiesOf(e);
    const long double value = e.Value();
    const QString text = e.Text();
    const DigitState state = StateOf(e);

    // Made after the setup and the snapshot, so it records only what the write under test brings
    // up.
    MessageRecorder dialogs;
    // The result is not checked: setProperty returns true for a declared property whose type fits,
    // even when the setter refuses the value. Only the message and the unchanged state tell.
    e.setProperty(c.property, c.value);

    EXPECT_EQ(dialogs.messages, std::vector<QString>{QString::fromUtf8(c.message)});
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(PropertiesOf(e), before);
    EXPECT_EQ(e.Value(), value);
    EXPECT_EQ(e.Text(), text);
    EXPECT_EQ(StateOf(e), state);
}

INSTANTIATE_TEST_SUITE_P(
    Conflicts, DesignWriteTest,
    ::testing::Values(
        DesignWriteCase{"ValueOverMaximum", nullptr, "Value", 1e12, "MaxDigits, FixDecimal と矛盾します"},
        DesignWriteCase{"NegativeValueNotPermitted", [](TNValEdit &e) { e.SetPrmtNegative(false); }, "Value", -5.0,
                        "PrmtNegative と矛盾します"},
        DesignWriteCase{"ValueWithMoreDigitsThanMaxDigits", nullptr, "Value", 1.23456789012, "MaxDigits と矛盾します"},
        DesignWriteCase{"ValueWithMoreDecimalsThanFixDecimal", [](TNValEdit &e) { e.SetFixDecimal(2); }, "Value", 1.234,
                        "FixDecimal と矛盾します"},
        DesignWriteCase{"FixDecimalLeavingNoRoomForTheValue", [](TNValEdit &e) { e.SetValue(99999999); }, "FixDecimal",
                        2, "MaxDigits, FixDecimal と矛盾します"},
        DesignWriteCase{"MaxDigitsOutOfRange", nullptr, "MaxDigits", 16, "MaxDigits は 1 から 15 までです。"},
        DesignWriteCase{"FixDecimalOutOfRange", nullptr, "FixDecimal", 9, "値が不正です"},
        DesignWriteCase{"TextOverMaximum", nullptr, "text", QStringLiteral("1234567890"),
                        "MaxDigits, FixDecimal と矛盾します"}),
    CaseName());

TEST(NValEditUiFormTest, UicAppliesTheStoredPropertiesInTheirOrder)
{
    QWidget form;
    Ui::NValEditForm ui;
    ui.setupUi(&form);

    // These settings depend on their order: ten decimals fit only once MaxDigits is 12, and the
    // value then uses all twelve digits, two before the point and ten after.
    EXPECT_EQ(ui.nvaLong->MaxDigits(), 12);
    EXPECT_EQ(ui.nvaLong->FixDecimal(), 10);
    EXPECT_EQ(ui.nvaLong->Value(), static_cast<long double>(12.3456789012));
    EXPECT_EQ(ui.nvaLong->Text(), QStringLiteral("12.3456789012"));

    // Negatives refused at run time: the value turns positive and is shown with its leading character.
    EXPECT_EQ(ui.nvaPrice->Value(), 1234.5L);
    EXPECT_EQ(ui.nvaPrice->Text(), QStringLiteral("¥1235"));
    EXPECT_EQ(ui.nvaPrice->MinusColor(), QColor(Qt::red));
}
