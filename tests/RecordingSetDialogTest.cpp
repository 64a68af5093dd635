// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The set of recordings one by one: the dialog's table of the checked-in recordings, removing and adding
// recordings with the window's fields following, fitting a set onto a target, the held recordings, the exported
// script and the error box of a set that cannot fit; the set's encodes with the encoding layer's fake ffmpeg, their
// progress, what stays as it is while they run, Cancel, closing while they run and what refuses them; the disc images
// made of them, one a disc, with the real genisoimage and isoinfo (skipped where missing). The dialog's controls are
// found by their object names, the table's cells in its view's model.
#include "RecordingSetDialog.h"
#include "Calculation.h"
#include "FakeFfmpeg.h"
#include "MainWindowFixture.h"
#include "Media.h"
#include "RecordingSetModel.h"
#include "TestRecordings.h"
#include "TimePicker.h"

#include <NValEdit/NValEdit.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gmock/gmock.h>

#include <array>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Column = RecordingSetModel::Column;
// The columns the table shows of a set, and of a set with its plan.
constexpr int SetColumns = Column::PlannedVideoColumn;
constexpr int PlanColumns = Column::RealVideoColumn;

// A number as the table and the summary write it.
double NumberIn(const QString &text)
{
    bool ok = false;
    const double value = QString(text).remove(u',').toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return value;
}

template <typename Control>
Control *Child(const QObject *dialog, const QString &name)
{
    auto *control = dialog->findChild<Control *>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

// What the dialog's table shows: its view's model.
struct ShownTable {
    QTableView *view;
    const QAbstractItemModel *model;

    explicit ShownTable(const QObject *dialog)
        : view(Child<QTableView>(dialog, u"tblRecordings"_s))
        , model(view->model())
    {
    }
    int Rows() const { return model->rowCount(); }
    int Columns() const { return model->columnCount(); }
    QVariant Data(int row, int column, int role = Qt::DisplayRole) const
    {
        return model->index(row, column).data(role);
    }
    QString Text(int row, int column) const { return Data(row, column).toString(); }
    double Number(int row, int column) const { return NumberIn(Text(row, column)); }
    QStringList Files() const
    {
        QStringList files;
        for (int row = 0; row < Rows(); ++row)
            files << Text(row, Column::FileColumn);
        return files;
    }
    // As clicks with Ctrl on each row select them.
    void SelectRows(std::initializer_list<int> rows) const
    {
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(model->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

// The dialog's controls by their object names.
struct Controls {
    ShownTable table;
    QPushButton *cmdAdd;
    QPushButton *cmdRemove;
    QComboBox *cboMedium;
    QComboBox *cboFormat;
    QComboBox *cboSame;
    QPushButton *cmdFit;
    QLabel *lblSummary;
    QPushButton *cmdExport;

    explicit Controls(const QObject *dialog)
        : table(dialog)
        , cmdAdd(Child<QPushButton>(dialog, u"cmdAdd"_s))
        , cmdRemove(Child<QPushButton>(dialog, u"cmdRemove"_s))
        , cboMedium(Child<QComboBox>(dialog, u"cboMedium"_s))
        , cboFormat(Child<QComboBox>(dialog, u"cboFormat"_s))
        , cboSame(Child<QComboBox>(dialog, u"cboSame"_s))
        , cmdFit(Child<QPushButton>(dialog, u"cmdFit"_s))
        , lblSummary(Child<QLabel>(dialog, u"lblSummary"_s))
        , cmdExport(Child<QPushButton>(dialog, u"cmdExport"_s))
    {
    }

    // The summary says that files are being read from the start to the end of a reading.
    void WaitForReading() const
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return lblSummary->text() != u"録画ファイルを読んでいます…"_s; }, 20000));
    }
};

// The window with the recordings opened as a set and its dialog shown by the window's button.
struct OpenedSet {
    ShownWindow w;
    RecordingSetDialog *dialog = nullptr;

    explicit OpenedSet(const QStringList &files)
    {
        QStringList paths;
        for (const QString &file : files)
            paths << RecordingFile(file.toLatin1().constData());
        w.Load(paths);
        EXPECT_TRUE(w->cmdSetView->isVisible());
        QTest::mouseClick(w->cmdSetView, Qt::LeftButton);
        dialog = w->findChild<RecordingSetDialog *>();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && dialog->isVisible());
    }
};

// The summary's "予測の合計 X MB ／ target：Y MB、空き Z MB" as {X, Y, Z}.
std::array<double, 3> SummaryFigures(const QLabel *summary)
{
    static const QRegularExpression figures(
        QStringLiteral("予測の合計 ([\\d,.]+) MB ／ .*：([\\d,.]+) MB、空き (-?[\\d,.]+) MB"));
    const QRegularExpressionMatch match = figures.match(summary->text());
    EXPECT_TRUE(match.hasMatch()) << summary->text().toStdString();
    return {NumberIn(match.captured(1)), NumberIn(match.captured(2)), NumberIn(match.captured(3))};
}

void ChooseTarget(QComboBox *medium, const QString &caption)
{
    const int index = medium->findText(caption);
    ASSERT_GE(index, 0) << caption.toStdString();
    medium->setCurrentIndex(index);
    Q_EMIT medium->activated(index);
}

void ChooseFormat(QComboBox *format, const QString &caption)
{
    const int index = format->findText(caption);
    ASSERT_GE(index, 0) << caption.toStdString();
    format->setCurrentIndex(index);
}

} // namespace

// What each file holds as the table shows it: the picture and frame rate of its video, its bits per pixel.
TEST(RecordingSetDialog, ListsEachRecordingWithItsValues)
{
    OpenedSet set({QStringLiteral("two-audio.ts"), QStringLiteral("clip.mp4"), QStringLiteral("clip.mkv")});
    const Controls c(set.dialog);
    EXPECT_EQ(set.w->cmdSetView->text(), QStringLiteral("録画の一覧（3 件）…"));
    ASSERT_EQ(c.table.Rows(), 3);
    const QStringList rows[] = {
        {u"two-audio.ts"_s, u"0:00:04"_s, u"0.7"_s, u"1,059"_s, u"320"_s, u"320×240"_s, u"25"_s, u"0.552"_s},
        {u"clip.mp4"_s, u"0:00:04"_s, u"0.3"_s, u"550"_s, u"126"_s, u"320×240"_s, u"25"_s, u"0.286"_s},
        {u"clip.mkv"_s, u"0:00:04"_s, u"0.3"_s, u"550"_s, u"126"_s, u"320×240"_s, u"25"_s, u"0.286"_s},
    };
    for (int row = 0; row < 3; ++row) {
        QStringList shown;
        for (int column = Column::FileColumn; column <= Column::BitsPerPixelColumn; ++column)
            shown << c.table.Text(row, column);
        EXPECT_EQ(shown, rows[row]);
        EXPECT_EQ(c.table.Data(row, Column::FileColumn, Qt::ToolTipRole).toString(),
                  QDir::toNativeSeparators(RecordingFile(rows[row][0].toLatin1().constData())));
    }
    EXPECT_EQ(c.table.Columns(), SetColumns);
    EXPECT_EQ(c.lblSummary->text(), QStringLiteral("3 件の録画、全部で 0:00:12、1.4 MB"));
    EXPECT_FALSE(c.cmdExport->isEnabled());
}

