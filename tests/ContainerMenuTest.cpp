// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The capacity field's Container submenu: its entries, 計算 with the choice, and the choice in the settings file
// after the designed eight keys.
#include "ContainerMenu.h"
#include "Calculation.h"
#include "MainWindowFixture.h"
#include "TimePicker.h"
#include "Translations.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace {

// The submenu's entries' captions, with "-" for a separator.
QStringList Captions(const QMenu &menu)
{
    QStringList captions;
    for (const QAction *action : menu.actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// Chooses the entry of that caption in the window's Container submenu, as a click does.
void Choose(TfrmMain &window, const QString &caption)
{
    // The submenu is built afresh from the window's current packaging on each call, so successive
    // choices build on each other: "Blu-ray (M2TS)" and then "25 fps" leaves M2TS at 25. The
    // callback hands the result to the window while trigger() runs, so the window has changed by
    // the time this returns.
    QMenu menu;
    QMenu *containers = AddContainerMenu(&menu, window.CurrentPackaging(),
                                         [&](const Packaging &packaging) { window.SetPackaging(packaging); });
    for (QAction *action : containers->actions()) {
        if (action->text() == caption) {
            action->trigger();
            return;
        }
    }
    // Reached when no caption matched. The failure is not fatal, so the calling test goes on with
    // the packaging unchanged and its later expectations may fail too.
    ADD_FAILURE() << "no entry " << caption.toStdString();
}

// 計算 of the capacity of an hour at 6000 + 192 kbit/s.
long double HourCapacity(ShownWindow &w)
{
    // Checking rabMem makes the capacity the quantity to be worked out, and the other three fields
    // are its inputs. The time is a fraction of a day, so 1.0 / 24 is one hour. All inputs are set
    // anew on each call, which leaves the packaging as the one thing that differs between two
    // results of the same window.
    w->rabMem->setChecked(true);
    w->nvaRateV->SetValue(6000);
    w->nvaRateA->SetValue(192);
    w->dtpRecTime->SetTime(1.0 / 24);
    w.ClickCalculate();
    return w->nvaMem->Value();
}

} // namespace

TEST(ContainerMenu, OffersTheFormulaTheContainersAndTheFrameRates)
{
    QMenu menu;
    const QMenu *containers = AddContainerMenu(&menu, Packaging{}, [](const Packaging &) {});
    // The separator is put into the parent menu ahead of the submenu, which sets it off from
    // whatever entries the menu already has.
    EXPECT_TRUE(menu.actions()[0]->isSeparator());
    EXPECT_EQ(containers->title(), QStringLiteral("コンテナ"));
    EXPECT_THAT(Captions(*containers),
                ::testing::ElementsAre(QStringLiteral("計算式どおり"), QStringLiteral("MPEG-TS"),
                                       QStringLiteral("Blu-ray (M2TS)"), QStringLiteral("DVD (MPEG-PS)"),
                                       QStringLiteral("MP4"), QStringLiteral("Matroska (MKV)"), QStringLiteral("-"),
                                       QStringLiteral("23.976 fps"), QStringLiteral("24 fps"), QStringLiteral("25 fps"),
                                       QStringLiteral("29.97 fps"), QStringLiteral("30 fps"), QStringLiteral("50 fps"),
                                       QStringLiteral("59.94 fps")));
    // The indexes follow the list above: 0 is the formula, 1 to 5 the containers, 6 the separator
    // and 7 to 13 the frame rates, so 10 is 29.97 fps. A new entry before it shifts these numbers.
    const QList<QAction *> actions = containers->actions();
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_TRUE(actions[10]->isChecked()); // 29.97 fps
    // the frame rate counts only for a container
    EXPECT_FALSE(actions[10]->isEnabled());
}

TEST(ContainerMenu, IsInTheCapacityFieldsMenuBeforeTheMedia)
{
    ShownWindow w;
    QStringList captions;
    // The menu runs its own event loop inside sendEvent below, so the timer has to be set first:
    // it fires in that loop, reads the open menu and closes it. Without the close, sendEvent would
    // not return.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // A fatal assertion in a lambda leaves just the lambda. The captions then stay empty and
        // the size check after sendEvent ends the test.
        ASSERT_NE(menu, nullptr);
        captions = Captions(*menu);
        menu->close();
    });
    const QPoint at = w->nvaMem->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->nvaMem->mapToGlobal(at));
    QApplication::sendEvent(w->nvaMem, &event);
    // Guards the mid() below, whose start would be negative with fewer than six entries. The last
    // six are compared, so the field's own editing entries before them may vary.
    ASSERT_GE(captions.size(), 6);
    EXPECT_THAT(captions.mid(captions.size() - 6),
                ::testing::ElementsAre(QStringLiteral("-"), QStringLiteral("コンテナ"), QStringLiteral("-"),
                                       QStringLiteral("メディアの記憶容量"), QStringLiteral("-"),
                                       QStringLiteral("録画の一覧…")));
}

