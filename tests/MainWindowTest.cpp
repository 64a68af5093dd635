// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The calculator window: its controls, its first state, its keyboard, and the Calculate button.
#include "Calculation.h"
#include "DateTime.h"
#include "MainWindowFixture.h"
#include "RadioButton.h"
#include "TimePicker.h"

#include <QFontInfo>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace {

QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// The widgets that the focus visits from the current one with `count` presses of `key`.
std::vector<QWidget *> FocusPath(Qt::Key key, int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    std::vector<QWidget *> path;
    for (int i = 0; i < count; ++i) {
        // The focused widget is looked up again for each press, because the press before may have
        // moved the focus. Some widget must have the focus at the start, which holds once
        // ShownWindow has waited for its window to become active.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        path.push_back(QApplication::focusWidget());
    }
    return path;
}

} // namespace

TEST(MainWindow, HasTheDesignedControlsInCreationOrder)
{
    ShownWindow w;
    const TfrmMain &f = *w.window;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Quorvane"));
    EXPECT_EQ(f.pos(), QPoint(194, 108));
    // IPA Gothic's "（hh:mm:ss）" is 10 px wider than the design's font with its spacing: the inputs' column and
    // the window make that room. Some of its glyphs (the voiced marks of ビ and デ, 録) reach a pixel beyond the
    // designed boxes of the title and two radio buttons, which grow by a pixel above and below. The line under the
    // button row takes 20 pixels more.
    EXPECT_EQ(f.size(), QSize(391, 248));

    // Geometry is relative to the parent, so the radio buttons' places count from Panel1's corner
    // and not from the window's. The caption is compared only for labels and buttons.
    struct Row {
        QWidget *widget;
        QWidget *parent;
        QRect geometry;
        QString caption;
        int fontPixels;
        const char *family;
    };
    // Stands in rows whose widget is neither a label nor a button; the loop below compares no
    // caption for those.
    const QString noCaption;
    const std::vector<Row> rows = {
        {f.Label5, w.window.get(), {184, 64, 51, 12}, Utf8("（MBytes）"), 12, "IPAPGothic"},
        {f.Label6, w.window.get(), {184, 96, 46, 12}, Utf8("（KBit/s）"), 12, "IPAPGothic"},
        {f.Label7, w.window.get(), {184, 128, 46, 12}, Utf8("（KBit/s）"), 12, "IPAPGothic"},
        {f.Label8, w.window.get(), {184, 160, 58, 12}, Utf8("（hh:mm:ss）"), 12, "IPAPGothic"},
        {f.Label1,
         w.window.get(),
         {16, 7, 348, 21},
         Utf8("ビデオ録画時間・記憶容量･ビットレート計算"),
         19,
         "IPAPGothic"},
        {f.cmdCalc, w.window.get(), {258, 192, 89, 25}, Utf8("計算"), 12, "IPAPGothic"},
        {f.dtpRecTime, w.window.get(), {258, 152, 89, 24}, noCaption, 16, "IPAGothic"},
        {f.Panel1, w.window.get(), {24, 48, 153, 137}, noCaption, 12, "IPAPGothic"},
        {f.rabMem, f.Panel1, {8, 16, 113, 17}, Utf8("記憶容量"), 16, "IPAPGothic"},
        {f.rabRateV, f.Panel1, {8, 47, 145, 19}, Utf8("ビデオビットレート"), 16, "IPAPGothic"},
        {f.rabRateA, f.Panel1, {8, 80, 137, 17}, Utf8("音声ビットレート"), 16, "IPAPGothic"},
        {f.rabRecTime, f.Panel1, {8, 111, 113, 19}, Utf8("録画時間"), 16, "IPAPGothic"},
        {f.nvaRateV, w.window.get(), {258, 88, 73, 24}, noCaption, 16, "IPAPGothic"},
        {f.nvaRateA, w.window.get(), {258, 120, 73, 24}, noCaption, 16, "IPAPGothic"},
        {f.nvaMem, w.window.get(), {258, 56, 81, 24}, noCaption, 16, "IPAPGothic"},
        {f.lblPackaging, w.window.get(), {16, 226, 331, 12}, Utf8("コンテナ：計算式どおり"), 12, "IPAPGothic"},
    };
    // children() lists widgets in the order they were added to their parent, as long as none is
    // raised or lowered, so it shows the creation order. It also holds objects that are not
    // widgets, which isWidgetType() leaves out before the cast.
    std::vector<QWidget *> created;
    for (QWidget *parent : {static_cast<QWidget *>(w.window.get()), static_cast<QWidget *>(f.Panel1)}) {
        for (QObject *child : parent->children()) {
            if (child->isWidgetType())
                created.push_back(static_cast<QWidget *>(child));
        }
    }

    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        // Names the class and the row's number, counted from 1, in the message of a failed check;
        // several rows share a class, so the class alone would not tell which one failed.
        SCOPED_TRACE(r.widget->metaObject()->className() + std::to_string(i + 1));
        EXPECT_EQ(r.widget->parentWidget(), r.parent);
        // QFontInfo tells which font is really in use, not which one was asked for. Where the IPA
        // fonts are not installed the family check fails here, instead of leaving only odd widths
        // to explain.
        EXPECT_EQ(QFontInfo(r.widget->font()).pixelSize(), r.fontPixels);
        EXPECT_EQ(QFontInfo(r.widget->font()).family(), QString::fromUtf8(r.family));
        if (auto *label = qobject_cast<QLabel *>(r.widget)) {
            // a label grows to its caption where the installed font is wider than the named one
            EXPECT_EQ(label->pos(), r.geometry.topLeft());
            EXPECT_EQ(label->height(), r.geometry.height());
            // The width has two lower bounds: the designed width, and what the caption needs in
            // the font in use. A label narrower than its size hint would cut its text off.
            EXPECT_GE(label->width(), std::max(r.geometry.width(), label->sizeHint().width()));
            EXPECT_EQ(label->text(), r.caption);
        } else {
            EXPECT_EQ(r.widget->geometry(), r.geometry);
            if (auto *button = qobject_cast<QAbstractButton *>(r.widget)) {
                EXPECT_EQ(button->text(), r.caption);
            }
        }
    }
    // the window's controls, then the panel's, each in creation order; after the designed ones the packaging line
    // and the button of the set of recordings, hidden until a set is open
    EXPECT_EQ(created, (std::vector<QWidget *>{f.Label5, f.Label6, f.Label7, f.Label8, f.Label1, f.cmdCalc,
                                               f.dtpRecTime, f.Panel1, f.nvaRateV, f.nvaRateA, f.nvaMem, f.lblPackaging,
                                               f.cmdSetView, f.rabMem, f.rabRateV, f.rabRateA, f.rabRecTime}));
    EXPECT_TRUE(f.cmdSetView->isHidden());
    EXPECT_EQ(f.Panel1->frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(f.dtpRecTime->testAttribute(Qt::WA_InputMethodEnabled));
    // Qt turns an ampersand in a button's text into a shortcut, and one can be set directly too;
    // the button has neither.
    EXPECT_TRUE(f.cmdCalc->shortcut().isEmpty());

    struct EditRow {
        TNValEdit *edit;
        int maxDigits;
        int fixDecimal;
    };
    // The digits count those after the point: 7 with 1 decimal allows up to 999,999.9 in the
    // capacity field, and 6 with none allows up to 999,999 in the two rate fields.
    for (const EditRow &e : {EditRow{f.nvaRateV, 6, 0}, EditRow{f.nvaRateA, 6, 0}, EditRow{f.nvaMem, 7, 1}}) {
        EXPECT_EQ(e.edit->MaxDigits(), e.maxDigits);
        EXPECT_EQ(e.edit->FixDecimal(), e.fixDecimal);
        EXPECT_EQ(e.edit->MinusColor(), QColor(Qt::red));
        EXPECT_TRUE(e.edit->PrmtNegative());
        EXPECT_TRUE(e.edit->PutAComma());
        EXPECT_FALSE(e.edit->Reading());
    }
}