TEST(RecordingSetDialog, TheWindowShowsItsButtonOnlyOnceASetIsOpen)
{
    ShownWindow w;
    EXPECT_FALSE(w->cmdSetView->isVisible());
    EXPECT_EQ(w->findChild<RecordingSetDialog *>(), nullptr);
    w.Load({RecordingFile("clip.mkv")});
    EXPECT_TRUE(w->cmdSetView->isVisible());
    EXPECT_EQ(w->cmdSetView->text(), QStringLiteral("録画の一覧（1 件）…"));
    // left of 計算, clear of it and of the radio buttons
    EXPECT_LT(w->cmdSetView->geometry().right(), w->cmdCalc->geometry().left());
    EXPECT_GT(w->cmdSetView->geometry().top(), w->Panel1->geometry().bottom());
    EXPECT_LE(w->cmdSetView->geometry().bottom(), w->height());
    // the dialog is not modal: the window takes keys while it is open
    QTest::mouseClick(w->cmdSetView, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A dropped set replaces the one before in an open dialog.
TEST(RecordingSetDialog, FollowsTheSetOpenedInTheWindow)
{
    OpenedSet set({QStringLiteral("clip.mp4")});
    QSignalSpy loaded(set.w.window.get(), &TfrmMain::recordingsLoaded);
    Drop(set.w.window.get(),
         {QUrl::fromLocalFile(RecordingFile("two-audio.ts")), QUrl::fromLocalFile(RecordingFile("clip.mkv"))});
    ASSERT_TRUE(loaded.wait(ShownWindow::ReadingTimeoutMs));
    EXPECT_EQ(ShownTable(set.dialog).Files(),
              (QStringList{QStringLiteral("two-audio.ts"), QStringLiteral("clip.mkv")}));
    EXPECT_EQ(set.w->findChildren<RecordingSetDialog *>().size(), 1);
}

TEST(RecordingSetDialog, RemovingARecordingUpdatesTheListAndTheWindowsFields)
{
    OpenedSet set({QStringLiteral("two-audio.ts"), QStringLiteral("clip.mp4"), QStringLiteral("clip.mkv")});
    const Controls c(set.dialog);
    EXPECT_FALSE(c.cmdRemove->isEnabled());
    c.table.SelectRows({0, 2});
    ASSERT_TRUE(c.cmdRemove->isEnabled());
    QTest::mouseClick(c.cmdRemove, Qt::LeftButton);
    EXPECT_EQ(c.table.Files(), QStringList{QStringLiteral("clip.mp4")});
    EXPECT_DOUBLE_EQ(static_cast<double>(set.w->nvaMem->Value()), 0.342025);
    EXPECT_EQ(set.w->nvaRateV->text(), QStringLiteral("550"));
    EXPECT_EQ(set.w->nvaRateA->text(), QStringLiteral("126"));
    EXPECT_EQ(set.w->dtpRecTime->text(), QStringLiteral("0:00:04"));
    EXPECT_EQ(set.w->CurrentPackaging().container, Container::Mp4);
    EXPECT_EQ(set.w->windowTitle(), QStringLiteral("Quorvane"));
    EXPECT_EQ(set.w->cmdSetView->text(), QStringLiteral("録画の一覧（1 件）…"));
    EXPECT_EQ(c.lblSummary->text(), QStringLiteral("1 件の録画、全部で 0:00:04、0.3 MB"));
    EXPECT_TRUE(set.w.dialogs.errors.empty());
    // the removed rows' selection went with them
    EXPECT_TRUE(c.table.view->selectionModel()->selectedRows().isEmpty());

    // the window's values come from the set, so its last recording stays
    c.table.SelectRows({0});
    EXPECT_FALSE(c.cmdRemove->isEnabled());
    set.dialog->cmdRemoveClick();
    EXPECT_EQ(c.table.Rows(), 1);
}

TEST(RecordingSetDialog, AddedFilesAreReadWithoutBlockingAndTheWindowFollows)
{
    OpenedSet set({QStringLiteral("clip.mp4")});
    const Controls c(set.dialog);
    // the file already there is left out
    set.dialog->AddFiles({RecordingFile("clip.mkv"), RecordingFile("clip.mp4")});
    EXPECT_FALSE(c.cmdAdd->isEnabled());
    c.WaitForReading();
    EXPECT_EQ(c.table.Files(), (QStringList{QStringLiteral("clip.mp4"), QStringLiteral("clip.mkv")}));

    Drop(set.dialog, {QUrl::fromLocalFile(RecordingFile("two-audio.ts"))});
    c.WaitForReading();
    EXPECT_EQ(c.table.Files(),
              (QStringList{QStringLiteral("clip.mp4"), QStringLiteral("clip.mkv"), QStringLiteral("two-audio.ts")}));
    EXPECT_DOUBLE_EQ(static_cast<double>(set.w->nvaMem->Value()), 0.342025 + 0.341338 + 0.7285);
    EXPECT_EQ(set.w->dtpRecTime->text(), QStringLiteral("0:00:12"));
    EXPECT_THAT(set.w->windowTitle().toStdString(), ::testing::HasSubstr("3 件の録画から"));
    EXPECT_TRUE(c.cmdAdd->isEnabled());
    EXPECT_TRUE(set.w.dialogs.errors.empty());
}

TEST(RecordingSetDialog, AddingAFileThatIsNoRecordingNamesItAndAddsNothing)
{
    OpenedSet set({QStringLiteral("clip.mp4")});
    const Controls c(set.dialog);
    const QString size = set.w->nvaMem->text();
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_EQ(c.table.Columns(), PlanColumns);
    const QString planned = c.table.Text(0, Column::PlannedVideoColumn);
    set.dialog->AddFiles({RecordingFile("clip.mkv"), RecordingFile("text.mp4")});
    c.WaitForReading();
    EXPECT_EQ(c.table.Files(), QStringList{QStringLiteral("clip.mp4")});
    // the set stays, and so does its plan
    ASSERT_EQ(c.table.Columns(), PlanColumns);
    EXPECT_EQ(c.table.Text(0, Column::PlannedVideoColumn), planned);
    EXPECT_TRUE(c.cmdExport->isEnabled());
    EXPECT_EQ(set.w->nvaMem->text(), size);
    ASSERT_EQ(set.w.dialogs.errors.size(), 1u);
    EXPECT_THAT(set.w.dialogs.errors[0].text.toStdString(),
                ::testing::AllOf(::testing::HasSubstr("text.mp4 から録画の値を読めません："),
                                 ::testing::Not(::testing::HasSubstr("clip.mkv"))));
}

namespace {

// Recordings of a satellite broadcast, as a reader gives them: rates above what a plan gives them on a BD, so that
// none is held at its own.
Recording Broadcast(int width, int height, double minutes)
{
    Recording r;
    r.seconds = minutes * 60;
    r.width = width;
    r.height = height;
    r.frameRate = 29.97;
    r.videoKbps = 24000;
    r.audioKbps = 256;
    r.audioStreams = 1;
    r.sizeMBytes = (24000 + 256) * 0.125 * *r.seconds / 1000;
    r.format = QStringLiteral("MPEG-TS");
    return r;
}

// The dialog of a window with a set of recordings of the given sizes, as from files at these paths.
struct FabricatedSet {
    ShownWindow w;
    RecordingSetDialog *dialog;

    FabricatedSet(const QStringList &paths, const QList<Recording> &recordings)
    {
        w->OpenRecordingSet();
        dialog = w->findChild<RecordingSetDialog *>();
        dialog->SetRecordings(paths, recordings);
    }
};

struct FitCase {
    std::string name;
    const char *target;
    const char *format;
    double capacityField = 0; // MBytes
};

class FittingASet : public ::testing::TestWithParam<FitCase> {};

} // namespace

// Each recording's predicted size comes from its planned rates, they add up to the total, and the total fits.
TEST_P(FittingASet, PlansRatesWhosePredictedSizesAddUpAndFit)
{
    const FitCase &fit = GetParam();
    FabricatedSet set({QStringLiteral("/rec/film.ts"), QStringLiteral("/rec/news.ts"), QStringLiteral("/rec/drama.ts")},
                      {Broadcast(1920, 1080, 120), Broadcast(1440, 1080, 30), Broadcast(720, 480, 54)});
    const Controls c(set.dialog);
    set.w->nvaMem->SetValue(fit.capacityField);
    ChooseTarget(c.cboMedium, QString::fromUtf8(fit.target));
    ChooseFormat(c.cboFormat, QString::fromUtf8(fit.format));
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();

    ASSERT_EQ(c.table.Columns(), PlanColumns);
    const double minutes[] = {120, 30, 54};
    double sum = 0;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const double video = c.table.Number(row, Column::PlannedVideoColumn);
        const double audio = c.table.Number(row, Column::PlannedAudioColumn);
        const double size = c.table.Number(row, Column::PredictedSizeColumn);
        EXPECT_GT(video, 100);
        EXPECT_EQ(audio, 256);
        // the streams and what a container adds to them
        const double streams = (video + audio) * 0.125 * minutes[row] * 60 / 1000;
        EXPECT_GT(size, streams * 0.99);
        EXPECT_LT(size, streams * 1.1);
        sum += size;
    }
    // the same bits per pixel for each: the larger picture gets the higher rate
    EXPECT_GT(c.table.Number(0, Column::PlannedVideoColumn), c.table.Number(1, Column::PlannedVideoColumn));
    EXPECT_GT(c.table.Number(1, Column::PlannedVideoColumn), c.table.Number(2, Column::PlannedVideoColumn));
    const auto [total, capacity, free] = SummaryFigures(c.lblSummary);
    EXPECT_NEAR(sum, total, 3 * 0.05 + 0.05);
    EXPECT_LE(total, capacity);
    EXPECT_NEAR(free, capacity - total, 0.1);
    EXPECT_GT(total, capacity * 0.9);
    EXPECT_TRUE(c.cmdExport->isEnabled());

    // a change of the set makes the plan stale
    c.cboSame->setCurrentIndex(1);
    EXPECT_EQ(c.table.Columns(), SetColumns);
    EXPECT_FALSE(c.cmdExport->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(RecordingSetDialog, FittingASet,
                         ::testing::Values(FitCase{"DvdAsMatroskaFiles", "DVD 4.7 GB", "Matroska (MKV) ファイル"},
                                           FitCase{"BdAsTransportStreams", "BD 25 GB", "MPEG-TS ファイル"},
                                           FitCase{"TheCapacityFieldAsMp4", "記憶容量欄の値", "MP4 ファイル", 6000}),
                         CaseName());

namespace {

QStringList Entries(const QComboBox *choice)
{
    QStringList entries;
    for (int i = 0; i < choice->count(); ++i)
        entries << choice->itemText(i);
    return entries;
}

} // namespace

// Files in any container that takes H.264, and on a disc with a video format that format; a choice that is no
// longer offered falls back to Matroska.
TEST(RecordingSetDialog, OffersTheFormatsOfTheTarget)
{
    FabricatedSet set({QStringLiteral("/rec/film.ts")}, {Broadcast(1920, 1080, 120)});
    const Controls c(set.dialog);
    const QStringList files = {QStringLiteral("MPEG-TS ファイル"), QStringLiteral("Blu-ray (M2TS) ファイル"),
                               QStringLiteral("MP4 ファイル"), QStringLiteral("Matroska (MKV) ファイル")};
    EXPECT_EQ(c.cboMedium->currentText(), QStringLiteral("DVD 4.7 GB"));
    EXPECT_EQ(Entries(c.cboFormat), files + QStringList{QStringLiteral("DVD-Video ディスク")});
    EXPECT_EQ(c.cboFormat->currentText(), QStringLiteral("Matroska (MKV) ファイル"));
    ChooseFormat(c.cboFormat, QStringLiteral("MP4 ファイル"));
    ChooseTarget(c.cboMedium, QStringLiteral("BD 25 GB"));
    EXPECT_EQ(Entries(c.cboFormat), files + QStringList{QStringLiteral("Blu-ray ディスク")});
    EXPECT_EQ(c.cboFormat->currentText(), QStringLiteral("MP4 ファイル"));
    ChooseFormat(c.cboFormat, QStringLiteral("Blu-ray ディスク"));
    ChooseTarget(c.cboMedium, QStringLiteral("CD-R"));
    EXPECT_EQ(Entries(c.cboFormat), files);
    EXPECT_EQ(c.cboFormat->currentText(), QStringLiteral("Matroska (MKV) ファイル"));
}

// The same quality needs each picture: where one is unknown the plan gives all the same rate.
TEST(RecordingSetDialog, TheSameQualityIsOfferedOnlyWhereEveryPictureIsKnown)
{
    Recording unknownPicture = Broadcast(1920, 1080, 60);
    unknownPicture.width.reset();
    FabricatedSet set({QStringLiteral("/rec/film.ts"), QStringLiteral("/rec/old.ts")},
                      {Broadcast(1920, 1080, 60), unknownPicture});
    const Controls c(set.dialog);
    EXPECT_FALSE(c.cboSame->isEnabled());
    EXPECT_EQ(c.cboSame->currentText(), QStringLiteral("ビデオビットレート"));
    EXPECT_EQ(c.table.Text(1, Column::PictureColumn), QStringLiteral("—"));
    EXPECT_EQ(c.table.Text(1, Column::BitsPerPixelColumn), QStringLiteral("—"));
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();
    EXPECT_EQ(c.table.Text(0, Column::PlannedVideoColumn), c.table.Text(1, Column::PlannedVideoColumn));

    // a single recording has nothing to be the same as
    FabricatedSet one({QStringLiteral("/rec/film.ts")}, {Broadcast(1920, 1080, 60)});
    EXPECT_FALSE(Controls(one.dialog).cboSame->isEnabled());
    FabricatedSet two({QStringLiteral("/rec/film.ts"), QStringLiteral("/rec/news.ts")},
                      {Broadcast(1920, 1080, 60), Broadcast(1440, 1080, 30)});
    EXPECT_TRUE(Controls(two.dialog).cboSame->isEnabled());
}

// The TV system is a DVD-Video's choice alone; the plan says which it took, the recordings' where it is theirs.
TEST(RecordingSetDialog, ChoosesTheTvSystemOfADvdVideo)
{
    Recording pal = Broadcast(1920, 1080, 30);
    pal.frameRate = 25;
    FabricatedSet set({QStringLiteral("/rec/film.ts")}, {pal});
    const Controls c(set.dialog);
    auto *tv = Child<QComboBox>(set.dialog, u"cboTv"_s);
    ChooseTarget(c.cboMedium, QStringLiteral("DVD 4.7 GB"));
    ChooseFormat(c.cboFormat, QStringLiteral("Matroska (MKV) ファイル"));
    EXPECT_FALSE(tv->isEnabled());
    ChooseFormat(c.cboFormat, QStringLiteral("DVD-Video ディスク"));
    ASSERT_TRUE(tv->isEnabled());
    EXPECT_EQ(tv->currentText(), QStringLiteral("録画に合わせる"));
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();
    EXPECT_THAT(c.lblSummary->text().toStdString(), ::testing::HasSubstr("／ DVD 4.7 GB（DVD-Video ディスク、PAL）："));

    tv->setCurrentIndex(tv->findText(QStringLiteral("NTSC")));
    EXPECT_EQ(c.lblSummary->text(), QStringLiteral("1 件の録画、全部で 0:30:00、5,457.6 MB"))
        << "the plan is of the other system";
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    EXPECT_THAT(c.lblSummary->text().toStdString(),
                ::testing::HasSubstr("／ DVD 4.7 GB（DVD-Video ディスク、NTSC）："));
}

// On a DVD-Video every recording has the disc's picture, so the same quality is the same video rate: the film's
// 1536 kbit/s of audio leave its video less than that, so it is held at the limit of video and audio together, and
// the rest of the disc goes to the drama.
TEST(RecordingSetDialog, NamesTheRecordingsALimitHeldBack)
{
    Recording film = Broadcast(1920, 1080, 30);
    film.audioKbps = 1536;
    FabricatedSet set({QStringLiteral("/rec/film.ts"), QStringLiteral("/rec/drama.ts")},
                      {film, Broadcast(720, 480, 50)});
    const Controls c(set.dialog);
    ChooseTarget(c.cboMedium, QStringLiteral("DVD 4.7 GB"));
    ChooseFormat(c.cboFormat, QStringLiteral("DVD-Video ディスク"));
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();
    EXPECT_EQ(c.table.Text(0, Column::HeldColumn), QStringLiteral("合計の上限"));
    EXPECT_EQ(c.table.Text(1, Column::HeldColumn), QString());
    EXPECT_LT(c.table.Number(0, Column::PlannedVideoColumn), c.table.Number(1, Column::PlannedVideoColumn));
    EXPECT_LE(c.table.Number(1, Column::PlannedVideoColumn), 9800);
    EXPECT_THAT(c.lblSummary->text().toStdString(),
                ::testing::AllOf(::testing::HasSubstr("／ DVD 4.7 GB（DVD-Video ディスク、NTSC）："),
                                 ::testing::HasSubstr("\n上限・下限に掛かった録画：film.ts（合計の上限）"),
                                 ::testing::Not(::testing::HasSubstr("drama.ts"))));
}

// Room for far more than the recordings hold: none is planned above its own video rate, and the rest stays free.
TEST(RecordingSetDialog, NamesTheRecordingsHeldAtTheirOwnRate)
{
    OpenedSet set({QStringLiteral("two-audio.ts"), QStringLiteral("clip.mp4")});
    const Controls c(set.dialog);
    ChooseTarget(c.cboMedium, QStringLiteral("記憶容量欄の値"));
    set.w->nvaMem->SetValue(100);
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(c.table.Text(row, Column::PlannedVideoColumn), c.table.Text(row, Column::VideoColumn));
        EXPECT_EQ(c.table.Text(row, Column::HeldColumn), QStringLiteral("元のレート"));
    }
    EXPECT_GT(SummaryFigures(c.lblSummary)[2], 98);
    EXPECT_THAT(c.lblSummary->text().toStdString(),
                ::testing::HasSubstr("\n上限・下限に掛かった録画：two-audio.ts（元のレート）、clip.mp4（元のレート）"));
}

// On a DVD-Video a recording without video gets a still picture, named as that, not as held at its own rate.
TEST(RecordingSetDialog, NamesTheStillPictureOfARecordingWithoutVideo)
{
    OpenedSet set({QStringLiteral("clip.mkv"), QStringLiteral("audio-only.ts")});
    const Controls c(set.dialog);
    ChooseTarget(c.cboMedium, QStringLiteral("DVD 4.7 GB"));
    ChooseFormat(c.cboFormat, QStringLiteral("DVD-Video ディスク"));
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();
    EXPECT_EQ(c.table.Text(1, Column::HeldColumn), QStringLiteral("静止画"));
    EXPECT_THAT(c.lblSummary->text().toStdString(), ::testing::HasSubstr("audio-only.ts（静止画）"));
}

TEST(RecordingSetDialog, ExportsThePlansEncodeScript)
{
    OpenedSet set({QStringLiteral("two-audio.ts"), QStringLiteral("clip.mp4"), QStringLiteral("clip.mkv")});
    const Controls c(set.dialog);
    ChooseTarget(c.cboMedium, QStringLiteral("記憶容量欄の値"));
    set.w->nvaMem->SetValue(2);
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();

    const TempFolder folder;
    const QString path = folder.Path(QStringLiteral("encode.sh"));
    AnswerFileDialog(path);
    QTest::mouseClick(c.cmdExport, Qt::LeftButton);
    EXPECT_TRUE(set.w.dialogs.errors.empty());
    const QString script = QString::fromUtf8(ReadBytes(path));
    EXPECT_TRUE(script.startsWith(QStringLiteral("#!/bin/sh")));
    for (const char *file : {"two-audio.ts", "clip.mp4", "clip.mkv"})
        EXPECT_THAT(script.toStdString(), ::testing::HasSubstr(file));
    EXPECT_TRUE(QFileInfo(path).isExecutable());
    EXPECT_THAT(c.lblSummary->text().toStdString(),
                ::testing::EndsWith("書き出しました：" + QDir::toNativeSeparators(path).toStdString()));

    // a cancelled save writes nothing
    QFile::remove(path);
    AnswerFileDialog(QString());
    QTest::mouseClick(c.cmdExport, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(path));
}

// Three recordings' audio alone take more than 0.1 MB.
TEST(RecordingSetDialog, ASetThatCannotFitShowsTheErrorBoxAndNoPlan)
{
    OpenedSet set({QStringLiteral("two-audio.ts"), QStringLiteral("clip.mp4"), QStringLiteral("clip.mkv")});
    const Controls c(set.dialog);
    ChooseTarget(c.cboMedium, QStringLiteral("記憶容量欄の値"));
    set.w->nvaMem->SetValue(0.1L);
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_EQ(set.w.dialogs.errors.size(), 1u);
    EXPECT_FALSE(set.w.dialogs.errors[0].text.isEmpty());
    EXPECT_EQ(c.table.Columns(), SetColumns);
    EXPECT_FALSE(c.cmdExport->isEnabled());
    EXPECT_EQ(c.lblSummary->text(), QStringLiteral("3 件の録画、全部で 0:00:12、1.4 MB"));
}

// Onto the fewest discs of the capacity field's 0.25 MB at the least quality: a disc each, the disc column before the
// plan's, each disc's total in the summary; a change of the number drops the plan; a folder takes no number.
TEST(RecordingSetDialog, PutsTheSetOntoDiscsAndShowsEachDisc)
{
    OpenedSet set({QStringLiteral("two-audio.ts"), QStringLiteral("clip.mp4"), QStringLiteral("clip.mkv")});
    const Controls c(set.dialog);
    auto *discs = Child<QSpinBox>(set.dialog, u"spnDiscs"_s);
    auto *least = Child<QDoubleSpinBox>(set.dialog, u"spnLeastBpp"_s);
    ChooseTarget(c.cboMedium, QStringLiteral("記憶容量欄の値"));
    set.w->nvaMem->SetValue(0.25L);
    EXPECT_TRUE(discs->isEnabled());
    EXPECT_FALSE(least->isEnabled()) << "one disc is the plan as it has always been";
    discs->setValue(0);
    EXPECT_TRUE(least->isEnabled());
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();

    ASSERT_EQ(c.table.Columns(), PlanColumns + 1);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(c.table.Text(row, Column::PlannedVideoColumn), QString::number(row + 1));
    EXPECT_EQ(c.table.model->headerData(Column::PlannedVideoColumn, Qt::Horizontal).toString(), u"ディスク"_s);
    const QStringList summary = c.lblSummary->text().split(u'\n');
    ASSERT_EQ(summary.size(), 5) << c.lblSummary->text().toStdString();
    EXPECT_EQ(summary[1], u"ディスク 3 枚、最低の画質 0.08 ビット/画素"_s);
    for (int d = 1; d <= 3; ++d)
        EXPECT_THAT(
            summary[1 + d].toStdString(),
            ::testing::MatchesRegex(
                QStringLiteral("ディスク %1：1 件、予測 0\\.2 MB ／ 0\\.3 MB、空き 0\\.0 MB").arg(d).toStdString()));

    // typed as a number, written as the language counts discs; Enter fits, the dialog's default
    discs->selectAll();
    QTest::keyClicks(discs, u"2"_s);
    QTest::keyClick(discs, Qt::Key_Enter);
    EXPECT_EQ(discs->value(), 2);
    EXPECT_EQ(discs->text(), u"2 枚"_s);
    ASSERT_EQ(set.w.dialogs.errors.size(), 1u);
    EXPECT_EQ(set.w.dialogs.errors[0].text,
              u"画質 0.08 ビット/画素 を保つには、ディスクが 3 枚要ります（2 枚には入りません）."_s);
    EXPECT_EQ(c.table.Columns(), SetColumns);

    ChooseTarget(c.cboMedium, QStringLiteral("DVD 4.7 GB"));
    least->setValue(0.3);
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    EXPECT_EQ(c.table.Columns(), PlanColumns + 1);
    EXPECT_TRUE(c.lblSummary->text().contains(u"ディスク 2 枚、最低の画質 0.30 ビット/画素"_s))
        << c.lblSummary->text().toStdString();
}

// A recording whose audio rate could not be read cannot be planned: the box names it, and no plan is shown.
TEST(RecordingSetDialog, ARecordingThatCannotBePlannedIsNamed)
{
    Recording unknownAudio = Broadcast(720, 480, 30);
    unknownAudio.audioKbps.reset();
    FabricatedSet set({QStringLiteral("/rec/film.ts"), QStringLiteral("/rec/old.ts")},
                      {Broadcast(1920, 1080, 60), unknownAudio});
    const Controls c(set.dialog);
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_EQ(set.w.dialogs.errors.size(), 1u);
    EXPECT_THAT(set.w.dialogs.errors[0].text.toStdString(),
                ::testing::StartsWith("/rec/old.ts の音声ビットレートが分からないので計画できません"));
    EXPECT_EQ(c.table.Columns(), SetColumns);
    EXPECT_FALSE(c.cmdExport->isEnabled());
}

// The folder's free space is the target; cancelling the folder's dialog keeps the target before.
TEST(RecordingSetDialog, FitsIntoAFoldersFreeSpace)
{
    OpenedSet set({QStringLiteral("clip.mp4"), QStringLiteral("clip.mkv")});
    const Controls c(set.dialog);
    const QString before = c.cboMedium->currentText();
    AnswerFileDialog(QString(), true);
    ChooseTarget(c.cboMedium, QStringLiteral("フォルダーの空き容量…"));
    EXPECT_EQ(c.cboMedium->currentText(), before);

    const TempFolder folder;
    AnswerFileDialog(folder.dir.path(), true);
    ChooseTarget(c.cboMedium, QStringLiteral("フォルダーの空き容量…"));
    EXPECT_THAT(c.cboMedium->currentText().toStdString(),
                ::testing::StartsWith(QDir::toNativeSeparators(folder.dir.path()).toStdString() + " の空き容量（"));
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();
    const double capacity = SummaryFigures(c.lblSummary)[1];
    // other programs write meanwhile
    EXPECT_NEAR(capacity, static_cast<double>(QStorageInfo(folder.dir.path()).bytesAvailable()) / 1e6, 200);
}

namespace {

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Where the folder dialog started and whether a new folder could be made in it.
struct FolderAsked {
    QString startedIn;
    bool mayMakeFolder = false;
};

// Answers the next folder dialog with `folder`, noting what it offered.
void AnswerFolderDialog(const QString &folder, FolderAsked *asked = nullptr)
{
    QTimer::singleShot(0, [folder, asked] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (asked) {
            asked->startedIn = dialog->directory().absolutePath();
            const auto *newFolder = dialog->findChild<QToolButton *>(u"newFolderButton"_s);
            asked->mayMakeFolder = !dialog->testOption(QFileDialog::ReadOnly) && newFolder && newFolder->isVisible() &&
                                   newFolder->isEnabled();
        }
        dialog->setDirectory(folder);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, protected there
    });
}

// Answers the next question box with `button`, noting its text.
void AnswerQuestion(QMessageBox::StandardButton button, QString *text)
{
    QTimer::singleShot(0, [button, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->button(button)->click();
    });
}

// Copies of test recordings in a folder of their own, opened in the window and planned onto a DVD-Video (each held at
// its own rate, and encoded: a video disc takes no copy), the folder the encodes go into, and the fake ffmpeg first on
// PATH.
struct EncodingSet {
    FakeFfmpeg ffmpeg;
    TempFolder folder;
    ShownWindow w;
    RecordingSetDialog *dialog = nullptr;
    QStringList paths;

    explicit EncodingSet(const QStringList &names)
    {
        EXPECT_TRUE(QDir(folder.dir.path()).mkdir(u"sources"_s));
        EXPECT_TRUE(QDir(folder.dir.path()).mkdir(u"out"_s));
        for (const QString &name : names) {
            paths << folder.Path(u"sources/"_s + name);
            EXPECT_TRUE(QFile::copy(RecordingFile(name.toLatin1().constData()), paths.last()));
        }
        w.Load(paths);
        w->OpenRecordingSet();
        dialog = w->findChild<RecordingSetDialog *>();
        ChooseFormat(Controls(dialog).cboFormat, u"DVD-Video ディスク"_s);
        QTest::mouseClick(Controls(dialog).cmdFit, Qt::LeftButton);
        EXPECT_TRUE(w.dialogs.errors.empty());
    }

    QString Sources() const { return folder.Path(u"sources"_s); }
    QString Out() const { return folder.Path(u"out"_s); }
    QPushButton *Button(const QString &name) const { return Child<QPushButton>(dialog, name); }
    QProgressBar *Bar() const { return Child<QProgressBar>(dialog, u"prgEncode"_s); }
    QLabel *Progress() const { return Child<QLabel>(dialog, u"lblProgress"_s); }

    // Into the folder through エンコード…; returns at once, the encode running.
    void Encode(FolderAsked *asked = nullptr) const
    {
        AnswerFolderDialog(Out(), asked);
        QTest::mouseClick(Button(u"cmdEncode"_s), Qt::LeftButton);
    }
    bool WaitForEnd() const
    {
        QSignalSpy ended(dialog, &RecordingSetDialog::encodeEnded);
        return !ended.isEmpty() || ended.wait(30000);
    }
};

struct Running {
    std::string name;
    QStringList recordings;
};

} // namespace

// What each output came to, beside the plan, and against the room; the progress on the way.
TEST(RecordingSetEncode, RunsThePlansEncodesIntoAFolderAndShowsWhatTheyCameTo)
{
    EncodingSet set({u"clip.mkv"_s, u"two-audio.ts"_s, u"audio-only.ts"_s});
    const Controls c(set.dialog);
    ASSERT_EQ(c.table.Columns(), PlanColumns);
    ASSERT_TRUE(set.Button(u"cmdEncode"_s)->isEnabled());
    // each output's real columns come as it is finished, not with the last
    std::optional<bool> realWhileEncoding;
    QObject::connect(c.table.model, &QAbstractItemModel::columnsInserted, set.dialog,
                     [&](const QModelIndex &, int first) {
                         if (first == Column::RealVideoColumn)
                             realWhileEncoding = set.Bar()->isVisible();
                     });
    FolderAsked asked;
    set.Encode(&asked);
    EXPECT_EQ(asked.startedIn, set.Sources()) << "beside the first recording";
    EXPECT_TRUE(asked.mayMakeFolder);

    // the first run has begun
    EXPECT_TRUE(set.Bar()->isVisible());
    EXPECT_EQ(set.Bar()->value(), 0);
    EXPECT_THAT(set.Bar()->accessibleDescription().toStdString(),
                ::testing::MatchesRegex("1/3 (clip\\.mkv|two-audio\\.ts|audio-only\\.ts) (1 パス目|音声のみ) 0 %"));
    EXPECT_THAT(set.Progress()->text().toStdString(),
                ::testing::MatchesRegex("1/3 件目 [a-z.-]+（(1 パス目|音声のみ)）0 %、0\\.0 MB ／ 4,697\\.8 MB、"
                                        "残り時間を見積もっています"));
    EXPECT_FALSE(set.Button(u"cmdEncode"_s)->isEnabled());
    ASSERT_TRUE(set.WaitForEnd());
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();

    EXPECT_EQ(FilesIn(set.Out()), (QStringList{u".quorvane-encode"_s, u"AUDIO_TS"_s, u"VIDEO_TS"_s, u"audio-only.mpg"_s,
                                               u"clip.mpg"_s, u"two-audio.mpg"_s}));
    ASSERT_EQ(c.table.Columns(), Column::ColumnCount);
    EXPECT_EQ(realWhileEncoding, true);
    const QString outputs[] = {u"clip.mpg"_s, u"two-audio.mpg"_s, u"audio-only.mpg"_s};
    qint64 total = 0;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const qint64 bytes = QFileInfo(QDir(set.Out()).filePath(outputs[row])).size();
        total += bytes;
        EXPECT_EQ(c.table.Text(row, Column::RealSizeColumn), MBytesText(static_cast<double>(bytes)));
        // the fake's output is its recording with some zeros after it; on a DVD-Video the recording without video
        // has a still picture
        EXPECT_GT(c.table.Number(row, Column::RealVideoColumn), 0);
    }
    // as wide as its header or its widest cell; the last one takes the room left
    const QHeaderView *header = c.table.view->horizontalHeader();
    const QAbstractItemView *view = c.table.view;
    EXPECT_EQ(header->sectionSize(Column::RealVideoColumn), std::max(header->sectionSizeHint(Column::RealVideoColumn),
                                                                     view->sizeHintForColumn(Column::RealVideoColumn)));
    EXPECT_THAT(c.lblSummary->text().toStdString(),
                ::testing::StartsWith(
                    QString(u"実測の合計 "_s + MBytesText(static_cast<double>(total)) +
                            u" MB ／ DVD 4.7 GB（DVD-Video ディスク、PAL）：4,697.8 MB（0.0 % を使用）、空き "_s)
                        .toStdString()));
    EXPECT_THAT(c.lblSummary->text().toStdString(),
                ::testing::EndsWith("\n書き出し先：" + QDir::toNativeSeparators(set.Out()).toStdString() +
                                    "\nDVD-Video：" + QDir(set.Out()).filePath(u"VIDEO_TS"_s).toStdString()));
    EXPECT_FALSE(set.Bar()->isVisible());
    EXPECT_TRUE(set.Button(u"cmdEncode"_s)->isEnabled());
    EXPECT_TRUE(c.cmdAdd->isEnabled());
    EXPECT_TRUE(c.cmdFit->isEnabled());
}

