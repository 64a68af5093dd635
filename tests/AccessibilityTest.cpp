// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// What a screen reader learns of the window through Qt's accessibility interfaces: roles, names, states,
// label relations and values of every control, the error box as an alert, the set of recordings as a table, and its
// encode's progress.
#include "Dialogs.h"
#include "Exception.h"
#include "FakeFfmpeg.h"
#include "MainWindowFixture.h"
#include "RecordingSetDialog.h"
#include "TestRecordings.h"
#include "TimePicker.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

#include <gmock/gmock.h>

#include <tuple>
#include <vector>

namespace {

// Shows the real main window in each test and compares what Qt's accessibility interfaces report
// with literal expectations. Accessible fetches the interface of one widget, Related follows its
// relations, and InTree instead searches down from a root, which also proves that the widget can
// be reached there. Most tests first put the window into a known state through settings text,
// loaded recordings or clicks, then read the interfaces, and some act through them and check the
// widget afterwards. The dialog hooks are shared by the whole process, so the test that changes
// them puts them back.
QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// The check is non-fatal because GoogleTest's ASSERT macros need a function returning void, and
// this one has to return the interface. Qt's cache owns the interface, so callers must not delete
// it.
QAccessibleInterface *Accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

// The objects the interface names with the relation.
std::vector<QObject *> Related(QAccessibleInterface *iface, QAccessible::Relation relation)
{
    // An empty result means that the interface names no object with this relation, which the tests
    // on labels use as an expectation.
    std::vector<QObject *> objects;
    for (const auto &[other, kind] : iface->relations(relation))
        objects.push_back(other->object());
    return objects;
}

// Each character's box lies inside the input, left to right, and points back to its own offset.
void ExpectCharactersInside(QWidget *input, QAccessibleTextInterface *text)
{
    // characterRect answers in screen coordinates, so the input's rectangle is moved there as well
    // before the two are compared.
    const QRect field(input->mapToGlobal(QPoint()), input->size());
    for (int i = 0; i < text->characterCount(); ++i) {
        const QRect box = text->characterRect(i);
        EXPECT_TRUE(field.contains(box)) << i;
        if (i > 0) {
            // QRect::right() is left + width - 1: a box at 10 that is 8 wide ends at 17, and the
            // next one may start at 17 or later.
            EXPECT_GE(box.left(), text->characterRect(i - 1).right()) << i;
        }
        // The probe lies a quarter of the width left of the centre, because a hit test that rounds
        // to the nearest caret position could answer with the next offset from the middle on. For
        // a box at 10 that is 8 wide the centre is 13 and the probe 11.
        EXPECT_EQ(text->offsetAtPoint(box.center() - QPoint(box.width() / 4, 0)), i) << i;
    }
}

} // namespace