TEST(MainWindow, TheApplicationIconIsOne32By32Picture)
{
    const QIcon icon(QStringLiteral(":/Quorvane.png"));
    // The list has exactly one entry, so a picture added in a second size fails this as well as a
    // wrong size.
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
}

TEST(MainWindow, OpensWithoutASettingsFileOnTheDesignedValuesAndTheButtonFocused)
{
    ShownWindow w;

    EXPECT_EQ(RadiosOf(*w.window), (RadioState{true, false, false, false}));
    EXPECT_EQ(w->nvaMem->Value(), 0);
    // A value of zero is shown as an empty field, so the text is checked beside the value.
    EXPECT_EQ(w->nvaMem->Text(), QString());
    EXPECT_EQ(w->nvaRateV->Text(), QStringLiteral("1,000"));
    EXPECT_EQ(w->nvaRateA->Text(), QStringLiteral("128"));
    EXPECT_EQ(w->dtpRecTime->text(), QStringLiteral("0:30:00"));
    // The whole part is the day, the fraction the time of day: half an hour is 1/48 of a day, or
    // 0.0208333. The day is checked too, since the picker carries it along without showing it.
    EXPECT_EQ(w->dtpRecTime->DateTime(), 38102.020833333336);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdCalc);
    EXPECT_TRUE(w.dialogs.errors.empty());
    // Opening the window only reads the settings; a missing file is not created until something is
    // calculated.
    EXPECT_FALSE(QFile::exists(w.iniPath));
}

