// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The window, its boxes, its menus, the list of recordings while it encodes and the command line in the desktop's
// language: English where English comes first among the UI languages, Japanese as designed everywhere else.
#include "Dialogs.h"
#include "FakeFfmpeg.h"
#include "QStringPrinter.h"
#include "QuorvaneMain.h"
#include "RadioButton.h"
#include "RecordingSetDialog.h"
#include "TempFiles.h"
#include "TestRecordings.h"
#include "TimePicker.h"
#include "Translations.h"

#include <NValEdit/NValEdit.h>
#include <NValEdit/NValModel.h>
#include <NValEdit/Translation.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

// Kana, kanji, Japanese punctuation and the full- and half-width forms.
bool HasJapanese(const QString &text)
{
    // The check goes by UTF-16 units. Characters such as '…' (U+2026), which English captions use,
    // lie outside the ranges, while a single full-width colon is enough to count as Japanese.
    return std::ranges::any_of(text, [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

// Records every message box shown while it lives, as "box: title | text | buttons", and closes it.
class BoxReader {
public:
    // The timer's handler keeps a reference to `texts`, so the list has to outlive the reader;
    // declare it first. Polling works because a modal box runs an event loop of its own, in which
    // the timer still fires while the code that opened the box waits.
    explicit BoxReader(QStringList &texts)
    {
        QObject::connect(&FTimer, &QTimer::timeout, [&texts] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                // Top-level widgets also include windows and boxes that are not on the screen, and
                // those must not be recorded.
                if (!box || !box->isVisible())
                    continue;
                QStringList buttons;
                for (QAbstractButton *button : box->buttons())
                    buttons << button->text();
                texts << QStringLiteral("box: %1 | %2 | %3").arg(box->windowTitle(), box->text(), buttons.join(u','));
                // Closes the box without any of its buttons being pressed, so a question gets no
                // answer. The call that showed the box then returns.
                box->accept();
            }
        });
        FTimer.start(10);
    }

private:
    QTimer FTimer;
};

// The entries of the context menu `control` opens, as "menu <class>: <entry>".
void ReadContextMenu(QWidget *control, QStringList &texts)
{
    const QString where = QStringLiteral("menu %1: ").arg(QString::fromLatin1(control->metaObject()->className()));
    bool opened = false;
    // Queued before the event is sent, since the menu is open only while sendEvent runs. The
    // entries are read in the menu's event loop, and closing the menu lets sendEvent return.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts << where + action->text();
        }
        menu->close();
    });
    const QPoint at = control->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    // Without this check a control that opens no menu would add no entries, and a search for
    // Japanese text would pass with nothing to look at.
    EXPECT_TRUE(opened) << where.toStdString();
}

// What the widgets themselves show or tell a screen reader.
void ReadWidgets(const QWidget &window, QStringList &texts)
{
    // Entries start with the widget's class name, so a failed check tells where a text comes from
    // and the tests can ask for exact entries such as "QPushButton Calculate".
    texts << QStringLiteral("title: ") + window.windowTitle();
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        const QString where = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ');
        // The checks do not exclude one another: a button gives its caption here and its tool tip
        // or accessible name again below, marked "tells: ".
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << where + label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << where + button->text();
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            texts << where + edit->text() + QLatin1Char('|') + edit->placeholderText();
        for (const QString &text : {widget->accessibleName(), widget->accessibleDescription(), widget->toolTip(),
                                    widget->whatsThis(), widget->statusTip()}) {
            if (!text.isEmpty())
                texts << where + QStringLiteral("tells: ") + text;
        }
    }
}