// Only widgets listed in the table are checked, so a control added to the window needs its own row
// here.
TEST(Accessibility, EveryControlHasItsRoleAndName)
{
    ShownWindow w;
    const TfrmMain &f = *w.window;
    struct Row {
        QWidget *widget;
        QAccessible::Role role;
        QString name;
    };
    // The picker is expected as a spin box, but the three numeric fields as editable text,
    // although those offer a value interface too. An input's name joins its radio button's caption
    // and its unit, and the panel is expected to have no name.
    const std::vector<Row> rows = {
        {w.window.get(), QAccessible::Window, Utf8("Quorvane")},
        {f.Label5, QAccessible::StaticText, Utf8("（MBytes）")},
        {f.Label6, QAccessible::StaticText, Utf8("（KBit/s）")},
        {f.Label7, QAccessible::StaticText, Utf8("（KBit/s）")},
        {f.Label8, QAccessible::StaticText, Utf8("（hh:mm:ss）")},
        {f.Label1, QAccessible::StaticText, Utf8("ビデオ録画時間・記憶容量･ビットレート計算")},
        {f.cmdCalc, QAccessible::Button, Utf8("計算")},
        {f.dtpRecTime, QAccessible::SpinBox, Utf8("録画時間 （hh:mm:ss）")},
        {f.Panel1, QAccessible::Grouping, QString()},
        {f.rabMem, QAccessible::RadioButton, Utf8("記憶容量")},
        {f.rabRateV, QAccessible::RadioButton, Utf8("ビデオビットレート")},
        {f.rabRateA, QAccessible::RadioButton, Utf8("音声ビットレート")},
        {f.rabRecTime, QAccessible::RadioButton, Utf8("録画時間")},
        {f.nvaRateV, QAccessible::EditableText, Utf8("ビデオビットレート （KBit/s）")},
        {f.nvaRateA, QAccessible::EditableText, Utf8("音声ビットレート （KBit/s）")},
        {f.nvaMem, QAccessible::EditableText, Utf8("記憶容量 （MBytes）")},
        {f.lblPackaging, QAccessible::StaticText, Utf8("コンテナ：計算式どおり")},
    };
    for (const Row &r : rows) {
        // Appended, not prepended: GCC 12 at -O3 reports a false -Wstringop-overflow for "literal" + string&&.
        SCOPED_TRACE(std::string(r.widget->metaObject()->className()) + ' ' + r.name.toStdString());
        // The checks on a row do not stop the loop, so one run reports each row that is wrong,
        // with the class and name from the trace.
        QAccessibleInterface *iface = Accessible(r.widget);
        EXPECT_EQ(iface->role(), r.role);
        EXPECT_EQ(iface->text(QAccessible::Name), r.name);
    }
}

// The line under the button row may cut a long file name off on the screen; a screen reader gets it whole.
TEST(Accessibility, ThePackagingLineIsReadWhole)
{
    ShownWindow w;
    const QString name = QStringLiteral("a recording whose name is much longer than the line under the button.ts");
    // The recording is copied under a name long enough to force the label to shorten its text.
    ASSERT_TRUE(QFile::copy(QStringLiteral(RECORDINGS_DIR "/two-audio.ts"), w.folder.Path(name)));
    QAccessibleInterface *line = Accessible(w->lblPackaging);
    // Reads the name anew on each call, so the interface fetched before the load has to follow the
    // label's later text.
    const auto spoken = [line] { return line->text(QAccessible::Name); };
    w.Load({w.folder.Path(name)});
    // Proves that the visible text really was cut, ending in an ellipsis (U+2026). Without this
    // the next check could pass on a label that simply had room for the name.
    EXPECT_TRUE(w->lblPackaging->text().endsWith(QChar(0x2026))) << w->lblPackaging->text().toStdString();
    // The factor 1.057 belongs to the content of two-audio.ts; replacing that recording can change
    // the expected text.
    EXPECT_EQ(spoken(), QStringLiteral("コンテナ：MPEG-TS、実測 ×1.057（%1）").arg(name));
    EXPECT_EQ(line->role(), QAccessible::StaticText);
}