// The set, its plan, the target and the format stay while it runs; the window's calculator works meanwhile.
TEST(RecordingSetEncode, NothingIsAddedWhileItRunsAndAddingWorksAgainAfter)
{
    EncodingSet set({u"clip.mkv"_s, u"clip.mp4"_s});
    set.ffmpeg.Hold();
    const Controls c(set.dialog);
    set.Encode();
    ASSERT_TRUE(set.ffmpeg.HoldsNow());
    // the second pass's report of half its recording before the fake holds
    EXPECT_TRUE(QTest::qWaitFor([&] { return set.Progress()->text().contains(u"2 パス目）50 %"_s); }, 10000))
        << set.Progress()->text().toStdString();
    EXPECT_THAT(set.Bar()->accessibleDescription().toStdString(),
                ::testing::MatchesRegex("1/2 clip\\.(mkv|mp4) 2 パス目 50 %"));
    // of two recordings' two passes of four seconds each, the first pass and half the second, and where the other's
    // first pass ran beside them, that too
    EXPECT_TRUE(set.Bar()->value() == 37 || set.Bar()->value() == 62) << set.Bar()->value();

    const QString waits = u"エンコードが終わるか中止されるまで、録画を加えられません"_s;
    EXPECT_FALSE(c.cmdAdd->isEnabled());
    EXPECT_EQ(c.cmdAdd->toolTip(), waits);
    c.table.SelectRows({0});
    for (QWidget *control : std::initializer_list<QWidget *>{c.cmdRemove, c.cmdFit, c.cboMedium, c.cboFormat, c.cboSame,
                                                             set.Button(u"cmdEncode"_s)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_FALSE(control->isEnabled());
    }
    EXPECT_EQ(c.cmdFit->toolTip(), u"エンコードが終わるか中止されるまで使えません"_s);
    EXPECT_TRUE(c.cmdExport->isEnabled());

    // the list's drops and the window's ask to wait, and change nothing
    Drop(set.dialog, {QUrl::fromLocalFile(RecordingFile("two-audio.ts"))});
    set.dialog->AddFiles({RecordingFile("two-audio.ts")});
    Drop(set.w.window.get(), {QUrl::fromLocalFile(RecordingFile("two-audio.ts"))});
    EXPECT_THAT(
        set.w.dialogs.messages,
        ::testing::ElementsAre(waits, waits, u"録画の一覧のエンコードが終わるか中止されるまで、録画を開けません"_s));
    EXPECT_EQ(c.table.Files(), (QStringList{u"clip.mkv"_s, u"clip.mp4"_s}));
    EXPECT_EQ(c.table.Columns(), PlanColumns);

    // the calculator is the window's own
    const long double expected =
        Calculate(Quantity::Capacity, 0, 3000, 192, set.w->dtpRecTime->Time(), set.w->CurrentPackaging());
    set.w->nvaRateV->SetValue(3000);
    set.w->nvaRateA->SetValue(192);
    set.w.ClickCalculate();
    EXPECT_NEAR(static_cast<double>(set.w->nvaMem->Value()), static_cast<double>(expected), 0.05);

    QTest::mouseClick(set.Button(u"cmdCancelEncode"_s), Qt::LeftButton);
    ASSERT_TRUE(set.WaitForEnd());
    EXPECT_TRUE(c.cmdAdd->isEnabled());
    EXPECT_EQ(c.cmdAdd->toolTip(), QString());
    EXPECT_EQ(c.cmdFit->toolTip(), QString());
    set.dialog->AddFiles({RecordingFile("two-audio.ts")});
    c.WaitForReading();
    EXPECT_EQ(c.table.Files(), (QStringList{u"clip.mkv"_s, u"clip.mp4"_s, u"two-audio.ts"_s}));
    EXPECT_EQ(set.w.dialogs.messages.size(), 3u);
    EXPECT_TRUE(set.w.dialogs.errors.empty());
}

// Cancel ends ffmpeg and leaves nothing of the run in the folder, not even its work folder.
// Onto two discs: each disc's outputs in a folder of its own, one disc after the other, every row's real size shown.
TEST(RecordingSetEncode, EncodesEachDiscIntoAFolderOfItsOwn)
{
    EncodingSet set({u"clip.mkv"_s, u"two-audio.ts"_s, u"audio-only.ts"_s});
    const Controls c(set.dialog);
    Child<QSpinBox>(set.dialog, u"spnDiscs"_s)->setValue(2);
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();
    set.Encode();
    EXPECT_THAT(set.Progress()->text().toStdString(), ::testing::StartsWith("ディスク 1/2："));
    ASSERT_TRUE(set.WaitForEnd());
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();

    EXPECT_EQ(FilesIn(set.Out()), (QStringList{u"disc 1"_s, u"disc 2"_s}));
    QStringList outputs;
    for (const QString &disc : {u"disc 1"_s, u"disc 2"_s}) {
        for (const QString &file : FilesIn(QDir(set.Out()).filePath(disc))) {
            if (!file.startsWith(u'.'))
                outputs << disc + u'/' + file;
        }
    }
    // each disc a DVD-Video of its own recordings
    EXPECT_EQ(outputs,
              (QStringList{u"disc 1/AUDIO_TS"_s, u"disc 1/VIDEO_TS"_s, u"disc 1/clip.mpg"_s, u"disc 2/AUDIO_TS"_s,
                           u"disc 2/VIDEO_TS"_s, u"disc 2/audio-only.mpg"_s, u"disc 2/two-audio.mpg"_s}));
    ASSERT_EQ(c.table.Columns(), Column::ColumnCount + 1);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(c.table.Text(row, Column::RealSizeColumn + 1).isEmpty()) << row;
    EXPECT_THAT(c.lblSummary->text().toStdString(), ::testing::StartsWith("実測の合計 "));
}

TEST(RecordingSetEncode, CancelStopsItAndLeavesNoOutput)
{
    EncodingSet set({u"clip.mkv"_s, u"two-audio.ts"_s});
    set.ffmpeg.Hold();
    const Controls c(set.dialog);
    set.Encode();
    ASSERT_TRUE(set.ffmpeg.HoldsNow());
    EXPECT_FALSE(FilesIn(set.Out()).isEmpty()) << "the part being written";
    auto *cancel = set.Button(u"cmdCancelEncode"_s);
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_EQ(cancel->text(), u"中止"_s);
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(set.WaitForEnd());
    EXPECT_EQ(FilesIn(set.Out()), QStringList());
    EXPECT_EQ(c.lblSummary->text(), u"エンコードを中止しました"_s);
    EXPECT_EQ(c.table.Columns(), PlanColumns) << "no real column without an output";
    EXPECT_FALSE(set.Bar()->isVisible());
    EXPECT_TRUE(set.w.dialogs.errors.empty());
}

struct ClosingCase {
    std::string name;
    std::function<QWidget *(const EncodingSet &)> closed;
};

class ClosingWhileItEncodes : public ::testing::TestWithParam<ClosingCase> {};

// No keeps the encode and the window; yes cancels the encode, and the window closes once it has ended.
TEST_P(ClosingWhileItEncodes, AsksWhetherToStopTheEncode)
{
    EncodingSet set({u"clip.mkv"_s});
    set.ffmpeg.Hold();
    set.Encode();
    ASSERT_TRUE(set.ffmpeg.HoldsNow());
    QWidget *window = GetParam().closed(set);

    QString asked;
    AnswerQuestion(QMessageBox::No, &asked);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(asked, u"エンコード中です。エンコードを中止して閉じますか？"_s);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(set.dialog->IsEncoding());
    QTest::qWait(100);
    EXPECT_TRUE(set.Bar()->isVisible());

    asked.clear();
    AnswerQuestion(QMessageBox::Yes, &asked);
    window->close();
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }, 30000));
    EXPECT_FALSE(set.dialog->IsEncoding());
    EXPECT_EQ(FilesIn(set.Out()), QStringList());
    EXPECT_TRUE(set.w.dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    RecordingSetEncode, ClosingWhileItEncodes,
    ::testing::Values(ClosingCase{"TheList", [](const EncodingSet &set) -> QWidget * { return set.dialog; }},
                      ClosingCase{"TheWindow", [](const EncodingSet &set) -> QWidget * { return set.w.window.get(); }}),
    CaseName());