// Everything a user reads of the window under the translations installed now: its captions and names, the
// context menus of its inputs, and the error boxes of a bad settings file, of both failed calculations, of a
// failed save and of an unexpected failure.
QStringList UserVisibleTexts()
{
    // Declared before the BoxReader, which writes into it until it is destroyed.
    QStringList texts;
    const BoxReader boxes(texts);
    const TempFolder folder;
    const QString ini = folder.Path(QStringLiteral("Quorvane.ini"));
    // Neither value can be read, which gives the first two of the seven boxes counted below.
    WriteBytes(ini, "[Default]\r\nMemorySize=abc\r\nRecordTime=25:00\r\n");
    TfrmMain window(ini);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));

    ReadWidgets(window, texts);
    for (QWidget *input :
         std::initializer_list<QWidget *>{window.nvaMem, window.nvaRateV, window.nvaRateA, window.dtpRecTime})
        ReadContextMenu(input, texts);

    // A recording time of 0 leaves nothing to calculate a bit rate for; further down, rates of 0
    // do the same to the recording time. The radio button clicked before each calculation picks
    // which of the two is worked out.
    window.dtpRecTime->SetTime(0);
    window.rabRateV->click();
    window.cmdCalc->click(); // the recording time is too short
    window.nvaRateV->SetValue(0);
    window.nvaRateA->SetValue(0);
    window.rabRecTime->click();
    window.cmdCalc->click(); // the bit rates are too low
    // A regular file takes the place of the folder, so saving the settings below it fails for root
    // too.
    WriteBytes(folder.Path(QStringLiteral("NoFolder")), "a file");
    TfrmMain unsaved(folder.Path(QStringLiteral("NoFolder/Quorvane.ini")));
    unsaved.cmdCalc->click(); // cannot write
    rtl::Guarded([] { throw std::bad_alloc(); });
    rtl::Guarded([] { throw std::runtime_error("library text"); });
    // Two for the settings file, two for the calculations, one for the save and two for the
    // guarded exceptions. A new box in this run changes the count, and the lists expected by the
    // tests below may need it as well.
    EXPECT_EQ(texts.filter(QStringLiteral("box: ")).size(), 7) << texts.join(u'\n').toStdString();
    // The same in every run.
    texts.replaceInStrings(folder.Path(QString()), QStringLiteral("<folder>"));
    return texts;
}

// The translations for `locale`, installed while it lives.
struct InstalledTranslations {
    // Create it before the window under test, so that the window's texts are looked up with the
    // translations in place.
    explicit InstalledTranslations(const QLocale &locale)
        : translations(locale)
    {
        translations.Install();
    }
    Translations translations;
};

// The region plays no part: en_US and en_GB both give "en". An empty name means that no
// translation was chosen, and the texts then stay as designed, in Japanese.
TEST(Language, IsTheFirstUiLanguageWithTextsAndNoneWhereNoneHas)
{
    const std::pair<QLocale, const char *> cases[] = {
        {QLocale(QStringLiteral("en_US")), "en"}, {QLocale(QStringLiteral("en_GB")), "en"},
        {QLocale(QStringLiteral("ja_JP")), "ja"}, {QLocale::c(), ""},
        {QLocale(QStringLiteral("de_DE")), ""},   {QLocale(QStringLiteral("zh_CN")), ""},
    };
    for (const auto &[locale, language] : cases)
        EXPECT_EQ(Translations(locale).Language(), QString::fromLatin1(language)) << locale.name().toStdString();
}

// For C and French the call returns null and the control shows its designed Japanese. Under ja_JP
// it shows the same texts but does return a translator, so the pointer tells whether a language
// was found, not whether the texts differ.
TEST(ControlTranslation, TheOneCallInstallsTheControlsTextsForTheFirstLanguageItHas)
{
    struct Case {
        QLocale locale;
        bool installed;
        const char *menuEntry;
        const char *notice;
    };
    const Case cases[] = {
        {QLocale(QStringLiteral("en_US")), true, "&Undo", "MaxDigits must be from 1 to 15."},
        {QLocale(QStringLiteral("ja_JP")), true, "元に戻す(&U)", "MaxDigits は 1 から 15 までです。"},
        {QLocale::c(), false, "元に戻す(&U)", "MaxDigits は 1 から 15 までです。"},
        {QLocale(QStringLiteral("fr_FR")), false, "元に戻す(&U)", "MaxDigits は 1 から 15 までです。"},
    };
    for (const Case &c : cases) {
        // The caller owns the translator. Destroying it at the end of the round also removes it
        // from the application, so the next case does not start with the language of this one.
        const std::unique_ptr<QTranslator> translator(NValEdit::installTranslation(c.locale));
        EXPECT_EQ(translator != nullptr, c.installed) << c.locale.name().toStdString();

        TNValEdit edit;
        QStringList menu;
        edit.show();
        ReadContextMenu(&edit, menu);
        // value(0) gives an empty text when no entry was read, so a missing menu fails the
        // comparison instead of ending the program.
        EXPECT_EQ(menu.value(0), QStringLiteral("menu TNValEdit: ") + QString::fromUtf8(c.menuEntry));
        NValModel designed;
        designed.SetDesigning(true);
        // 16 is one above the highest allowed value, which makes the model return a notice while
        // it is set to designing.
        EXPECT_EQ(designed.SetMaxDigits(16).notices.value(0).text, QString::fromUtf8(c.notice));
    }
}