TEST(Accessibility, TheRadioButtonsAreOneGroupThatShowsTheirCheckedStateAlsoWithNoneChecked)
{
    // RadioMem=0 brings the window up with no button selected, the state that the first check
    // below expects.
    ShownWindow w(QByteArray("[Default]\r\nRadioMem=0\r\n"));
    const TfrmMain &f = *w.window;
    // This order serves twice: as the expected order of the group's children and as the order of
    // the states that `checked` returns.
    const std::vector<RadioButton *> radios = {f.rabMem, f.rabRateV, f.rabRateA, f.rabRecTime};

    QAccessibleInterface *group = Accessible(f.Panel1);
    ASSERT_EQ(group->childCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(group->child(i)->object(), radios[static_cast<size_t>(i)]);

    // Returns one state per button in the order of `radios`, so {false, false, true, false} means
    // that rabRateA alone is checked.
    const auto checked = [&radios] {
        std::vector<bool> states;
        for (RadioButton *r : radios) {
            const QAccessible::State s = Accessible(r)->state();
            EXPECT_TRUE(s.checkable);
            states.push_back(s.checked);
        }
        return states;
    };
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false, false}));

    // pressing selects, and pressing the selected one again keeps it selected
    QAccessibleActionInterface *press = Accessible(f.rabRateA)->actionInterface();
    ASSERT_NE(press, nullptr);
    ASSERT_TRUE(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The second pass would catch a button that toggles, since pressing it again would clear it.
    for (int i = 0; i < 2; ++i) {
        press->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(checked(), (std::vector<bool>{false, false, true, false}));
    }
    // Choosing another button has to clear rabRateA as well, which shows that the four exclude one
    // another when pressed through the interface.
    Accessible(f.rabMem)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false, false}));
    // Compares with the window's own view of its buttons too, so the accessible states cannot
    // drift from what the program uses.
    EXPECT_EQ(RadiosOf(f), (RadioState{true, false, false, false}));
}

// A screen reader speaks a labelling caption instead of the name: no unit caption alone may label an input.
TEST(Accessibility, EachInputIsNamedByItsRowAndUnitWithNoCaptionLabellingItAlone)
{
    ShownWindow w;
    const TfrmMain &f = *w.window;
    // Each row ties an input to the radio button and the unit label beside it, the two captions
    // from which its name is built.
    const std::tuple<QWidget *, const RadioButton *, QLabel *> rows[] = {{f.nvaMem, f.rabMem, f.Label5},
                                                                         {f.nvaRateV, f.rabRateV, f.Label6},
                                                                         {f.nvaRateA, f.rabRateA, f.Label7},
                                                                         {f.dtpRecTime, f.rabRecTime, f.Label8}};
    for (const auto &[input, row, unit] : rows) {
        SCOPED_TRACE(unit->text().toStdString());
        // The expected name is put together from the captions on show, so a reworded caption needs
        // no change here; for the picker it gives "録画時間 （hh:mm:ss）".
        EXPECT_EQ(Accessible(input)->text(QAccessible::Name), row->text() + QLatin1Char(' ') + unit->text());
        // Both ends are asked, the input for its labels and the unit for what it labels, because
        // the relation could be reported from either side.
        EXPECT_EQ(Related(Accessible(input), QAccessible::Label), std::vector<QObject *>{});
        EXPECT_EQ(Related(Accessible(unit), QAccessible::Labelled), std::vector<QObject *>{});
    }
}