struct RefusalCase {
    std::string name;
    std::function<void(EncodingSet &)> setUp;
    const char *says;
    QStringList left; // in the folder afterwards
};

class RefusedEncode : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedEncode, ShowsTheBoxAndMakesNothing)
{
    EncodingSet set({u"clip.mkv"_s, u"two-audio.ts"_s});
    GetParam().setUp(set);
    const Controls c(set.dialog);
    set.Encode();
    ASSERT_TRUE(set.WaitForEnd());
    ASSERT_EQ(set.w.dialogs.errors.size(), 1u);
    EXPECT_THAT(set.w.dialogs.errors[0].text.toStdString(), ::testing::HasSubstr(GetParam().says));
    EXPECT_THAT(
        c.lblSummary->text().toStdString(),
        ::testing::AllOf(::testing::StartsWith("エンコードできませんでした："), ::testing::HasSubstr(GetParam().says)));
    EXPECT_EQ(FilesIn(set.Out()), GetParam().left);
    EXPECT_EQ(c.table.Columns(), PlanColumns);
    EXPECT_TRUE(set.Button(u"cmdEncode"_s)->isEnabled());
    EXPECT_TRUE(c.cmdAdd->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    RecordingSetEncode, RefusedEncode,
    ::testing::Values(
        RefusalCase{"WithoutFfmpeg",
                    [](EncodingSet &set) { set.ffmpeg.Set("PATH", QString()); },
                    "ffmpeg が見つかりません",
                    {}},
        RefusalCase{"AtAFifoUnderAnOutputsName",
                    [](EncodingSet &set) { MakeOddFile(OddFile::Fifo, QDir(set.Out()).filePath(u"two-audio.mpg"_s)); },
                    "two-audio.mpg は通常のファイルではありません。出力をそこには書きません",
                    {u"two-audio.mpg"_s}},
        RefusalCase{"AtALinkToARecordingUnderAnOutputsName",
                    [](EncodingSet &set) {
                        ASSERT_TRUE(QFile::link(set.paths[0], QDir(set.Out()).filePath(u"two-audio.mpg"_s)));
                    },
                    "two-audio.mpg は録画のひとつです。出力をそこには書きません",
                    {u"two-audio.mpg"_s}}),
    CaseName());

// ディスクイメージを作る… on a DVD of data: the outputs encoded into a hidden folder beside the image, then the image
// of them, which holds each; the folder gone once it does.
TEST(RecordingSetImage, EncodesAndMakesTheDiscsImage)
{
    if (QStandardPaths::findExecutable(u"genisoimage"_s).isEmpty() ||
        QStandardPaths::findExecutable(u"isoinfo"_s).isEmpty())
        GTEST_SKIP() << "genisoimage is not installed";
    EncodingSet set({u"clip.mkv"_s, u"audio-only.ts"_s});
    const Controls c(set.dialog);
    ASSERT_TRUE(set.Button(u"cmdImage"_s)->isEnabled()) << "a DVD-Video has its image";
    ChooseFormat(c.cboFormat, u"Matroska (MKV) ファイル"_s);
    EXPECT_FALSE(set.Button(u"cmdImage"_s)->isEnabled()) << "not before 合わせる";
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.Button(u"cmdImage"_s)->isEnabled());