TEST(English, NothingTheWindowItsMenusAndItsBoxesShowIsJapanese)
{
    const InstalledTranslations english(QLocale(QStringLiteral("en_US")));
    const QStringList texts = UserVisibleTexts();

    for (const QString &text : texts)
        EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    const QString title = QStringLiteral("box: quorvane_tests | ");
    // That no text is Japanese would also hold for texts that are empty or were never read, so a
    // sample from each source is asked for word for word: captions, accessible names and the
    // boxes.
    for (const QString &shown : QStringList{
             QStringLiteral("QPushButton Calculate"),
             QStringLiteral("RadioButton Recording time"),
             QStringLiteral("TimePicker tells: Recording time (h:mm:ss)"),
             QStringLiteral("QLabel Container: As designed (formula)"),
             title + QStringLiteral("'abc' is not a valid number. | OK"),
             title + QStringLiteral("'25:00' is not a valid time. | OK"),
             title + QStringLiteral("Error: the recording time is too short. | OK"),
             title + QStringLiteral("Error: the bit rates are too low. | OK"),
             title + QStringLiteral("Out of memory. | OK"),
             title + QStringLiteral("An unexpected error occurred. | OK"),
         })
        EXPECT_TRUE(texts.contains(shown)) << shown.toStdString() << "\n" << texts.join(u'\n').toStdString();
    // UserVisibleTexts has replaced the temporary folder's path, which differs from run to run, by
    // "<folder>".
    EXPECT_TRUE(texts.contains(title + QStringLiteral("Cannot write to <folder>/NoFolder/Quorvane.ini. | OK")));
}