TEST(Accessibility, TheNumericFieldsExposeTheirValueRangeAndText)
{
    // A negative size shows that the field accepts values below zero, in keeping with the minimum
    // of -maximum checked below.
    ShownWindow w(QByteArray("[Default]\r\nMemorySize=-12.5\r\n"));
    const TfrmMain &f = *w.window;
    struct Row {
        TNValEdit *edit;
        double value;
        double maximum;
        double step;
        QString text;
    };
    // Value and text are listed apart because the text carries the grouping: 1000 is shown as
    // "1,000". The step follows the decimals shown, 0.1 for the memory size and 1 for the rates.
    const Row rows[] = {
        {f.nvaMem, -12.5, 999999.9, 0.1, QStringLiteral("-12.5")},
        {f.nvaRateV, 1000, 999999, 1, QStringLiteral("1,000")},
        {f.nvaRateA, 128, 999999, 1, QStringLiteral("128")},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text.toStdString());
        QAccessibleInterface *iface = Accessible(r.edit);
        QAccessibleValueInterface *value = iface->valueInterface();
        ASSERT_NE(value, nullptr);
        // The three values are exact in binary, so plain equality will do; 999999.9 and 0.1 are
        // not, hence the tolerant comparison for the limits and steps.
        EXPECT_EQ(value->currentValue().toDouble(), r.value);
        EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), r.maximum);
        EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -r.maximum);
        EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), r.step);
        EXPECT_EQ(iface->text(QAccessible::Value), r.text);
        QAccessibleTextInterface *text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        // characterCount includes the grouping commas, so the whole shown text is fetched, five
        // characters for "1,000".
        EXPECT_EQ(text->text(0, text->characterCount()), r.text);
        EXPECT_TRUE(iface->state().editable);
        EXPECT_FALSE(iface->state().readOnly);
    }

    // a value written by an assistive tool goes through the control's value rules
    Accessible(f.nvaRateV)->valueInterface()->setCurrentValue(25000.4);
    // The rate field keeps whole numbers, so 25000.4 becomes 25000 and is then grouped.
    EXPECT_EQ(f.nvaRateV->Text(), QStringLiteral("25,000"));
    Accessible(f.nvaMem)->valueInterface()->setCurrentValue(1e9);
    // 1e9 lies above the field's maximum and is held at 999,999.9.
    EXPECT_EQ(f.nvaMem->Text(), QStringLiteral("999,999.9"));

    // Comes last because the table above expects this field to be editable. The two states have to
    // change together: read-only on, editable off.
    f.nvaRateA->setReadOnly(true);
    EXPECT_TRUE(Accessible(f.nvaRateA)->state().readOnly);
    EXPECT_FALSE(Accessible(f.nvaRateA)->state().editable);
}

TEST(Accessibility, TheTextInterfaceFollowsTheCaretAndSelection)
{
    ShownWindow w;
    TNValEdit *edit = w->nvaRateV;
    QAccessibleTextInterface *text = Accessible(edit)->textInterface();
    ASSERT_NE(text, nullptr);

    // The end offset is exclusive: in "1,000" the range 1 to 4 covers the characters at 1, 2 and
    // 3, which are ",00".
    text->setSelection(0, 1, 4);
    EXPECT_EQ(edit->selectedText(), QStringLiteral(",00"));
    // Starting from -1 makes the check fail if the interface leaves the offsets unset.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 4));
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);

    // Set after the selection has been removed, so the caret is tested by itself.
    text->setCursorPosition(2);
    EXPECT_EQ(text->cursorPosition(), 2);
    ExpectCharactersInside(edit, text);
}

// A screen reader reads a line as the attribute runs that cover it; a run short of the end cut off the last digit.
TEST(Accessibility, TheTextIsOneAttributeRunToItsEnd)
{
    ShownWindow w;
    // The list's type is spelled out because the two inputs have different classes, from which a
    // plain braced list could not deduce one element type.
    for (QWidget *input : std::initializer_list<QWidget *>{w->nvaRateV, w->dtpRecTime}) {
        QAccessibleTextInterface *text = Accessible(input)->textInterface();
        ASSERT_NE(text, nullptr);
        const int length = text->characterCount();
        // Guards the offset length - 1 below, which would be -1 for an empty text.
        ASSERT_GT(length, 0);
        // The first and the last character must report the same run. With "1,000" both offsets 0
        // and 4 have to give 0 to 5, the end being exclusive.
        for (int offset : {0, length - 1}) {
            int start = -1;
            int end = -1;
            // The empty string means that the run carries no attributes; only its extent matters
            // here.
            EXPECT_EQ(text->attributes(offset, &start, &end), QString());
            EXPECT_EQ(std::pair(start, end), std::pair(0, length)) << offset;
        }
    }
}