TEST(MainWindowKeyboard, TabVisitsTheControlsInTabOrderAndOnlyTheCheckedRadioButton)
{
    ShownWindow w;
    const TfrmMain &f = *w.window;
    ASSERT_EQ(QApplication::focusWidget(), f.cmdCalc);

    // Six presses lead through five other stops and back to the button. The four radio buttons
    // count as one stop, the checked one, and the order is not the creation order.
    EXPECT_EQ(FocusPath(Qt::Key_Tab, 6),
              (std::vector<QWidget *>{f.dtpRecTime, f.rabMem, f.nvaRateV, f.nvaRateA, f.nvaMem, f.cmdCalc}));
    EXPECT_EQ(FocusPath(Qt::Key_Tab, 6, Qt::ShiftModifier),
              (std::vector<QWidget *>{f.nvaMem, f.nvaRateA, f.nvaRateV, f.rabMem, f.dtpRecTime, f.cmdCalc}));
}

TEST(MainWindowKeyboard, TabEntersTheGroupAtTheSelectedButtonOrSkipsAGroupWithoutOne)
{
    {
        // One key is enough to move the selection away from rabMem, which is checked when the file
        // says nothing. Each window lives in its own block, so the first is gone before the second
        // has to become active.
        ShownWindow w(QByteArray("[Default]\r\nRadioBRA=1\r\n"));
        EXPECT_EQ(FocusPath(Qt::Key_Tab, 3), (std::vector<QWidget *>{w->dtpRecTime, w->rabRateA, w->nvaRateV}));
    }
    {
        // Switching off the default without switching on another leaves no radio button checked, a
        // state that clicks and arrow keys do not lead to but a settings file can.
        ShownWindow w(QByteArray("[Default]\r\nRadioMem=0\r\n"));
        ASSERT_EQ(RadiosOf(*w.window), (RadioState{false, false, false, false}));
        // With none checked the group has no Tab stop, so the focus goes from the picker straight
        // to the video rate, and the same way back.
        EXPECT_EQ(FocusPath(Qt::Key_Tab, 2), (std::vector<QWidget *>{w->dtpRecTime, w->nvaRateV}));
        EXPECT_EQ(FocusPath(Qt::Key_Tab, 2, Qt::ShiftModifier), (std::vector<QWidget *>{w->dtpRecTime, w->cmdCalc}));
    }
}