    const QString image = QDir(set.Out()).filePath(u"disc.iso"_s);
    AnswerFileDialog(image);
    QTest::mouseClick(set.Button(u"cmdImage"_s), Qt::LeftButton);
    EXPECT_FALSE(set.Button(u"cmdImage"_s)->isEnabled()) << "not while it runs";
    ASSERT_TRUE(set.WaitForEnd());
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();

    EXPECT_EQ(FilesIn(set.Out()), QStringList{u"disc.iso"_s});
    QProcess isoinfo;
    isoinfo.start(u"isoinfo"_s, {u"-J"_s, u"-f"_s, u"-i"_s, image});
    ASSERT_TRUE(isoinfo.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(isoinfo.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{u"/audio-only.mkv"_s, u"/clip.mkv"_s}));
    EXPECT_THAT(
        c.lblSummary->text().toStdString(),
        ::testing::StartsWith("ディスクイメージを作りました：" + QDir::toNativeSeparators(image).toStdString()));
    EXPECT_TRUE(set.Button(u"cmdImage"_s)->isEnabled());
}

// A Blu-ray's plan names the format each recording is encoded in; the disc has no image: no Debian tool authors its
// BDMV.
TEST(RecordingSetImage, ABlurayNamesEachFormatAndHasNoImage)
{
    EncodingSet set({u"clip.mkv"_s, u"audio-only.ts"_s});
    const Controls c(set.dialog);
    ChooseTarget(c.cboMedium, u"BD 25 GB"_s);
    ChooseFormat(c.cboFormat, u"Blu-ray ディスク"_s);
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    EXPECT_THAT(c.lblSummary->text().toStdString(), ::testing::EndsWith("\nBlu-ray の形式：clip.mkv（576i25 4:3）"));
    EXPECT_TRUE(set.Button(u"cmdEncode"_s)->isEnabled());
    EXPECT_FALSE(set.Button(u"cmdImage"_s)->isEnabled());
}