TEST(Accessibility, ThePickerShowsTheTimeOfDayInSecondsWithItsRange)
{
    ShownWindow w;
    TimePicker *picker = w->dtpRecTime;
    QAccessibleInterface *iface = Accessible(picker);
    QAccessibleValueInterface *value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    // The interface counts in seconds, so the initial half hour reads as 1800.
    EXPECT_EQ(value->currentValue().toInt(), 30 * 60);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    // 86399 is 23:59:59, the last second before the time of day would wrap to zero.
    EXPECT_EQ(value->maximumValue().toInt(), 24 * 3600 - 1);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("0:30:00"));
    // a screen reader speaks a spin button's text before its value
    QAccessibleTextInterface *text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("0:30:00"));
    ExpectCharactersInside(picker, text);

    // 3600 + 120 + 5 = 3725 seconds, shown as "1:02:05".
    value->setCurrentValue(3600 + 2 * 60 + 5);
    EXPECT_EQ(picker->text(), QStringLiteral("1:02:05"));
    // Time() is a fraction of a day, here 3725 / 86400, about 0.0431. The tolerance of 1e-9 day is
    // under a tenth of a millisecond, far finer than the one-second step.
    EXPECT_NEAR(static_cast<double>(picker->Time()), 3725.0 / 86400, 1e-9);
}

// Qt's own message box interface does this; the test keeps it so.
TEST(Accessibility, TheErrorBoxIsAnAlertCarryingItsMessage)
{
    // Empty hooks bring back the real message box, which this test needs on the screen; the
    // previous hooks are kept for restoring.
    const rtl::DialogHooks previous = rtl::SetDialogHooks({});
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString message;
    // ShowException does not return while its box is open, so the look at the box is queued
    // beforehand and runs inside the box's own event loop. The findings are copied into the outer
    // variables because the box is closed by the time they are checked.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QAccessibleInterface *iface = Accessible(box);
        role = iface->role();
        name = iface->text(QAccessible::Name);
        message = iface->text(QAccessible::Value);
        // Closing the box ends the modal loop; otherwise ShowException would keep waiting.
        static_cast<QMessageBox *>(box)->accept();
    });
    rtl::ShowException(rtl::Exception(Utf8("計算できません")));
    // Restored before the checks, so a failed expectation cannot leave later tests with real modal
    // boxes.
    rtl::SetDialogHooks(previous);

    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(name, rtl::ApplicationTitle());
    // ShowException added the final ".", because the message's last character sorts after it.
    EXPECT_EQ(message, Utf8("計算できません."));
}