TEST(MainWindowKeyboard, ArrowKeysMoveTheSelectionAroundTheGroup)
{
    ShownWindow w;
    const TfrmMain &f = *w.window;
    // From the button to the picker, then into the group at its checked button.
    FocusPath(Qt::Key_Tab, 2);
    ASSERT_EQ(QApplication::focusWidget(), f.rabMem);

    struct Step {
        Qt::Key key;
        QWidget *focus;
        RadioState radios;
    };
    const Step steps[] = {
        {Qt::Key_Down, f.rabRateV, {false, true, false, false}},
        {Qt::Key_Right, f.rabRateA, {false, false, true, false}},
        {Qt::Key_Down, f.rabRecTime, {false, false, false, true}},
        {Qt::Key_Down, f.rabMem, {true, false, false, false}}, // around the end
        {Qt::Key_Up, f.rabRecTime, {false, false, false, true}},
        {Qt::Key_Left, f.rabRateA, {false, false, true, false}},
    };
    // The steps build on each other: each key goes to the button that the step before focused. An
    // arrow key moves focus and check mark together, so both are compared after every press.
    for (const Step &s : steps) {
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(QApplication::focusWidget(), s.focus);
        EXPECT_EQ(RadiosOf(f), s.radios);
    }
    // the new selection is the group's one Tab stop; no value changed on the way
    EXPECT_EQ(FocusPath(Qt::Key_Tab, 1, Qt::ShiftModifier), std::vector<QWidget *>{f.dtpRecTime});
    EXPECT_EQ(FocusPath(Qt::Key_Tab, 1), std::vector<QWidget *>{f.rabRateA});
    EXPECT_EQ(f.nvaRateV->Text(), QStringLiteral("1,000"));
    EXPECT_EQ(f.nvaMem->Text(), QString());
    EXPECT_EQ(f.dtpRecTime->text(), QStringLiteral("0:30:00"));
}

TEST(MainWindowKeyboard, ClickingSelectsAndNeverDeselects)
{
    ShownWindow w;
    QTest::mouseClick(w->rabRateA, Qt::LeftButton);
    EXPECT_EQ(RadiosOf(*w.window), (RadioState{false, false, true, false}));
    QTest::mouseClick(w->rabRateA, Qt::LeftButton);
    EXPECT_EQ(RadiosOf(*w.window), (RadioState{false, false, true, false}));
    // Space on a focused button acts as a click, so it must not uncheck the selected one either.
    QTest::keyClick(w->rabRateA, Qt::Key_Space);
    EXPECT_EQ(RadiosOf(*w.window), (RadioState{false, false, true, false}));
    // unchecking one button touches no other
    w->rabRateA->setChecked(false);
    EXPECT_EQ(RadiosOf(*w.window), (RadioState{false, false, false, false}));
}

TEST(MainWindowKeyboard, SpaceAndEnterOnTheFocusedButtonCalculateButEnterElsewhereDoesNot)
{
    // A new window for each key, so that the 254.6 can come only from that key. Key_Return is the
    // main keyboard's key and Key_Enter the number pad's.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        ShownWindow w;
        QTest::keyClick(w->cmdCalc, key);
        EXPECT_EQ(w->nvaMem->Text(), QStringLiteral("254.6")) << key;
    }
    ShownWindow w;
    w->nvaRateV->setFocus();
    QTest::keyClick(w->nvaRateV, Qt::Key_Return);
    EXPECT_EQ(w->nvaMem->Text(), QString());
    // A calculation saves the settings, so a file that is still missing shows that none ran,
    // beside the empty capacity.
    EXPECT_FALSE(QFile::exists(w.iniPath));
}

TEST(MainWindowKeyboard, ThePickerStepsItsTimeAndKeepsItsDate)
{
    ShownWindow w;
    // The picker gets the focus by Tab, as a user would reach it, before the arrow key is sent.
    QTest::keyClick(w->cmdCalc, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->dtpRecTime);

    // The step applies to the hours: 0:30:00 becomes 1:30:00.
    QTest::keyClick(w->dtpRecTime, Qt::Key_Up);

    EXPECT_EQ(w->dtpRecTime->text(), QStringLiteral("1:30:00"));
    // 90 minutes put onto day 38102, the day the picker opened with. Comparing the whole value,
    // not the time alone, shows that the step left the date as it was.
    EXPECT_EQ(w->dtpRecTime->DateTime(), rtl::ReplaceTimeOfDay(38102, rtl::TimeFromMSecs(90 * 60 * 1000)));
}