// The list while it encodes with the fake ffmpeg holding, the question when it is closed then, and what it says once
// the encode is cancelled and once one is done.
TEST(English, TheListWhileItEncodesAndAfterShowsNoJapanese)
{
    const InstalledTranslations english(QLocale(QStringLiteral("en_US")));
    QStringList texts;
    const BoxReader boxes(texts);
    FakeFfmpeg ffmpeg;
    // Set before the encode starts, so that the second pass stops halfway and the dialog can be
    // read at a fixed point of the encode.
    ffmpeg.Hold();
    const TempFolder folder;
    TfrmMain window(folder.Path(QStringLiteral("Quorvane.ini")));
    window.show();
    // The loading ends later, in the event loop. The spy is connected before it starts so that the
    // signal cannot be missed.
    QSignalSpy loaded(&window, &TfrmMain::recordingsLoaded);
    window.LoadRecordings({RecordingFile("clip.mkv")});
    ASSERT_TRUE(loaded.wait(60000));
    window.OpenRecordingSet();
    auto *dialog = window.findChild<RecordingSetDialog *>();
    ASSERT_NE(dialog, nullptr);
    auto *format = dialog->findChild<QComboBox *>(QStringLiteral("cboFormat"));
    // The entry is looked up by its English text. If it were not translated, findText would give
    // -1 and no format would be selected.
    format->setCurrentIndex(format->findText(QStringLiteral("DVD-Video disc")));
    dialog->findChild<QPushButton *>(QStringLiteral("cmdFit"))->click();
    dialog->EncodeInto(folder.dir.path());
    ASSERT_TRUE(ffmpeg.HoldsNow());
    auto *line = dialog->findChild<QLabel *>(QStringLiteral("lblProgress"));
    // HoldsNow only shows that the fake has reached its waiting point. The label follows once the
    // dialog has taken in the progress, so it gets a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([line] { return line->text().contains(QStringLiteral("(pass 2) 50 %")); }, 10000))
        << line->text().toStdString();
    // The dialog is read three times: here while it encodes, then after the cancel and after the
    // finished encode. The entries all go into one list, and the checks at the end draw on each of
    // the three states.
    ReadWidgets(*dialog, texts);
    // Closing during an encode asks a question, and the BoxReader closes it without pressing a
    // button. That must count as a refusal: the dialog stays open and the encode goes on.
    EXPECT_FALSE(dialog->close()) << "the box is answered with neither yes nor no";
    ASSERT_TRUE(dialog->IsEncoding());

    QSignalSpy ended(dialog, &RecordingSetDialog::encodeEnded);
    dialog->findChild<QPushButton *>(QStringLiteral("cmdCancelEncode"))->click();
    ASSERT_TRUE(ended.wait(30000));
    ReadWidgets(*dialog, texts);
    // With this value the fake no longer waits in the second pass, so the next encode runs to its
    // end without a cancel.
    ffmpeg.Set("FAKE_FFMPEG_HOLD", QStringLiteral("no such path"));
    dialog->EncodeInto(folder.dir.path());
    // wait() asks for a further signal; the one from the cancelled encode is already in the spy
    // and does not count.
    ASSERT_TRUE(ended.wait(30000));
    ReadWidgets(*dialog, texts);

    for (const QString &text : texts)
        EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    for (const QString &shown : QStringList{
             QStringLiteral("QPushButton Encode…"),
             QStringLiteral("QPushButton Cancel"),
             QStringLiteral("QProgressBar tells: Encode progress"),
             QStringLiteral("QProgressBar tells: 1/1 clip.mkv pass 2 50 %"),
             QStringLiteral("QPushButton tells: Recordings cannot be added until the encode ends or is cancelled"),
             QStringLiteral("QPushButton tells: Not available until the encode ends or is cancelled"),
             QStringLiteral("QLabel Encode cancelled"),
         })
        EXPECT_TRUE(texts.contains(shown)) << shown.toStdString() << "\n" << texts.join(u'\n').toStdString();
    // Only the beginnings are compared, because the entries go on: the box, for example, with its
    // buttons. In the last one 0.4 MB of 4,697.9 MB is about 0.009 %, which is shown as 0.0 %.
    for (const char *part :
         {"QLabel 1 of 1: clip.mkv (pass 2) 50 %, 0.3 MB / 4,697.9 MB, ",
          "box: Recordings | The list is encoding. Stop the encode and close? | ",
          "QLabel Measured total 0.4 MB / DVD 4.7 GB (DVD-Video disc, PAL): 4,697.9 MB (0.0 % filled)"}) {
        EXPECT_TRUE(
            std::ranges::any_of(texts, [&](const QString &text) { return text.startsWith(QString::fromUtf8(part)); }))
            << part << "\n"
            << texts.join(u'\n').toStdString();
    }
}

TEST(JapaneseAndC, ShowEverythingAsWithoutTranslations)
{
    // Read before any translation is installed, as the measure for both comparisons. The check
    // that follows makes sure that this measure really is Japanese, since two equal English lists
    // would pass as well.
    const QStringList designed = UserVisibleTexts();
    ASSERT_TRUE(designed.contains(QStringLiteral("QPushButton 計算")));
    {
        // The block ends the C translations before the Japanese ones are installed, so the two are
        // not in place together.
        const InstalledTranslations c(QLocale::c());
        EXPECT_EQ(UserVisibleTexts(), designed);
    }
    // Under Japanese Qt's own menu of the time picker is Qt's Japanese; all that is the program's stays.
    const InstalledTranslations japanese(QLocale(QStringLiteral("ja_JP")));
    const QStringList texts = UserVisibleTexts();
    const auto isQtsMenu = [](const QString &text) { return text.startsWith(QStringLiteral("menu TimePicker: ")); };
    QStringList programs = texts;
    // The time picker's menu is taken out of both lists, so that the rest can be compared entry by
    // entry and in order. The removed entries are then checked on their own, only for being
    // Japanese.
    programs.removeIf(isQtsMenu);
    QStringList designedPrograms = designed;
    designedPrograms.removeIf(isQtsMenu);
    EXPECT_EQ(programs, designedPrograms);
    for (const QString &text : texts.filter(QStringLiteral("menu TimePicker: ")))
        EXPECT_TRUE(HasJapanese(text)) << text.toStdString();
}