// The set of recordings: a table whose cells are each file's name and values under column headers, named buttons
// and choices, and the window's button that opens it.
TEST(Accessibility, TheSetOfRecordingsIsATableOfNamedCellsWithNamedControls)
{
    ShownWindow w;
    w.Load({RecordingFile("two-audio.ts"), RecordingFile("clip.mkv")});
    EXPECT_EQ(Accessible(w->cmdSetView)->role(), QAccessible::Button);
    // The count in the caption comes from the two recordings loaded above.
    EXPECT_EQ(Accessible(w->cmdSetView)->text(QAccessible::Name), Utf8("録画の一覧（2 件）…"));
    w->OpenRecordingSet();
    // The dialog is looked up as a child of the window after OpenRecordingSet has returned, so
    // that call must not block while the dialog is open.
    auto *dialog = w->findChild<RecordingSetDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Accessible(dialog)->role(), QAccessible::Dialog);
    EXPECT_EQ(Accessible(dialog)->text(QAccessible::Name), Utf8("録画の一覧"));

    // The widgets are found by object name, so renaming one in the dialog breaks the lookup here.
    auto *view = dialog->findChild<QTableView *>(QStringLiteral("tblRecordings"));
    ASSERT_NE(view, nullptr);
    QAccessibleInterface *table = Accessible(view);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), Utf8("録画の一覧"));
    QAccessibleTableInterface *cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 2);
    // The line breaks that fold a header on the screen are part of its description and are
    // expected as they stand.
    const QStringList headers = {Utf8("ファイル"),           Utf8("録画時間"),         Utf8("サイズ\n（MB）"),
                                 Utf8("ビデオ\n（kbit/s）"), Utf8("音声\n（kbit/s）"), Utf8("画面サイズ"),
                                 Utf8("フレーム\nレート"),   Utf8("ビット/画素")};
    // Stops the test on a mismatch, since the loop below indexes `headers` by the table's own
    // column count.
    ASSERT_EQ(cells->columnCount(), headers.size());
    for (int column = 0; column < cells->columnCount(); ++column)
        EXPECT_EQ(cells->columnDescription(column), headers[column]);
    // These figures describe the content of two-audio.ts, so exchanging that recording means
    // updating them.
    const QStringList firstRow = {Utf8("two-audio.ts"), Utf8("0:00:04"), Utf8("0.7"), Utf8("1,059"),
                                  Utf8("320"),          Utf8("320×240"), Utf8("25"),  Utf8("0.552")};
    for (int column = 0; column < cells->columnCount(); ++column) {
        QAccessibleInterface *cell = cells->cellAt(0, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), firstRow[column]) << column;
    }
    // The second row is the second file passed to Load, so the table keeps the load order.
    EXPECT_EQ(cells->cellAt(1, 0)->text(QAccessible::Name), Utf8("clip.mkv"));

    const std::pair<const char *, QString> buttons[] = {
        {"cmdAdd", Utf8("追加…")},
        {"cmdRemove", Utf8("削除")},
        {"cmdFit", Utf8("合わせる")},
        {"cmdEncode", Utf8("エンコード…")},
        {"cmdImage", Utf8("ディスクイメージを作る…")},
        {"cmdExport", Utf8("エンコード用スクリプトを書き出す…")},
        {"cmdClose", Utf8("閉じる")},
    };
    for (const auto &[objectName, name] : buttons) {
        SCOPED_TRACE(objectName);
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(objectName));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Accessible(button)->role(), QAccessible::Button);
        EXPECT_EQ(Accessible(button)->text(QAccessible::Name), name);
    }
    // On Linux Qt names a combo box by its entry; the caption labels it.
    const std::tuple<const char *, const char *, QString, QString> choices[] = {
        {"cboMedium", "lblMedium", Utf8("メディア(M)"), Utf8("DVD 4.7 GB")},
        {"cboFormat", "lblFormat", Utf8("形式(F)"), Utf8("Matroska (MKV) ファイル")},
        {"cboSame", "lblSame", Utf8("各録画で揃えるもの(S)"), Utf8("画質（ビット/画素）")},
    };
    for (const auto &[objectName, labelName, caption, value] : choices) {
        SCOPED_TRACE(objectName);
        auto *choice = dialog->findChild<QComboBox *>(QString::fromLatin1(objectName));
        ASSERT_NE(choice, nullptr);
        QAccessibleInterface *iface = Accessible(choice);
        EXPECT_EQ(iface->role(), QAccessible::ComboBox);
        EXPECT_EQ(iface->text(QAccessible::Value), value);
        const std::vector<QObject *> labels = Related(iface, QAccessible::Label);
        // Exactly one label is required, which also makes labels[0] valid.
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0], dialog->findChild<QLabel *>(QString::fromLatin1(labelName)));
        EXPECT_EQ(Accessible(labels[0])->text(QAccessible::Name), caption);
    }

    // 合わせる adds the plan's columns, read as the others
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdFit")), Qt::LeftButton);
    // The 8 columns of the recordings plus 4 of the plan, at 8 to 11. `cells` was fetched before
    // the click, so the same interface has to follow the table's growth.
    ASSERT_EQ(cells->columnCount(), 12);
    EXPECT_EQ(cells->columnDescription(8), Utf8("計画ビデオ\n（kbit/s）"));
    EXPECT_EQ(cells->columnDescription(11), Utf8("上限"));
    // the recording's own audio rate, which the plan keeps
    EXPECT_EQ(cells->cellAt(0, 9)->text(QAccessible::Name), Utf8("320"));
}