TEST(ContainerMenu, TheChoiceChangesTheResultAndSurvivesARestart)
{
    ShownWindow w;
    const long double formula = HourCapacity(w);
    // The time is read back from the control instead of being written as 1.0 / 24 again, so both
    // sides calculate from the identical value and can be compared exactly.
    EXPECT_EQ(formula, Calculate(Quantity::Capacity, 0, 6000, 192, w->dtpRecTime->Time()));
    EXPECT_EQ(w->lblPackaging->text(), QStringLiteral("コンテナ：計算式どおり"));
    Choose(*w.window, QStringLiteral("Blu-ray (M2TS)"));
    EXPECT_EQ(w->lblPackaging->text(), QStringLiteral("コンテナ：Blu-ray (M2TS)、29.97 fps"));
    Choose(*w.window, QStringLiteral("25 fps"));
    EXPECT_EQ(w->lblPackaging->text(), QStringLiteral("コンテナ：Blu-ray (M2TS)、25 fps"));
    const long double m2ts = HourCapacity(w);
    EXPECT_EQ(m2ts, Calculate(Quantity::Capacity, 0, 6000, 192, w->dtpRecTime->Time(),
                              Packaging{Container::M2ts, 25, std::nullopt}));
    // M2TS adds 4 bytes to each 188-byte transport packet, of which at least 4 are header, so 184
    // bytes of stream take 192: a factor of about 1.043 before any other overhead.
    EXPECT_GT(m2ts, formula * 1.04L);

    // the eight designed keys in their order, then ours
    const QByteArray ini = ReadBytes(w.iniPath);
    // Lines without "=" such as the section header are skipped. The key ends at the first "=", so
    // the carriage return at a line's end never gets into it.
    std::vector<std::string> keys;
    for (const QByteArray &line : ini.split('\n')) {
        if (line.contains('='))
            keys.push_back(line.left(line.indexOf('=')).toStdString());
    }
    EXPECT_THAT(keys, ::testing::ElementsAre("RadioMem", "RadioBRV", "RadioBRA", "RadioTime", "MemorySize",
                                             "VideoBitRate", "AudioBitRate", "RecordTime", "Container", "FrameRate"));
    EXPECT_THAT(ini.toStdString(), ::testing::HasSubstr("Container=m2ts"));

    // A second window started from the bytes the first one saved stands in for the restart.
    ShownWindow again(ini);
    EXPECT_EQ(again->CurrentPackaging().container, Container::M2ts);
    EXPECT_EQ(again->CurrentPackaging().frameRate, 25);
    EXPECT_EQ(again->lblPackaging->text(), QStringLiteral("コンテナ：Blu-ray (M2TS)、25 fps"));
    EXPECT_EQ(HourCapacity(again), m2ts);
    EXPECT_TRUE(again.dialogs.errors.empty());
}

TEST(ContainerMenu, TheFormulaIsWrittenOnlyOnceAnotherChoiceWas)
{
    ShownWindow w;
    // Called for its press of 計算, not for its result: the file is looked at after a calculation
    // under each choice in turn, first the untouched formula, then MP4, then the formula again.
    HourCapacity(w);
    EXPECT_FALSE(ReadBytes(w.iniPath).contains("Container"));
    Choose(*w.window, QStringLiteral("MP4"));
    HourCapacity(w);
    Choose(*w.window, QStringLiteral("計算式どおり"));
    HourCapacity(w);
    EXPECT_TRUE(ReadBytes(w.iniPath).contains("\r\nContainer=formula\r\n"));
}

TEST(ContainerMenu, AValueNotKnownInTheSettingsIsTheFormulaWithoutABox)
{
    // "abc" is no number at all, while -25, 0 and inf can be read as numbers and have to be
    // refused by their value. A refused frame rate becomes the default one, and a refused
    // container or overhead leaves the formula.
    for (const char *values : {"Container=avi\r\nFrameRate=abc\r\n", "Container=\r\nFrameRate=-25\r\n",
                               "Container=measured\r\nOverhead=0\r\n", "FrameRate=inf\r\n"}) {
        ShownWindow w(QByteArray("[Default]\r\n") + values);
        EXPECT_TRUE(w->CurrentPackaging().IsFormula()) << values;
        EXPECT_EQ(w->CurrentPackaging().frameRate, DefaultFrameRate) << values;
        EXPECT_TRUE(w.dialogs.errors.empty()) << values;
    }
}