namespace {
// What the control that a calculation writes shows.
using ShownResult = QString (*)(const TfrmMain &);
// Plain functions, since the cases are built before any window exists; each reads its control from
// the window that the test passes in.
QString CapacityShown(const TfrmMain &f)
{
    return f.nvaMem->Text();
}
QString VideoRateShown(const TfrmMain &f)
{
    return f.nvaRateV->Text();
}
QString AudioRateShown(const TfrmMain &f)
{
    return f.nvaRateA->Text();
}
QString RecordTimeShown(const TfrmMain &f)
{
    return f.dtpRecTime->text();
}
} // namespace

struct ClickCase {
    std::string name;
    // Written to the settings file as it stands. An empty string gives an empty file, which is not
    // the same as no file, though both lead to the default values.
    const char *ini;
    ShownResult shown;
    const char *text;  // what the written control shows afterwards
    const char *saved; // its line in the saved file
};

class CalculateClickTest : public ::testing::TestWithParam<ClickCase> {};

// The control is picked by the case's reader, so one body covers all four unknowns. Each case
// starts from its own settings file, clicks once, and compares the shown text with the line saved
// for it.
TEST_P(CalculateClickTest, ShowsTheResultAndSavesIt)
{
    const auto &c = GetParam();
    ShownWindow w(QByteArray(c.ini));

    w.ClickCalculate();

    EXPECT_EQ(c.shown(*w.window), QString::fromUtf8(c.text));
    const QByteArray file = ReadBytes(w.iniPath);
    // The line breaks on both sides make this match a whole line; without them a longer number
    // that starts with the same digits would pass. They also show that the file is written with CR
    // LF, even where the case's own text has only LF.
    EXPECT_TRUE(file.contains(QByteArray("\r\n" + QByteArray(c.saved) + "\r\n"))) << file.toStdString();
    EXPECT_TRUE(w.dialogs.errors.empty());
}

// Shown and saved values may differ: the audio rate shows 238 but is saved as 237, and the
// capacity is saved with its further decimals. With no radio button checked the recording time is
// calculated. A time beyond a day loses its whole days: Capacity's 254.640625 MBytes in 1800 s
// make about 706,878 s for 100000 MBytes, which is 8 days (691,200 s) and 15,678 s, shown as
// 4:21:18.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CalculateClickTest,
    ::testing::Values(
        ClickCase{"Capacity", "", CapacityShown, "254.6", "MemorySize=254.640625029644"},
        ClickCase{"CapacityOneHour", "[Default]\nVideoBitRate=6000\nAudioBitRate=192\nRecordTime=1:00:00",
                  CapacityShown, "2,777.5", "MemorySize=2777.53124983833"},
        ClickCase{"VideoRate", "[Default]\nRadioBRV=1\nMemorySize=4700\nRecordTime=1:00:00", VideoRateShown, "10,356",
                  "VideoBitRate=10356"},
        ClickCase{"AudioRate", "[Default]\nRadioBRA=1\nMemorySize=4700\nVideoBitRate=5000\nRecordTime=2:00:00",
                  AudioRateShown, "238", "AudioBitRate=237"},
        ClickCase{"RecordTime", "[Default]\nRadioTime=1\nMemorySize=4700\nVideoBitRate=5000\nAudioBitRate=192",
                  RecordTimeShown, "2:01:03", "RecordTime=02:01:03"},
        ClickCase{"RecordTimeWithoutSelection",
                  "[Default]\nRadioMem=0\nMemorySize=4700\nVideoBitRate=5000\nAudioBitRate=192", RecordTimeShown,
                  "2:01:03", "RadioTime=0"},
        ClickCase{"RecordTimeBeyondADay", "[Default]\nRadioTime=1\nMemorySize=100000", RecordTimeShown, "4:21:18",
                  "RecordTime=04:21:18"},
        ClickCase{"RecordTimeOfNoCapacity", "[Default]\nRadioTime=1", RecordTimeShown, "0:00:00",
                  "RecordTime=00:00:00"},
        // no capacity gives a negative rate, shown in the minus colour
        ClickCase{"VideoRateOfNoCapacity", "[Default]\nRadioBRV=1", VideoRateShown, "-137", "VideoBitRate=-137"},
        // a result beyond the control's digits is limited by the control, and saved as limited
        ClickCase{"VideoRateBeyondItsDigits", "[Default]\nRadioBRV=1\nMemorySize=4700\nRecordTime=0:00:01",
                  VideoRateShown, "999,999", "VideoBitRate=999999"}),
    CaseName{});