// The number of discs and the least quality are spin boxes a label names, their value and what they mean read out;
// onto several discs the plan's columns begin with each recording's disc.
TEST(Accessibility, TheDiscsOfTheSetAreNamedChoicesAndAColumn)
{
    ShownWindow w;
    w.Load({RecordingFile("two-audio.ts"), RecordingFile("clip.mp4"), RecordingFile("clip.mkv")});
    // The capacity is made so small that the three recordings end up on a disc each, as the last
    // loop expects.
    w->nvaMem->SetValue(0.25);
    w->OpenRecordingSet();
    auto *dialog = w->findChild<RecordingSetDialog *>();
    ASSERT_NE(dialog, nullptr);
    auto *medium = dialog->findChild<QComboBox *>(QStringLiteral("cboMedium"));
    const int field = medium->findText(Utf8("記憶容量欄の値"));
    // Setting the index from code does not emit `activated`, which Qt sends only for a user's
    // choice, so the test emits it by hand to run whatever depends on that choice.
    medium->setCurrentIndex(field);
    Q_EMIT medium->activated(field);

    const std::tuple<const char *, const char *, QString, QString, QString> choices[] = {
        {"spnDiscs", "lblDiscs", Utf8("枚数(D)"), Utf8("1 枚"), Utf8("最も少ない枚数")},
        {"spnLeastBpp", "lblLeastBpp", Utf8("最低の画質(Q)"), Utf8("既定"), Utf8("既定はこの形式で 0.08 です")},
    };
    for (const auto &[objectName, labelName, caption, value, about] : choices) {
        SCOPED_TRACE(objectName);
        // Looked up by the base class, so the same loop serves spin boxes of different value
        // types.
        auto *choice = dialog->findChild<QAbstractSpinBox *>(QString::fromLatin1(objectName));
        ASSERT_NE(choice, nullptr);
        QAccessibleInterface *iface = Accessible(choice);
        EXPECT_EQ(iface->role(), QAccessible::SpinBox);
        EXPECT_EQ(iface->text(QAccessible::Value), value);
        // Only a part of the description is compared, so it may say more around the expected
        // words.
        EXPECT_TRUE(iface->text(QAccessible::Description).contains(about))
            << iface->text(QAccessible::Description).toStdString();
        const std::vector<QObject *> labels = Related(iface, QAccessible::Label);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0], dialog->findChild<QLabel *>(QString::fromLatin1(labelName)));
        EXPECT_EQ(Accessible(labels[0])->text(QAccessible::Name), caption);
    }

    // Zero is the special value for an automatic number of discs, and it is read out as the word
    // shown, not as "0".
    dialog->findChild<QSpinBox *>(QStringLiteral("spnDiscs"))->setValue(0);
    EXPECT_EQ(Accessible(dialog->findChild<QSpinBox *>(QStringLiteral("spnDiscs")))->text(QAccessible::Value),
              Utf8("自動"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdFit")), Qt::LeftButton);
    QAccessibleTableInterface *cells =
        Accessible(dialog->findChild<QTableView *>(QStringLiteral("tblRecordings")))->tableInterface();
    ASSERT_NE(cells, nullptr);
    // One more than the 12 columns that the set has in the test above: the disc column comes in at
    // 8 and moves the planned video rate from 8 to 9.
    ASSERT_EQ(cells->columnCount(), 13);
    EXPECT_EQ(cells->columnDescription(8), Utf8("ディスク"));
    EXPECT_EQ(cells->columnDescription(9), Utf8("計画ビデオ\n（kbit/s）"));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(cells->cellAt(row, 8)->text(QAccessible::Name), QString::number(row + 1));
}

namespace {

// The interface in the tree under `root` whose object is `object`, found as a screen reader walks the tree.
QAccessibleInterface *InTree(QAccessibleInterface *root, const QObject *object)
{
    // Searches depth first with the root included. Null means that no interface below the root
    // belongs to the object, which a direct query of the widget would not reveal.
    if (root->object() == object)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *found = InTree(root->child(i), object))
            return found;
    }
    return nullptr;
}

} // namespace