namespace {

// The files an image holds, as isoinfo lists them from its Joliet tree.
QStringList FilesInImage(const QString &image)
{
    QProcess isoinfo;
    isoinfo.start(u"isoinfo"_s, {u"-J"_s, u"-f"_s, u"-i"_s, image});
    EXPECT_TRUE(isoinfo.waitForFinished());
    return QString::fromUtf8(isoinfo.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The set of EncodingSet planned onto two DVDs of Matroska files, and the images' file asked for.
struct TwoDiscImages : EncodingSet {
    explicit TwoDiscImages(const QStringList &names)
        : EncodingSet(names)
    {
        const Controls c(dialog);
        ChooseFormat(c.cboFormat, u"Matroska (MKV) ファイル"_s);
        Child<QSpinBox>(dialog, u"spnDiscs"_s)->setValue(2);
        QTest::mouseClick(c.cmdFit, Qt::LeftButton);
        EXPECT_TRUE(w.dialogs.errors.empty());
    }

    QString Image() const { return QDir(Out()).filePath(u"season.iso"_s); }
    QString DiscImage(int disc) const { return QDir(Out()).filePath(u"season disc %1.iso"_s.arg(disc)); }
    // The outputs of the disc's recordings as its image holds them, by the table's disc column.
    QStringList OutputsOf(int disc) const
    {
        const ShownTable table(dialog);
        QStringList outputs;
        for (int row = 0; row < table.Rows(); ++row) {
            if (table.Text(row, Column::PlannedVideoColumn) == QString::number(disc))
                outputs << u'/' + QFileInfo(table.Text(row, Column::FileColumn)).completeBaseName() + u".mkv"_s;
        }
        outputs.sort();
        return outputs;
    }
    void MakeImages() const
    {
        AnswerFileDialog(Image());
        QTest::mouseClick(Button(u"cmdImage"_s), Qt::LeftButton);
    }
};

bool ImageToolsThere()
{
    return !QStandardPaths::findExecutable(u"genisoimage"_s).isEmpty() &&
           !QStandardPaths::findExecutable(u"isoinfo"_s).isEmpty();
}

// The summary's line of an image made.
QString ImageMadeLine(const QString &image)
{
    return u"ディスクイメージを作りました：%1（%2 MB ／ ディスク %3 MB）"_s.arg(
        QDir::toNativeSeparators(image), MBytesText(static_cast<double>(QFileInfo(image).size())),
        MBytesText(static_cast<double>(FactsOf(Medium::Dvd).discBytes)));
}

} // namespace

// On two discs of data: one file name asked, then each disc's encodes and its image in turn, each image holding its
// own disc's outputs, the hidden folders gone; the summary names each image against its disc.
TEST(RecordingSetImage, MakesAnImageOfEachDisc)
{
    if (!ImageToolsThere())
        GTEST_SKIP() << "genisoimage is not installed";
    const TwoDiscImages set({u"clip.mkv"_s, u"two-audio.ts"_s, u"audio-only.ts"_s});
    ASSERT_EQ(set.OutputsOf(1), QStringList{u"/clip.mkv"_s});
    ASSERT_EQ(set.OutputsOf(2), (QStringList{u"/audio-only.mkv"_s, u"/two-audio.mkv"_s}));
    ASSERT_TRUE(set.Button(u"cmdImage"_s)->isEnabled()) << "a plan on several discs has their images";

    set.MakeImages();
    EXPECT_THAT(set.Progress()->text().toStdString(), ::testing::StartsWith("ディスク 1/2："));
    EXPECT_EQ(FilesIn(set.Out()), QStringList{u".season disc 1.iso.files"_s}) << "the second disc not begun";
    ASSERT_TRUE(set.WaitForEnd());
    ASSERT_TRUE(set.w.dialogs.errors.empty()) << set.w.dialogs.errors[0].text.toStdString();

    EXPECT_EQ(FilesIn(set.Out()), (QStringList{u"season disc 1.iso"_s, u"season disc 2.iso"_s}));
    for (int disc = 1; disc <= 2; ++disc)
        EXPECT_EQ(FilesInImage(set.DiscImage(disc)), set.OutputsOf(disc)) << disc;
    EXPECT_EQ(Controls(set.dialog).lblSummary->text(),
              ImageMadeLine(set.DiscImage(1)) + u'\n' + ImageMadeLine(set.DiscImage(2)));
    EXPECT_FALSE(set.Bar()->isVisible());
    EXPECT_TRUE(set.Button(u"cmdImage"_s)->isEnabled());
}

struct RefusedDiscImageCase {
    std::string name;
    QString there; // in the folder beforehand, standing in the way of the second disc's image
    bool folder;
    const char *says;
};

class RefusedDiscImage : public ::testing::TestWithParam<RefusedDiscImageCase> {};

// Every disc's image is checked before anything is encoded: the second's refused, the box says why and nothing is
// made, not even the first disc's.
TEST_P(RefusedDiscImage, ShowsTheBoxAndMakesNothing)
{
    if (!ImageToolsThere())
        GTEST_SKIP() << "genisoimage is not installed";
    const TwoDiscImages set({u"clip.mkv"_s, u"two-audio.ts"_s, u"audio-only.ts"_s});
    const QString there = QDir(set.Out()).filePath(GetParam().there);
    ASSERT_TRUE(GetParam().folder ? QDir().mkdir(there) : QFile(there).open(QIODevice::WriteOnly));
    set.MakeImages();
    ASSERT_EQ(set.w.dialogs.errors.size(), 1u);
    EXPECT_THAT(set.w.dialogs.errors[0].text.toStdString(),
                ::testing::AllOf(::testing::HasSubstr(there.toStdString()), ::testing::HasSubstr(GetParam().says)));
    EXPECT_EQ(FilesIn(set.Out()), QStringList{GetParam().there});
    EXPECT_FALSE(set.dialog->IsEncoding());
    EXPECT_FALSE(set.Bar()->isVisible());
    EXPECT_TRUE(set.Button(u"cmdImage"_s)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    RecordingSetImage, RefusedDiscImage,
    ::testing::Values(RefusedDiscImageCase{"AnImageThere", u"season disc 2.iso"_s, false, "もうあります"},
                      RefusedDiscImageCase{"AFolderNotOursUnderItsEncodesName", u".season disc 2.iso.files"_s, true,
                                           "このプログラムのエンコードのフォルダーではありません"}),
    CaseName());

// Cancel while the second disc encodes: the first disc's image stays and is named, the second's output finished waits
// in its folder for the next try.
TEST(RecordingSetImage, CancelOnTheSecondDiscKeepsTheFirstsImage)
{
    if (!ImageToolsThere())
        GTEST_SKIP() << "genisoimage is not installed";
    TwoDiscImages set({u"clip.mkv"_s, u"two-audio.ts"_s, u"audio-only.ts"_s});
    ASSERT_EQ(set.OutputsOf(2), (QStringList{u"/audio-only.mkv"_s, u"/two-audio.mkv"_s}));
    set.ffmpeg.Hold();
    // the recording of video comes after the one without, which is then finished
    set.ffmpeg.Set("FAKE_FFMPEG_HOLD", u"two-audio"_s);
    set.MakeImages();
    ASSERT_TRUE(set.ffmpeg.HoldsNow());
    EXPECT_THAT(set.Progress()->text().toStdString(), ::testing::StartsWith("ディスク 2/2："));
    const QLabel *summary = Controls(set.dialog).lblSummary;
    const QString folder = QDir(set.Out()).filePath(u".season disc 2.iso.files"_s);
    EXPECT_EQ(summary->text(), ImageMadeLine(set.DiscImage(1)) + u'\n' +
                                   u"%1 にエンコードしています"_s.arg(QDir::toNativeSeparators(folder)));
    QTest::mouseClick(set.Button(u"cmdCancelEncode"_s), Qt::LeftButton);
    ASSERT_TRUE(set.WaitForEnd());
    EXPECT_TRUE(set.w.dialogs.errors.empty());

    EXPECT_EQ(FilesIn(set.Out()), (QStringList{u".season disc 2.iso.files"_s, u"season disc 1.iso"_s}));
    EXPECT_EQ(FilesInImage(set.DiscImage(1)), set.OutputsOf(1));
    const QFileInfo waiting(QDir(folder).filePath(u"audio-only.mkv"_s));
    EXPECT_TRUE(waiting.isFile());
    EXPECT_EQ(summary->text(),
              ImageMadeLine(set.DiscImage(1)) + u"\nエンコードを中止しました\n"_s +
                  u"できあがった 1 件の出力（%1 MB）は %2 にあります"_s.arg(
                      MBytesText(static_cast<double>(waiting.size())), QDir::toNativeSeparators(folder)));
}

// A DVD-Video's image is laid out of its disc's VIDEO_TS: the fake dvdauthor's is none that genisoimage takes, so the
// first disc's image fails; the box says why, the second disc is not begun and the first's outputs wait in its folder.
TEST(RecordingSetImage, AFailedImageStopsAndSaysWhereTheOutputsWait)
{
    if (!ImageToolsThere())
        GTEST_SKIP() << "genisoimage is not installed";
    EncodingSet set({u"clip.mkv"_s, u"two-audio.ts"_s, u"audio-only.ts"_s});
    const Controls c(set.dialog);
    Child<QSpinBox>(set.dialog, u"spnDiscs"_s)->setValue(2);
    QTest::mouseClick(c.cmdFit, Qt::LeftButton);
    ASSERT_TRUE(set.Button(u"cmdImage"_s)->isEnabled()) << "a DVD-Video on several discs has their images";
    AnswerFileDialog(QDir(set.Out()).filePath(u"season.iso"_s));
    QTest::mouseClick(set.Button(u"cmdImage"_s), Qt::LeftButton);
    ASSERT_TRUE(set.WaitForEnd());

    ASSERT_EQ(set.w.dialogs.errors.size(), 1u);
    const QString error = set.w.dialogs.errors[0].text;
    EXPECT_THAT(error.toStdString(), ::testing::HasSubstr("genisoimage が失敗しました"));
    const QString folder = QDir(set.Out()).filePath(u".season disc 1.iso.files"_s);
    EXPECT_EQ(FilesIn(set.Out()), QStringList{u".season disc 1.iso.files"_s});
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(u"VIDEO_TS/VIDEO_TS.IFO"_s)).isFile());
    EXPECT_EQ(c.lblSummary->text(), error.section(u'\n', 0, 0) + u"\nエンコードした出力は "_s +
                                        QDir::toNativeSeparators(folder) + u" にあります"_s);
}