TEST(CalculateClick, ANegativeRateIsShownInRed)
{
    ShownWindow w(QByteArray("[Default]\nRadioBRV=1\n"));
    w.ClickCalculate();
    EXPECT_EQ(w->nvaRateV->Value(), -137);
    // The colour comes from the active palette group, the one that applies while the window is
    // active, as ShownWindow leaves it.
    EXPECT_EQ(w->nvaRateV->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
}

TEST(CalculateClick, KeepsTheTimeOfDayBeyondTheShownSeconds)
{
    ShownWindow w(QByteArray("[Default]\nRadioTime=1\nMemorySize=4700\nVideoBitRate=5000\nAudioBitRate=192\n"));
    w.ClickCalculate();
    // 2:01:03 is 7263 s; the 4 ms beyond them stay in the picker's value although it shows whole
    // seconds.
    EXPECT_EQ(rtl::TimeOfDayMSecs(w->dtpRecTime->DateTime()), 7263004); // 2:01:03.004

    // the capacity from that time is 4700 and a ten-millionth
    QTest::mouseClick(w->rabMem, Qt::LeftButton);
    w.ClickCalculate();
    EXPECT_EQ(w->nvaMem->Text(), QStringLiteral("4,700.0"));
    // The field's text alone could not tell whether the 4 ms were used. At about 0.647 MBytes a
    // second they are worth 0.0026, so a time cut to 2:01:03 would give about 4699.997, which is
    // also shown as 4,700.0 but lies below this bound.
    EXPECT_GT(w->nvaMem->Value(), 4700.0000001L);
    EXPECT_LT(w->nvaMem->Value(), 4700.0000002L);
}

TEST(CalculateClick, TheTimeOfTheFirstCapacityIsHalfAnHourToTheMillisecond)
{
    ShownWindow w;
    // The capacity this leaves in the field is 254.640625..., shown as 254.6. The second
    // calculation has to start from the unrounded value: 254.6 would give about 1799.7 s, which
    // the picker shows as 0:29:59.
    w.ClickCalculate();
    QTest::mouseClick(w->rabRecTime, Qt::LeftButton);
    w.ClickCalculate();
    EXPECT_EQ(rtl::TimeOfDayMSecs(w->dtpRecTime->DateTime()), 30 * 60 * 1000);
    EXPECT_EQ(w->dtpRecTime->text(), QStringLiteral("0:30:00"));
}

struct RefusedClickCase {
    std::string name;
    const char *ini;
    const char *message;
};

class RefusedClickTest : public ::testing::TestWithParam<RefusedClickCase> {};

// A refused calculation must leave no trace: one error box, the same controls and selection, and
// the settings file byte for byte.
TEST_P(RefusedClickTest, ShowsTheErrorAndChangesAndSavesNothing)
{
    const auto &c = GetParam();
    ShownWindow w(QByteArray(c.ini));
    // Reads the controls anew at each call, once before the click and once after. The picker's
    // value is written with 17 significant digits, enough to tell any two doubles apart, so a
    // change below the shown seconds or in the hidden date is seen too.
    const auto state = [&] {
        return std::vector<QString>{w->nvaMem->Text(), w->nvaRateV->Text(), w->nvaRateA->Text(), w->dtpRecTime->text(),
                                    QString::number(w->dtpRecTime->DateTime(), 'g', 17)};
    };
    const auto before = state();
    const RadioState radios = RadiosOf(*w.window);

    w.ClickCalculate();

    EXPECT_EQ(w.dialogs.errors,
              (std::vector<ErrorBox>{{QStringLiteral("quorvane_tests"), QString::fromUtf8(c.message)}}));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(RadiosOf(*w.window), radios);
    // The cases' texts lack some keys, and one has no line break at its end, so even a save of
    // unchanged values would alter the bytes.
    EXPECT_EQ(ReadBytes(w.iniPath), QByteArray(c.ini));
}

// A rate needs a recording time above zero, and a recording time needs bit rates whose sum is
// above zero. The last case has 100 and -200, a sum of -100, and no radio button checked, which
// calculates the recording time as well.
INSTANTIATE_TEST_SUITE_P(
    Checks, RefusedClickTest,
    ::testing::Values(RefusedClickCase{"VideoRateWithoutTime",
                                       "[Default]\r\nRadioBRV=1\r\nMemorySize=4700\r\nRecordTime=0:00:00\r\n",
                                       "エラー：録画時間が小さ過ぎます."},
                      RefusedClickCase{"AudioRateWithoutTime", "[Default]\r\nRadioBRA=1\r\nRecordTime=00:00:00",
                                       "エラー：録画時間が小さ過ぎます."},
                      RefusedClickCase{"RecordTimeWithoutBitRates",
                                       "[Default]\r\nRadioTime=1\r\nVideoBitRate=0\r\nAudioBitRate=0\r\n",
                                       "エラー：ビットレートが小さ過ぎます."},
                      RefusedClickCase{"RecordTimeWithNegativeBitRates",
                                       "[Default]\r\nRadioMem=0\r\nVideoBitRate=100\r\nAudioBitRate=-200\r\n",
                                       "エラー：ビットレートが小さ過ぎます."}),
    CaseName{});

TEST(CalculateClick, AFileThatCannotBeWrittenShowsItsPathAndKeepsTheResult)
{
    TempFolder folder;
    const QString notAFolder = folder.Path(QStringLiteral("file"));
    // A plain file stands where the path needs a folder, so opening the settings file fails for
    // every user. Taking away write permission would not stop an administrator.
    WriteBytes(notAFolder, "x");
    const QString path = notAFolder + QStringLiteral("/Quorvane.ini");
    // No bytes are passed for the settings, as the fixture could not write them to this path
    // either.
    ShownWindow w(std::nullopt, path);

    w.ClickCalculate();

    EXPECT_EQ(w.dialogs.errors,
              (std::vector<ErrorBox>{{QStringLiteral("quorvane_tests"), path + QStringLiteral(" に書き込めません.")}}));
    // The result is shown although saving failed; the error box reports the file and does not take
    // the calculation back.
    EXPECT_EQ(w->nvaMem->Text(), QStringLiteral("254.6"));
    EXPECT_EQ(ReadBytes(notAFolder), QByteArray("x"));
}

TEST(MainWindow, ClosingAfterEditingWritesNothing)
{
    const QByteArray ini("[Default]\r\nRadioMem=1\r\nMemorySize=4700\r\n");
    ShownWindow w(ini);
    // Changes a selection, a field and the time without calculating. The file must keep its bytes,
    // since closing does not save.
    QTest::mouseClick(w->rabRateA, Qt::LeftButton);
    w->nvaRateV->SetValue(5000);
    QTest::keyClick(w->cmdCalc, Qt::Key_Tab);
    QTest::keyClick(w->dtpRecTime, Qt::Key_Up);

    EXPECT_TRUE(w->close());

    EXPECT_EQ(ReadBytes(w.iniPath), ini);
}

TEST(CalculateClick, ReadsATypedValueAfterTheFieldHasLostTheFocus)
{
    ShownWindow w(QByteArray("[Default]\nRadioBRV=1\n"));
    QTest::mouseClick(w->nvaMem, Qt::LeftButton);
    QTest::keyClicks(w->nvaMem, QStringLiteral("12"));
    // While the field has the focus it shows the digits as typed; the decimal is added only when
    // the focus leaves.
    EXPECT_EQ(w->nvaMem->Text(), QStringLiteral("12"));

    w.ClickCalculate();

    // The click moves the focus to the button first, which completes the entry in the field, and
    // only then calculates. This is why the 12 below is both reformatted and used.
    EXPECT_TRUE(w->cmdCalc->hasFocus());
    EXPECT_EQ(w->nvaMem->Text(), QStringLiteral("12.0"));
    // The expected rate comes from the typed 12 with the rates the window opened with, 1000 and
    // 128, and the picker's own time.
    EXPECT_EQ(w->nvaRateV->Value(), Calculate(Quantity::VideoRate, 12, 1000, 128, w->dtpRecTime->Time()));
    EXPECT_TRUE(ReadBytes(w.iniPath).contains("\r\nMemorySize=12\r\n"));
}

TEST(CalculateClick, AResultShownRoundedUpToSixDigitsTakesNoSeventh)
{
    ShownWindow w(QByteArray("[Default]\nRadioBRV=1\nMemorySize=538234.2\nRecordTime=12:00:00\n"));
    w.ClickCalculate();
    ASSERT_EQ(w->nvaRateV->Text(), QStringLiteral("100,000"));
    // The value lies at 99,999.5 or more but below 100,000: five digits before the point, though
    // six are shown. The test needs this gap, so both conditions stop it when they do not hold.
    ASSERT_LT(w->nvaRateV->Value(), 100000);

    QTest::mouseClick(w->nvaRateV, Qt::LeftButton);
    QTest::keyClick(w->nvaRateV, Qt::Key_1);

    // The limit of six digits counts what is shown. Counted on the value there would be room for
    // one more, and the key would make 1,000,001 or the like of it.
    EXPECT_EQ(w->nvaRateV->Text(), QStringLiteral("100,000"));
    // The field now holds the number it shows; the fraction hidden by rounding is gone.
    EXPECT_EQ(w->nvaRateV->Value(), 100000);
    // The refused key is answered with one beep, which the recorder counts.
    EXPECT_EQ(w.dialogs.beeps, 1);
}

// The command line prints a result as the window's field shows it (grouping aside): the same rounding, the same
// largest value, the same sign, the picker's whole seconds.
TEST(ResultText, IsWhatTheWindowsFieldShows)
{
    ShownWindow w;
    // Puts a result into the control and returns what it then shows. The audio rate goes through
    // the video rate's field, as both have six digits and no decimals. The grouping commas are
    // taken out, since ResultText writes none.
    const auto fieldText = [&](Quantity unknown, long double result) {
        if (unknown == Quantity::RecordTime) {
            w->dtpRecTime->SetTime(static_cast<double>(result));
            return w->dtpRecTime->text();
        }
        TNValEdit *field = unknown == Quantity::Capacity ? w->nvaMem : w->nvaRateV;
        field->SetValue(result);
        return field->text().remove(QLatin1Char(','));
    };
    // The edges: 99999.96 rounds up into one more digit, 1e9 and 5e6 stop at the field's largest
    // value, and -1e9 does so on the negative side. The time is cut, not rounded: 0.9999999 of a
    // day is 86,399.99 s and stays 23:59:59 instead of turning into 0:00:00.
    const struct {
        Quantity unknown;
        long double result;
        const char *text;
    } cases[] = {
        {Quantity::Capacity, 254.56L, "254.6"},
        {Quantity::Capacity, 123456.75L, "123456.8"},
        {Quantity::Capacity, 99999.96L, "100000.0"},
        {Quantity::Capacity, 1e9L, "999999.9"},
        {Quantity::Capacity, -1e9L, "-999999.9"},
        {Quantity::Capacity, -12.34L, "-12.3"},
        {Quantity::VideoRate, 10355.5L, "10356"},
        {Quantity::AudioRate, -137.2L, "-137"},
        {Quantity::VideoRate, 5e6L, "999999"},
        {Quantity::RecordTime, Calculate(Quantity::RecordTime, 4700, 5000, 192, 0), "2:01:03"},
        {Quantity::RecordTime, 0.9999999L, "23:59:59"},
    };
    for (const auto &c : cases) {
        // Checked against the written text and against the field, so that ResultText and the field
        // cannot change together unnoticed.
        EXPECT_EQ(ResultText(c.unknown, c.result), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(ResultText(c.unknown, c.result), fieldText(c.unknown, c.result)) << c.text;
    }
}