TEST(ContainerMenu, AMeasuredOverheadIsKeptAndShown)
{
    ShownWindow w(QByteArray("[Default]\r\nContainer=measured\r\nOverhead=1.034\r\n"));
    ASSERT_EQ(w->CurrentPackaging().measuredOverhead, 1.034);
    EXPECT_EQ(w->lblPackaging->text(), QStringLiteral("コンテナ：実測 ×1.034"));
    QMenu menu;
    const QMenu *containers = AddContainerMenu(&menu, w->CurrentPackaging(), [](const Packaging &) {});
    // This entry is there because the packaging carries a measured overhead; 1.034 is shown as
    // 103.4 %. The list for a default packaging has no such entry.
    EXPECT_THAT(Captions(*containers), ::testing::Contains(QStringLiteral("開いた録画の実測：ストリームの 103.4 %")));
    Choose(*w.window, QStringLiteral("MP4"));
    EXPECT_EQ(w->CurrentPackaging().container, Container::Mp4);
    // Choosing a container discards the measurement. The settings held no frame rate, so the line
    // then shows the default of 29.97 fps.
    EXPECT_FALSE(w->CurrentPackaging().measuredOverhead);
    EXPECT_EQ(w->lblPackaging->text(), QStringLiteral("コンテナ：MP4、29.97 fps"));
}

// The window's line of what 計算 stores the streams in, in Japanese as designed and in English.
struct PackagingLineCase {
    std::string name;
    Packaging packaging;
    const char *measuredIn;
    const char *japanese;
    const char *english;
};

class PackagingLine : public ::testing::TestWithParam<PackagingLineCase> {};

TEST_P(PackagingLine, SaysItInTheUsersLanguage)
{
    const PackagingLineCase &c = GetParam();
    const QString measuredIn = QString::fromUtf8(c.measuredIn);
    // The Japanese text has to be compared before the English translation is installed, since the
    // same call returns English from then on.
    EXPECT_EQ(PackagingText(c.packaging, measuredIn), QString::fromUtf8(c.japanese));
    Translations english(QLocale(QStringLiteral("en_US")));
    english.Install();
    EXPECT_EQ(PackagingText(c.packaging, measuredIn), QString::fromUtf8(c.english));
}

// A measured overhead takes the place of the frame rate in the line and is rounded to three
// decimals, so 1.00958 reads 1.010. The file name is left out when it is empty, and the
// container's name when a measurement comes with AsDesigned.
INSTANTIATE_TEST_SUITE_P(ContainerMenu, PackagingLine,
                         ::testing::Values(
                             PackagingLineCase{
                                 "Formula", {}, "", "コンテナ：計算式どおり", "Container: As designed (formula)"},
                             PackagingLineCase{"ContainerAndFrameRate",
                                               {Container::Ts, 23.976, std::nullopt},
                                               "",
                                               "コンテナ：MPEG-TS、23.976 fps",
                                               "Container: MPEG-TS, 23.976 fps"},
                             PackagingLineCase{"MeasuredInAFile",
                                               {Container::Mkv, 25, 1.00958},
                                               "clip.mkv",
                                               "コンテナ：Matroska (MKV)、実測 ×1.010（clip.mkv）",
                                               "Container: Matroska (MKV), measured ×1.010 from clip.mkv"},
                             PackagingLineCase{"MeasuredInAContainerNotModelled",
                                               {Container::AsDesigned, 25, 1.2},
                                               "film.avi",
                                               "コンテナ：実測 ×1.200（film.avi）",
                                               "Container: measured ×1.200 from film.avi"},
                             PackagingLineCase{"MeasuredInRecordingsNotNamed",
                                               {Container::AsDesigned, 29.97, 1.034},
                                               "",
                                               "コンテナ：実測 ×1.034",
                                               "Container: measured ×1.034"}),
                         CaseName());

TEST(WholeDuration, ATimeOfADayOrMoreIsShownInFullInTheTitle)
{
    ShownWindow w;
    w->rabRecTime->setChecked(true);
    w->nvaMem->SetValue(100000);
    w->nvaRateV->SetValue(1000);
    w->nvaRateA->SetValue(128);
    w.ClickCalculate();
    // The time field shows a time of day, so whole days drop out of it: 196 hours are 8 days and 4
    // hours, which leaves 4:21:18. The title carries the full duration.
    EXPECT_EQ(w->dtpRecTime->text(), QStringLiteral("4:21:18"));
    EXPECT_THAT(w->windowTitle().toStdString(), ::testing::HasSubstr("196:21:18"));
    // With 4700 in place of 100000 the time shrinks in proportion to about 9.2 hours. That is less
    // than a day, so the title must lose the duration left by the calculation before.
    w->nvaMem->SetValue(4700);
    w.ClickCalculate();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quorvane"));
}