// While the list encodes: the progress bar named, its value the set's share and its description where the encode
// is; the line beside it and Cancel, all in the dialog's tree.
TEST(Accessibility, TheEncodesProgressIsInTheTreeWithItsNameAndWhereItIs)
{
    FakeFfmpeg ffmpeg;
    // The hold is set up before the encode starts, so the fake stops partway and the progress
    // stands still while it is read.
    ffmpeg.Hold();
    // Declared before the window, so the window and its dialog are destroyed first and the output
    // folder after them.
    const TempFolder out;
    ShownWindow w;
    w.Load({RecordingFile("clip.mkv")});
    w->OpenRecordingSet();
    auto *dialog = w->findChild<RecordingSetDialog *>();
    ASSERT_NE(dialog, nullptr);
    auto *format = dialog->findChild<QComboBox *>(QStringLiteral("cboFormat"));
    format->setCurrentIndex(format->findText(Utf8("DVD-Video ディスク")));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdFit")), Qt::LeftButton);
    dialog->EncodeInto(out.dir.path());
    // Makes sure that the encode really is under way and held; the progress checks would mean
    // nothing otherwise.
    ASSERT_TRUE(ffmpeg.HoldsNow());
    auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("prgEncode"));
    ASSERT_NE(bar, nullptr);
    // the fake's report of half the second pass, sent before it holds
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->value() == 75; }, 10000)) << bar->value();

    // The search starts at the dialog, so the bar, the line and the button each have to be among
    // its descendants.
    QAccessibleInterface *tree = Accessible(dialog);
    QAccessibleInterface *progress = InTree(tree, bar);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->role(), QAccessible::ProgressBar);
    EXPECT_EQ(progress->text(QAccessible::Name), Utf8("エンコードの進み具合"));
    EXPECT_EQ(progress->text(QAccessible::Description), Utf8("1/1 clip.mkv 2 パス目 50 %"));
    ASSERT_NE(progress->valueInterface(), nullptr);
    // One recording in two passes: the finished first pass counts 50 and half of the second 25.
    // The description instead gives the share of the current pass, 50 %.
    EXPECT_EQ(progress->valueInterface()->currentValue().toInt(), 75);
    EXPECT_EQ(progress->valueInterface()->maximumValue().toInt(), 100);

    auto *line = dialog->findChild<QLabel *>(QStringLiteral("lblProgress"));
    ASSERT_NE(line, nullptr);
    QAccessibleInterface *said = InTree(tree, line);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::StaticText);
    // Only the beginning is compared, because the remaining time that follows depends on how fast
    // the test runs.
    EXPECT_THAT(said->text(QAccessible::Name).toStdString(),
                ::testing::StartsWith("1/1 件目 clip.mkv（2 パス目）50 %、0.3 MB ／ 4,697.9 MB、残り "));

    auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("cmdCancelEncode"));
    ASSERT_NE(cancel, nullptr);
    QAccessibleInterface *stop = InTree(tree, cancel);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->role(), QAccessible::Button);
    EXPECT_EQ(stop->text(QAccessible::Name), Utf8("中止"));
    EXPECT_EQ(stop->text(QAccessible::Description), Utf8("エンコードを中止し、書きかけの出力を消します"));
    // pressed as a screen reader presses it
    QSignalSpy ended(dialog, &RecordingSetDialog::encodeEnded);
    // The spy has to exist before the press, or a signal sent early would go uncounted.
    stop->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Runs the event loop for up to 30 seconds, so the cancelled encode has time to wind down and
    // report its end.
    EXPECT_TRUE(ended.wait(30000));
    // A hidden bar may either drop out of the tree or stay in it marked invisible; both count as
    // hidden.
    QAccessibleInterface *after = InTree(tree, bar);
    EXPECT_TRUE(after == nullptr || after->state().invisible) << "hidden with the encode";
}