struct ProgramRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs the program without a display under the C locale with `language` as the desktop's UI language.
ProgramRun RunProgram(const QString &language, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The language variables of the person or server running the tests would otherwise decide the
    // result. Without the two display variables, a run that tried to open a window would not find
    // a screen.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    // C.UTF-8 names no language, so the choice is left to LANGUAGE alone, while the character set
    // stays UTF-8, as which both outputs are decoded below.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), language);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUORVANE_PROGRAM), arguments);
    // Both outputs are read after the program has ended, so they are complete; QProcess keeps them
    // until then.
    EXPECT_TRUE(program.waitForFinished(30000));
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

TEST(English, TheCommandLineAnswersInEnglish)
{
    const ProgramRun help = RunProgram(QStringLiteral("en"), {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_FALSE(HasJapanese(help.out)) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("  -h, --help            Print the usage and exit.\n")))
        << help.out.toStdString();

    // An unknown option, values that do not do for --compute, and an option with an empty value.
    // Each must end with exit code 1 and put its message on the error output, with the hint about
    // --help as its last line.
    for (const QStringList &wrong :
         {QStringList{QStringLiteral("--bogus")},
          QStringList{QStringLiteral("--compute"), QStringLiteral("time"), QStringLiteral("a")},
          QStringList{QStringLiteral("--settings=")}}) {
        const ProgramRun run = RunProgram(QStringLiteral("en"), wrong);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_FALSE(HasJapanese(run.err)) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QStringLiteral("\nRun Quorvane --help for usage.\n"))) << run.err.toStdString();
    }

    // A plan's table, its summary and the lines of the recordings a limit held.
    const ProgramRun plan =
        RunProgram(QStringLiteral("en"), {QStringLiteral("--fit"), QStringLiteral("--medium"), QStringLiteral("dvd"),
                                          RecordingFile("two-audio.ts"), RecordingFile("empty-video.mkv")});
    EXPECT_EQ(plan.exitCode, 0) << plan.err.toStdString();
    EXPECT_FALSE(HasJapanese(plan.out)) << plan.out.toStdString();
    // The line feed at the start of a text ties it to the beginning of a line, so the label has to
    // stand there and not just occur somewhere in the plan.
    for (const char *shown : {"File ", " Recording time ", "\nStorage size  4697.8 MB (DVD 4.7 GB, DVD-Video)\n",
                              "\nSame for all  quality (bits per pixel)\n", "\nTV system     PAL\n",
                              "\nHeld at the DVD-Video limit of 10080 kbit/s for video and audio: "})
        EXPECT_TRUE(plan.out.contains(QString::fromLatin1(shown))) << shown << "\n" << plan.out.toStdString();
}

// RunProgram passes the text on as LANGUAGE, where colons separate the languages in order of
// preference.
TEST(Japanese, ASecondLanguageDoesNotOverrideTheFirst)
{
    // Japanese first, English second: the Japanese translation, which holds no texts, stops the search.
    const ProgramRun help = RunProgram(QStringLiteral("ja:en"), {QStringLiteral("--help")});
    EXPECT_TRUE(help.out.contains(QStringLiteral("この使い方を表示して終了します。"))) << help.out.toStdString();
    // A language without texts before English leaves English to decide.
    EXPECT_TRUE(RunProgram(QStringLiteral("de:en"), {QStringLiteral("--help")})
                    .out.contains(QStringLiteral("Print the usage and exit.")));
}

} // namespace
