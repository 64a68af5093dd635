// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "RecordingSetDialog.h"

#include "Calculation.h"
#include "Dialogs.h"
#include "DiscImageWriter.h"
#include "DiscSplit.h"
#include "DvdVideo.h"
#include "EncodeLoop.h"
#include "EncodeRunner.h"
#include "EncodeSchedule.h"
#include "EncodeScript.h"
#include "Exception.h"
#include "FloatText.h"
#include "PlanTarget.h"
#include "RecordingFiles.h"
#include "RecordingSet.h"
#include "RecordingSetModel.h"
#include "Units.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// What the medium choice's entries stand for besides the media, whose entries hold their Medium.
constexpr int FieldTarget = -1;     // the capacity field's value
// Must stay negative, as FieldTarget is: `target >= 0` is how the methods below tell a medium from
// these other entries. This entry joins the list once ChooseMedium has a folder to name.
constexpr int FolderTarget = -2;    // the free space of the folder chosen last
// An action rather than a target: once it is chosen, ChooseMedium moves the choice on to the
// folder's entry, or back to the previous one when no folder was given.
constexpr int AskFolderTarget = -3; // asks for a folder

// The format choice's entry for the medium's own video format; the others hold their Container.
constexpr int VideoDiscItem = -1;
// The television system choice's entry for the one most of the recordings' frame rates belong to; the others hold
// their TvSystem.
constexpr int TvOfTheRecordings = -1;

// The number of discs' choice: auto, or one disc as the plan has always been, without a least quality.
constexpr int AutoDiscs = 0;
// The one value for which SplitChosen is false, so cmdFitClick plans the whole set as a single
// piece; 0 and 2 to 99 go through the split.
constexpr int OneDisc = 1;
constexpr int MostDiscs = 99;
// The least quality's own least, which stands for the codec's default; above it, from the floor up.
constexpr double DefaultLeast = FloorBitsPerPixel / 2;

// The least quality's box, whose least stands for the codec's default: it says so also to a screen reader, which
// reads the value's own text rather than the special text shown.
class LeastQualityBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    // Compared with minimum() rather than DefaultLeast, because a QDoubleSpinBox rounds its range
    // and its value to its decimals and only the rounded numbers are sure to be equal.
    QString textFromValue(double value) const override
    {
        return value == minimum() ? specialValueText() : QDoubleSpinBox::textFromValue(value);
    }

    // The way back from textFromValue: the special text is no number, so it has to be caught
    // before the base class tries to parse it.
    double valueFromText(const QString &text) const override
    {
        return text == specialValueText() ? minimum() : QDoubleSpinBox::valueFromText(text);
    }
};

// The number of discs' box, which writes its value as the language counts discs ("1 disc", "2 discs"), auto at its
// least.
class DiscsBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    // The class has no Q_OBJECT and so no translation context of its own; naming the dialog's
    // finds the text there, and the value passed last fills %n and picks the plural form.
    QString textFromValue(int value) const override
    {
        return value == minimum() ? specialValueText()
                                  : QCoreApplication::translate("RecordingSetDialog", "%n 枚", nullptr, value);
    }

    // The inverse of textFromValue: the special text gives the minimum, and "12 枚" gives 12,
    // whatever words the language puts around the number.
    int valueFromText(const QString &text) const override
    {
        return text == specialValueText() ? minimum() : Digits(text).toInt();
    }

    // The unit is part of the text and not a suffix the base class knows, so the check is made
    // here. "3 枚" is acceptable; "120" is above 99 and " 枚" has no number, and both are
    // intermediate rather than invalid, so that the user can clear the box and type on.
    QValidator::State validate(QString &text, int &) const override
    {
        if (text == specialValueText())
            return QValidator::Acceptable;
        bool whole = false;
        const int value = Digits(text).toInt(&whole);
        return whole && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }

private:
    // Keeps the digits wherever they stand and drops the rest, so "2 discs" becomes "2"; text
    // without digits becomes empty, which toInt reports as no number.
    static QString Digits(const QString &text)
    {
        QString digits;
        for (const QChar c : text) {
            if (c.isDigit())
                digits += c;
        }
        return digits;
    }
};

// What AddFiles compares to find files already listed: a relative and an absolute path to one file
// agree. Links are not resolved, so a file reached through a symbolic link counts as another one.
QString FileKey(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

QString PercentText(double percent)
{
    return nvaledit::LocalizeNumber(nvaledit::FormatFixed(percent, 1, true));
}

} // namespace

// FModel has to be initialised before FPaths and FRecordings, which come from it. Nothing here
// assigns those two again, yet they are read as the current set after each change of the model, so
// they have to follow the model's lists and not be copies. The capacity is kept as a function, so
// that each fit takes the value the field has then.
RecordingSetDialog::RecordingSetDialog(std::function<long double()> capacityMBytes, QWidget *parent)
    : QDialog(parent)
    , FCapacityMBytes(std::move(capacityMBytes))
    , FModel(new RecordingSetModel(this))
    , FPaths(FModel->Paths())
    , FRecordings(FModel->Recordings())
{
    setWindowTitle(tr("録画の一覧"));
    setAcceptDrops(true);

    tblRecordings = new QTableView(this);
    tblRecordings->setObjectName(QStringLiteral("tblRecordings"));
    tblRecordings->setModel(FModel);
    tblRecordings->setAccessibleName(tr("録画の一覧"));
    tblRecordings->verticalHeader()->hide();
    tblRecordings->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblRecordings->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tblRecordings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblRecordings->setWordWrap(false);
    tblRecordings->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    cmdAdd = new QPushButton(tr("追加…"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setAccessibleDescription(tr("録画ファイルを一覧に加えます"));
    cmdRemove = new QPushButton(tr("削除"), this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdRemove->setAccessibleDescription(tr("選んだ録画を一覧から外します"));

    cboMedium = new QComboBox(this);
    cboMedium->setObjectName(QStringLiteral("cboMedium"));
    for (const MediumFacts &facts : AllMedia())
        cboMedium->addItem(MediumCaption(facts.medium), static_cast<int>(facts.medium));
    cboMedium->addItem(tr("記憶容量欄の値"), FieldTarget);
    cboMedium->addItem(tr("フォルダーの空き容量…"), AskFolderTarget);
    // Looked up by its data, so the order of the media in the list does not matter.
    cboMedium->setCurrentIndex(cboMedium->findData(static_cast<int>(Medium::Dvd)));
    // The last entry that is a real target; ChooseMedium returns to it when the folder question is
    // cancelled.
    FMediumIndex = cboMedium->currentIndex();
    spnDiscs = new DiscsBox(this);
    spnDiscs->setObjectName(QStringLiteral("spnDiscs"));
    spnDiscs->setRange(AutoDiscs, MostDiscs);
    // Set while nothing is connected yet, so it triggers no handler; a new dialog plans without a
    // split until the user asks for discs.
    spnDiscs->setValue(OneDisc);
    spnDiscs->setSpecialValueText(tr("自動"));
    spnDiscs->setAccessibleDescription(tr("録画を順にこの枚数のディスクに分けます。自動では、どの録画も最低の画質を"
                                          "保てる最も少ない枚数です"));
    spnLeastBpp = new LeastQualityBox(this);
    spnLeastBpp->setObjectName(QStringLiteral("spnLeastBpp"));
    spnLeastBpp->setDecimals(2);
    spnLeastBpp->setRange(DefaultLeast, 2);
    spnLeastBpp->setSingleStep(0.01);
    // The minimum is a marker and not a quality: LeastBitsPerPixel replaces it with the default
    // that suits the request.
    spnLeastBpp->setValue(DefaultLeast);
    spnLeastBpp->setSpecialValueText(tr("既定"));
    cboFormat = new QComboBox(this);
    cboFormat->setObjectName(QStringLiteral("cboFormat"));
    cboTv = new QComboBox(this);
    cboTv->setObjectName(QStringLiteral("cboTv"));
    cboTv->addItem(tr("録画に合わせる"), TvOfTheRecordings);
    for (const TvSystem tv : {TvSystem::Ntsc, TvSystem::Pal})
        cboTv->addItem(QString::fromLatin1(FactsOf(tv).caption), static_cast<int>(tv));
    cboTv->setAccessibleDescription(
        tr("DVD-Video のテレビ方式。録画に合わせると、25 と 50 fps の録画が多ければ PAL、ほかは NTSC です"));
    cboSame = new QComboBox(this);
    cboSame->setObjectName(QStringLiteral("cboSame"));
    cboSame->addItem(tr("画質（ビット/画素）"), static_cast<int>(SameBy::Quality));
    cboSame->addItem(tr("ビデオビットレート"), static_cast<int>(SameBy::Rate));
    cmdFit = new QPushButton(tr("合わせる"), this);
    cmdFit->setObjectName(QStringLiteral("cmdFit"));
    // Enter pressed in a choice fits the set, without a move to the button.
    cmdFit->setDefault(true);
    cmdFit->setAccessibleDescription(tr("選んだメディアに入るよう、各録画のビットレートを決めます"));
    cmdEncode = new QPushButton(tr("エンコード…"), this);
    cmdEncode->setObjectName(QStringLiteral("cmdEncode"));
    cmdEncode->setAccessibleDescription(
        tr("計画どおりに各録画を ffmpeg でエンコードし、選んだフォルダーに書き出します"));

    cmdImage = new QPushButton(tr("ディスクイメージを作る…"), this);
    cmdImage->setObjectName(QStringLiteral("cmdImage"));
    cmdImage->setAccessibleDescription(tr("計画どおりにエンコードし、選んだディスクのイメージファイルにまとめます"));

    // The progress text, bar and cancel button share one parent, so StartRun shows and EndRun
    // hides them together.
    FEncoding = new QWidget(this);
    lblProgress = new QLabel(FEncoding);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setWordWrap(true);
    prgEncode = new QProgressBar(FEncoding);
    prgEncode->setObjectName(QStringLiteral("prgEncode"));
    prgEncode->setRange(0, 100);
    prgEncode->setFormat(QStringLiteral("%p %"));
    prgEncode->setAccessibleName(tr("エンコードの進み具合"));
    cmdCancelEncode = new QPushButton(tr("中止"), FEncoding);
    cmdCancelEncode->setObjectName(QStringLiteral("cmdCancelEncode"));
    cmdCancelEncode->setAccessibleDescription(tr("エンコードを中止し、書きかけの出力を消します"));
    auto *encoding = new QGridLayout(FEncoding);
    encoding->setContentsMargins({});
    encoding->addWidget(lblProgress, 0, 0, 1, 2);
    encoding->addWidget(prgEncode, 1, 0);
    encoding->addWidget(cmdCancelEncode, 1, 1);
    FEncoding->hide();

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    // Selectable, so that the sizes and output paths shown here can be copied.
    lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblSummary->setWordWrap(true);

    cmdExport = new QPushButton(tr("エンコード用スクリプトを書き出す…"), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    auto *cmdClose = new QPushButton(tr("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(cmdAdd);
    listButtons->addWidget(cmdRemove);
    listButtons->addStretch();

    // where the set goes, onto how many discs and at what least quality; then how it is written and what is the same
    auto *choices = new QGridLayout;
    // Each choice takes two grid rows, caption above control: row 0 puts the controls in row 1,
    // and row 2 puts them in row 3.
    const auto addChoice = [&](int row, int column, const QString &name, const QString &caption, QWidget *control) {
        auto *label = new QLabel(caption, this);
        label->setObjectName(name);
        // On Linux a combo box is named by its entry; a screen reader finds the caption through the label relation.
        label->setBuddy(control);
        choices->addWidget(label, row, column);
        choices->addWidget(control, row + 1, column);
    };
    addChoice(0, 0, QStringLiteral("lblMedium"), tr("メディア(&M)"), cboMedium);
    addChoice(0, 1, QStringLiteral("lblDiscs"), tr("枚数(&D)"), spnDiscs);
    addChoice(0, 2, QStringLiteral("lblLeastBpp"), tr("最低の画質(&Q)"), spnLeastBpp);
    addChoice(2, 0, QStringLiteral("lblFormat"), tr("形式(&F)"), cboFormat);
    addChoice(2, 1, QStringLiteral("lblTv"), tr("テレビ方式(&T)"), cboTv);
    addChoice(2, 2, QStringLiteral("lblSame"), tr("各録画で揃えるもの(&S)"), cboSame);
    auto *actions = new QHBoxLayout;
    actions->addWidget(cmdFit);
    actions->addWidget(cmdEncode);
    actions->addWidget(cmdImage);
    // Row 3 holds the controls of the second line of choices, so the buttons stand level with
    // them; the empty column 4 takes the spare width.
    choices->addLayout(actions, 3, 3, Qt::AlignLeft);
    choices->setColumnStretch(4, 1);

    auto *closing = new QHBoxLayout;
    closing->addWidget(cmdExport);
    closing->addStretch();
    closing->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tblRecordings, 1);
    layout->addLayout(listButtons);
    layout->addLayout(choices);
    layout->addWidget(FEncoding);
    layout->addWidget(lblSummary);
    layout->addLayout(closing);

    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        // Starts in the folder of the last recording listed, or in the home folder while the list
        // is empty.
        const QStringList paths = QFileDialog::getOpenFileNames(
            this, tr("録画を加える"), FPaths.isEmpty() ? QDir::homePath() : QFileInfo(FPaths.constLast()).path(),
            tr("録画 (*.ts *.m2ts *.mts *.mpg *.mpeg *.vob *.mp4 *.m4v *.mov *.mkv *.webm *.avi);;すべてのファイル "
               "(*)"));
        if (!paths.isEmpty())
            AddFiles(paths);
    });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemoveClick(); });
    // These handlers can raise, and Qt does not support an exception leaving a slot, so each runs
    // inside rtl::Guarded.
    connect(cmdFit, &QPushButton::clicked, this, [this] { rtl::Guarded([this] { cmdFitClick(); }); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { rtl::Guarded([this] { cmdExportClick(); }); });
    connect(cmdEncode, &QPushButton::clicked, this, [this] { rtl::Guarded([this] { cmdEncodeClick(); }); });
    connect(cmdImage, &QPushButton::clicked, this, [this] { rtl::Guarded([this] { cmdImageClick(); }); });
    connect(cmdCancelEncode, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    // `activated` comes from the user's choice alone, so the setCurrentIndex calls in ChooseMedium
    // do not start it again. It also comes when the current entry is chosen once more, which
    // currentIndexChanged would miss.
    connect(cboMedium, &QComboBox::activated, this, [this](int index) { rtl::Guarded([&] { ChooseMedium(index); }); });
    // Also emitted when code changes the index, which is why FillFormats blocks the signal.
    // UpdateButtons is called on its own because ForgetPlan does nothing while there is no plan,
    // and the television choice still depends on the format.
    connect(cboFormat, &QComboBox::currentIndexChanged, this, [this] {
        ShowLeastDefault();
        ForgetPlan();
        UpdateButtons();
    });
    connect(cboTv, &QComboBox::currentIndexChanged, this, [this] { ForgetPlan(); });
    // The least quality can be entered only while the set is split, so its box has to follow each
    // change of the number, with or without a plan to forget.
    connect(spnDiscs, &QSpinBox::valueChanged, this, [this] {
        UpdateButtons();
        ForgetPlan();
    });
    connect(spnLeastBpp, &QDoubleSpinBox::valueChanged, this, [this] { ForgetPlan(); });
    connect(cboSame, &QComboBox::currentIndexChanged, this, [this] { ForgetPlan(); });
    connect(tblRecordings->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateButtons(); });
    // The watcher reports the end of a cancelled read too; ReadingFinished tells the two apart.
    connect(&FReading, &QFutureWatcherBase::finished, this, [this] { ReadingFinished(); });

    resize(sizeHint().expandedTo(QSize(640, 360)));
    // Needs the medium chosen above, as the formats depend on it. ShowSet comes last: it measures
    // the table within the finished layout and sets the state of the controls.
    FillFormats();
    ShowSet();
}

// Replaces the whole set from outside. recordingsChanged is not emitted, since the caller is the
// one that brought the set.
void RecordingSetDialog::SetRecordings(const QStringList &paths, const QList<Recording> &recordings)
{
    // Files still being read were meant for the set that is going away. The cancelled state makes
    // ReadingFinished drop them, and waiting ends the read before the model changes.
    if (FReading.isRunning()) {
        FReading.cancel();
        FReading.waitForFinished();
    }
    FModel->SetRecordings(paths, recordings);
    ShowSet();
}

// Reads the files not yet listed and leaves the rest to ReadingFinished. During an encode a box
// says why nothing is added; during another read the call is ignored, because FAdding belongs to
// that read until it ends.
void RecordingSetDialog::AddFiles(const QStringList &paths)
{
    if (IsEncoding()) {
        rtl::ShowMessage(AddingWaits());
        return;
    }
    if (FReading.isRunning())
        return;
    QStringList known;
    for (const QString &path : std::as_const(FPaths))
        known << FileKey(path);
    FAdding.clear();
    // Each path taken counts as known at once, so duplicates within the request go too: with
    // /a/1.ts listed, adding /a/1.ts, /a/2.ts and /a/2.ts leaves just one /a/2.ts, and the order
    // is kept.
    for (const QString &path : paths) {
        if (!known.contains(FileKey(path))) {
            known << FileKey(path);
            FAdding << path;
        }
    }
    if (FAdding.isEmpty())
        return;
    // FAdding must stay as it is until ReadingFinished, which pairs it with the results.
    FReading.setFuture(StartReading(FAdding));
    lblSummary->setText(tr("録画ファイルを読んでいます…"));
    // Comes after setFuture, because the buttons ask FReading whether it is running.
    UpdateButtons();
}

// Adds what was read, all or nothing: one file that is no recording keeps the others out as well,
// and the box names every file refused.
void RecordingSetDialog::ReadingFinished()
{
    // A cancelled read may have only part of its results, and SetRecordings has already put
    // another set in place.
    if (FReading.isCanceled())
        return;
    const QList<Recording> read = FReading.future().results();
    const QStringList problems = RefusedFiles(FAdding, read);
    if (!problems.isEmpty()) {
        // the set stays, and so does its plan
        FModel->CurrentPlan() ? ShowPlan() : ShowSet();
        // Shown after the summary has been restored, so that "reading" does not stay behind the
        // box.
        rtl::ShowException(rtl::Exception(problems.join(u'\n')));
        return;
    }
    FModel->AddRecordings(FAdding, read);
    ShowSet();
    // Emitted once the dialog shows the new set, so a receiver finds list, summary and buttons in
    // agreement.
    Q_EMIT recordingsChanged(FPaths, FRecordings);
}

void RecordingSetDialog::cmdRemoveClick()
{
    QList<int> rows;
    for (const QModelIndex &index : tblRecordings->selectionModel()->selectedRows())
        rows << index.row();
    // The same condition that enables the button: at least one recording has to stay, since the
    // main window's values come from the set.
    if (rows.isEmpty() || rows.size() >= FPaths.size())
        return;
    // From the last row up, so that a removal does not shift the rows still to go. Removing rows 1
    // and 3 upwards would take the former row 4, which moves to 3 once row 1 is gone.
    std::ranges::sort(rows, std::greater());
    for (int row : rows)
        FModel->removeRow(row);
    ShowSet();
    Q_EMIT recordingsChanged(FPaths, FRecordings);
}

// Plans the set for the chosen target: as a whole with FitPlan, or spread over discs in list order
// with SplitOntoDiscs. Both leave a current plan in the model, which ShowPlan then reads.
void RecordingSetDialog::cmdFitClick()
{
    // Comes first, so that if building the request or planning raises, no plan for earlier choices
    // is left to be encoded.
    ForgetPlan();
    const PlanRequest request = Request();
    if (!SplitChosen()) {
        FModel->SetPlan(request, FitPlan(request));
    } else {
        const PlanTarget target = Target();
        const int discs = spnDiscs->value();
        // The room on a disc depends on how many files it gets, so the split is given a function
        // and not one number. An empty count stands for auto: 0 in the box passes nullopt, 3
        // passes 3. The lambda borrows `target`, which lives until the call returns.
        FModel->SetDiscs(request,
                         SplitOntoDiscs({request, [&](qsizetype files) { return RoomOf(target, files).capacityBytes; },
                                         discs == AutoDiscs ? std::nullopt : std::optional<qsizetype>(discs),
                                         LeastBitsPerPixel(request)}));
    }
    ShowPlan();
}

// The box at its minimum means the default for this request; any other value is taken as entered,
// so 0.12 gives 0.12.
double RecordingSetDialog::LeastBitsPerPixel(const PlanRequest &request) const
{
    return spnLeastBpp->value() == spnLeastBpp->minimum() ? DefaultLeastBitsPerPixel(request) : spnLeastBpp->value();
}

// The least quality's default for the format chosen, where a screen reader and What's This find it.
void RecordingSetDialog::ShowLeastDefault()
{
    // Only the fields that set a disc format apart are filled in; for a file format the request
    // keeps its initial values.
    PlanRequest request;
    const int target = cboMedium->currentData().toInt();
    if (cboFormat->currentData().toInt() == VideoDiscItem && target >= 0) {
        // FillFormats offers the video disc entry only for a medium that has a video format, so
        // `limits` holds a value when the next line reads its container.
        request.limits = FactsOf(static_cast<Medium>(target)).video;
        request.container = request.limits->container;
    }
    const QString about =
        tr("ディスクに分けた時に各録画が保つ最低の画質（ビット/画素）。既定はこの形式で %1 です")
            .arg(nvaledit::LocalizeNumber(nvaledit::FormatFixed(DefaultLeastBitsPerPixel(request), 2, true)));
    spnLeastBpp->setAccessibleDescription(about);
    spnLeastBpp->setWhatsThis(about);
}

// Writes the current plan as a shell script, by default encode.sh beside the first recording. It
// reads the plan without changing it, so it stays available during an encode.
void RecordingSetDialog::cmdExportClick()
{
    const std::optional<Plan> &plan = FModel->CurrentPlan();
    if (!plan)
        return;
    const QString folder = QFileInfo(FPaths.constFirst()).path();
    const QString path = QFileDialog::getSaveFileName(this, tr("エンコード用スクリプトを書き出す"),
                                                      QDir(folder).filePath(QStringLiteral("encode.sh")),
                                                      tr("シェルスクリプト (*.sh);;すべてのファイル (*)"));
    if (path.isEmpty())
        return;
    // A split plan needs one script that covers all its discs; otherwise the request and its plan
    // are enough.
    const QString script =
        FModel->Split() ? DiscsEncodeScript(FModel->Discs()) : EncodeScript(*FModel->CurrentRequest(), *plan);
    WriteEncodeScript(path, script, FModel->Paths());
    // Added below the text already there, so the plan's figures stay in sight.
    lblSummary->setText(lblSummary->text() + u'\n' + tr("書き出しました：%1").arg(QDir::toNativeSeparators(path)));
}

void RecordingSetDialog::cmdEncodeClick()
{
    if (!FModel->CurrentPlan() || IsEncoding())
        return;
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("エンコードの書き出し先"), QFileInfo(FPaths.constFirst()).path());
    if (!folder.isEmpty())
        EncodeInto(folder);
}

// The image layout the current plan can be written as, or nothing without a plan or when the
// target is the capacity field or a folder. Medium and request belong together, because choosing
// another medium drops the plan. UpdateButtons enables the image button by the same answer.
std::optional<ImageLayout> RecordingSetDialog::PlannedImage() const
{
    const std::optional<PlanRequest> &request = FModel->CurrentRequest();
    const int chosen = cboMedium->currentData().toInt();
    if (!request || chosen < 0)
        return std::nullopt;
    return ImageLayoutOf(static_cast<Medium>(chosen), request->limits);
}

// Prepares one image writer and one encode folder for each disc, then starts the run. The discs
// are worked off one after another, each encoded and then written as an image before the next
// begins.
void RecordingSetDialog::cmdImageClick()
{
    const std::optional<ImageLayout> layout = PlannedImage();
    if (!layout || IsEncoding())
        return;
    // our own refusal of a file that is there, not the dialog's offer to replace it
    const QString path = QFileDialog::getSaveFileName(
        this, tr("ディスクイメージの書き出し先"), QFileInfo(FPaths.constFirst()).path(),
        tr("ディスクイメージ (*.iso);;すべてのファイル (*)"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    const qint64 discBytes = FactsOf(static_cast<Medium>(cboMedium->currentData().toInt())).discBytes;
    // An unsplit plan counts as one disc here: StartEncode reads its request from Discs() too.
    const qsizetype discs = FModel->Discs().size();
    // every disc's image and its folder refused or taken before anything is encoded
    std::vector<std::unique_ptr<DiscImageWriter>> images;
    QStringList folders;
    for (qsizetype d = 0; d < discs; ++d) {
        // Held by unique_ptr until all are made: if the writer of a later disc raises, the earlier
        // ones are destroyed and no run has begun. Only a split plan numbers the file names, from
        // 1.
        images.push_back(std::make_unique<DiscImageWriter>(
            *layout, FModel->Split() ? DiscImagePath(path, d + 1, discs) : path, discBytes, FPaths, this));
        folders << ImageEncodeFolder(images.back()->Path());
    }
    // Nothing is left that could refuse a disc, so the writers pass to FImages; from here EndRun
    // disposes of them.
    for (std::unique_ptr<DiscImageWriter> &image : images) {
        connect(image.get(), &DiscImageWriter::Ended, this, [this](const QString &error) { ImageEnded(error); });
        FImages << image.release();
    }
    // Empty marks an image run: EncodeEnded then names the disc's own folder as the place of
    // finished outputs.
    FEncodeFolder.clear();
    StartRun(folders);
}

// Stops whichever half of the work is active: the encoder while FRunner is set, otherwise the
// writer of the current disc's image. The run is wound up in EncodeEnded or ImageEnded, not here.
void RecordingSetDialog::Cancel()
{
    if (FRunner)
        FRunner->Cancel();
    else if (!FImages.isEmpty())
        FImages[FEncodeDisc]->Cancel();
}

// The second half of a disc in an image run, entered from EncodeEnded once its recordings are
// done; ImageEnded follows.
void RecordingSetDialog::StartImage(const EncodeResult &result)
{
    DiscImageWriter &image = *FImages[FEncodeDisc];
    // A range of 0 to 0 makes the bar a busy indicator, as no per cent is known while an image is
    // written. StartEncode and EndRun set the range back.
    prgEncode->setRange(0, 0);
    // Otherwise a screen reader would go on reading the last recording's per cent.
    prgEncode->setAccessibleDescription(QString());
    ShowStep(tr("ディスクイメージ %1 を作っています…").arg(QDir::toNativeSeparators(image.Path())));
    image.Start(ImageContents(image.Layout(), result, FDiscFolders[FEncodeDisc]));
}

// Ends the current disc of an image run: on success the next disc starts or the run ends, on an
// error the run ends at once.
void RecordingSetDialog::ImageEnded(const QString &error)
{
    const DiscImageWriter &image = *FImages[FEncodeDisc];
    const QString &folder = FDiscFolders[FEncodeDisc];
    if (!error.isEmpty()) {
        // Images made before stay listed, and the summary says where this disc's encoded output
        // remains. It shows the first line of the error and the box the whole text; a cancelled
        // image gets no box.
        EndRun(
            QStringList(FImagesMade) << error.section(u'\n', 0, 0)
                                     << tr("エンコードした出力は %1 にあります").arg(QDir::toNativeSeparators(folder)),
            image.WasCancelled() ? QString() : error);
        return;
    }
    RemoveImageEncodeFolder(folder);
    // This disc's outputs are in its image now. Without the reset, a failure on a later disc would
    // count them among the outputs still waiting in a folder.
    FWaitingOutputs = 0;
    FWaitingBytes = 0;
    FImagesMade << tr("ディスクイメージを作りました：%1（%2 MB ／ ディスク %3 MB）")
                       .arg(QDir::toNativeSeparators(image.Path()),
                            MBytesText(static_cast<double>(QFileInfo(image.Path()).size())),
                            MBytesText(static_cast<double>(image.DiscBytes())));
    if (!GoOnWithNextDisc())
        EndRun(FImagesMade, {});
}

// Encodes the plan into a folder: an unsplit plan straight into it, a split one into a subfolder
// for each disc, numbered from 1.
void RecordingSetDialog::EncodeInto(const QString &folder)
{
    // Asked again, because events were handled while the folder dialog was open.
    if (!FModel->CurrentPlan() || IsEncoding())
        return;
    const qsizetype discs = FModel->Discs().size();
    QStringList folders;
    for (qsizetype d = 0; d < discs; ++d)
        folders << (FModel->Split() ? QDir(folder).filePath(DiscFolderName(d + 1, discs)) : folder);
    FEncodeFolder = folder;
    StartRun(folders);
}

// The common start of both kinds of run. FImages and FEncodeFolder must be set before, since they
// decide what happens after each disc; the totals cleared here then add up over all discs.
void RecordingSetDialog::StartRun(const QStringList &discFolders)
{
    FDiscFolders = discFolders;
    FRealShown.clear();
    FDoneBytes = 0;
    FDoneRoom = 0;
    FWaitingOutputs = 0;
    FWaitingBytes = 0;
    FImagesMade.clear();
    FEncoding->show();
    StartEncode(0);
    UpdateButtons();
}

// Encodes one disc, counted from 0, with a runner of its own; EncodeEnded carries on from there.
void RecordingSetDialog::StartEncode(qsizetype disc)
{
    FEncodeDisc = disc;
    const QString &folder = FDiscFolders[disc];
    // where it cannot be made, the runner says so
    QDir().mkpath(folder);
    // The image of the disc before may have left the bar as a busy indicator.
    prgEncode->setRange(0, 100);
    prgEncode->setValue(0);
    prgEncode->setAccessibleDescription(QString());
    ShowStep(tr("エンコードを始めています…"));
    lblSummary->setText(
        (QStringList(FImagesMade) << tr("%1 にエンコードしています").arg(QDir::toNativeSeparators(folder)))
            .join(u'\n'));
    // Connected before Start, so that not even an early signal is lost. EncodeEnded releases the
    // runner.
    FRunner = new EncodeRunner(ScheduleOf(EncodeLoop(FModel->Discs()[disc].request)), folder, this);
    connect(FRunner, &EncodeRunner::Progressed, this,
            [this](const EncodeProgress &progress) { ShowProgress(progress); });
    connect(FRunner, &EncodeRunner::Ended, this, [this](const EncodeResult &result) { EncodeEnded(result); });
    FRunner->Start();
}

// Starts the next disc and returns true, or returns false when the run is over. With three
// folders, disc index 1 goes on to 2, and after 2 there is none. A pending close also ends the run
// here, even if the current disc was finished before the cancel took effect.
bool RecordingSetDialog::GoOnWithNextDisc()
{
    if (FAfterEncode || FEncodeDisc + 1 >= FDiscFolders.size())
        return false;
    StartEncode(FEncodeDisc + 1);
    return true;
}

void RecordingSetDialog::ShowStep(const QString &text)
{
    // The step's text goes in last: it can contain a file name, and a "%2" in that name would be
    // replaced by an arg that came after it.
    lblProgress->setText(
        FModel->Split() ? tr("ディスク %1/%2：%3").arg(FEncodeDisc + 1).arg(FDiscFolders.size()).arg(text) : text);
}

// Called for each report of the runner. It also passes the result so far to ShowReal, so finished
// recordings get their real figures while the others still encode.
void RecordingSetDialog::ShowProgress(const EncodeProgress &progress)
{
    // Making the DVD-Video structure comes after the recordings and belongs to none of them, so it
    // has its own text and a full bar.
    if (progress.step == EncodeStep::Author) {
        ShowReal(FRunner->Result());
        prgEncode->setValue(100);
        prgEncode->setAccessibleDescription(EncodeStepCaption(progress.step));
        ShowStep(tr("%1 に DVD-Video を作成しています").arg(QDir::toNativeSeparators(FDiscFolders[FEncodeDisc])));
        return;
    }
    const QString number = QString::number(progress.number);
    const QString count = QString::number(progress.count);
    const QString name = QFileInfo(progress.source).fileName();
    const QString step = EncodeStepCaption(progress.step);
    // whole per cents, so that 100 comes only at the end
    const QString percent = QString::number(static_cast<int>(progress.percent));
    ShowReal(FRunner->Result());
    // The bar follows the whole disc's set, while `percent` in the text is the current
    // recording's. Both are cut to whole numbers, so 99.9 shows as 99.
    prgEncode->setValue(static_cast<int>(progress.setPercent));
    prgEncode->setAccessibleDescription(tr("%1/%2 %3 %4 %5 %").arg(number, count, name, step, percent));
    const QString left = progress.secondsLeft ? tr("残り %1").arg(DurationText(std::round(*progress.secondsLeft)))
                                              : tr("残り時間を見積もっています");
    // One arg call with all the strings replaces the markers in a single pass, so a per cent sign
    // in a file name stays as it is.
    ShowStep(tr("%1/%2 件目 %3（%4）%5 %、%6 MB ／ %7 MB、%8")
                 .arg(number, count, name, step, percent, MBytesText(static_cast<double>(progress.setBytes)),
                      MBytesText(static_cast<double>(progress.roomBytes)), left));
}

// Decides what follows a disc's encode: its image in an image run, else the next disc, else the
// final summary. The code after the Done branch sees the last disc, a pending close, a failure or
// a cancel.
void RecordingSetDialog::EncodeEnded(const EncodeResult &result)
{
    // Deleted later, since this runs inside the runner's own signal. The pointer is cleared right
    // away, because Cancel takes a set FRunner to mean that an encode is active.
    FRunner->deleteLater();
    FRunner = nullptr;
    ShowReal(result);
    // Summed over the discs, as the closing summary compares the whole run with all the room it
    // had.
    FDoneBytes += result.totalBytes;
    FDoneRoom += result.roomBytes;
    if (result.end == EncodeEnd::Done) {
        if (!FImages.isEmpty()) {
            StartImage(result);
            return;
        }
        if (GoOnWithNextDisc())
            return;
    }
    // a disc's own folder that holds nothing finished goes (rmdir takes it only while empty); finished outputs wait
    // there for the next try
    const QString &discFolder = FDiscFolders[FEncodeDisc];
    // An unsplit encode writes straight into the folder the user chose; there the two paths are
    // equal and the folder stays.
    if (result.end != EncodeEnd::Done && discFolder != FEncodeFolder)
        QDir().rmdir(discFolder);
    QStringList summary = FImagesMade;
    switch (result.end) {
    case EncodeEnd::Done: {
        const auto total = static_cast<double>(FDoneBytes);
        const auto room = static_cast<double>(FDoneRoom);
        // For example 4000 MB in a room of 4500 MB shows 88.9 % used and 500 MB free. A room of 0
        // shows 0 % instead of dividing by it.
        summary << tr("実測の合計 %1 MB ／ %2：%3 MB（%4 % を使用）、空き %5 MB\n書き出し先：%6")
                       .arg(MBytesText(total), TargetCaption(), MBytesText(room),
                            PercentText(room > 0 ? 100 * total / room : 0), MBytesText(room - total),
                            QDir::toNativeSeparators(FEncodeFolder));
        if (!result.discFolder.isEmpty())
            summary << tr("DVD-Video：%1").arg(QDir::toNativeSeparators(result.discFolder));
        break;
    }
    case EncodeEnd::Cancelled:
        summary << tr("エンコードを中止しました");
        break;
    case EncodeEnd::Failed:
        summary << tr("エンコードできませんでした：%1").arg(result.error.section(u'\n', 0, 0));
        break;
    }
    // an encode's outputs all wait in its folder, an image's in its disc's
    if (result.end != EncodeEnd::Done && FWaitingOutputs > 0)
        summary << tr("できあがった %n 件の出力（%1 MB）は %2 にあります", nullptr, FWaitingOutputs)
                       .arg(MBytesText(static_cast<double>(FWaitingBytes)),
                            QDir::toNativeSeparators(FEncodeFolder.isEmpty() ? discFolder : FEncodeFolder));
    // Only a failure opens a box with the full error; a cancel was the user's own wish, and the
    // summary mentions it.
    EndRun(summary, result.end == EncodeEnd::Failed ? result.error : QString());
}

// Every run ends here, whether done, failed or cancelled: it releases the writers, restores the
// controls and announces the end. An empty `error` means no box.
void RecordingSetDialog::EndRun(const QStringList &summary, const QString &error)
{
    // The list is emptied before the rest runs, and the writers are deleted later, because this
    // can be called from the Ended signal of one of them.
    for (DiscImageWriter *image : std::exchange(FImages, {}))
        image->deleteLater();
    FEncoding->hide();
    prgEncode->setRange(0, 100);
    lblSummary->setText(summary.join(u'\n'));
    UpdateButtons();
    Q_EMIT encodeEnded();
    // The user is waiting for the window to close, so the close goes ahead and no error box gets
    // in its way. The action is taken out of the member before it is called, so it runs once even
    // if it comes back into this dialog.
    if (FAfterEncode) {
        std::exchange(FAfterEncode, nullptr)();
        return;
    }
    if (!error.isEmpty())
        rtl::ShowException(rtl::Exception(error));
}

// Each output's real size and video rate beside its plan once it is finished, the columns fitted to them.
void RecordingSetDialog::ShowReal(const EncodeResult &result)
{
    // Gets the same growing result again and again; FRealShown lets each row be written and
    // counted just once, when its output first appears.
    bool shown = false;
    // Results are numbered within the disc and rows within the whole list: on a disc that starts
    // at row 5, result 2 belongs to row 7.
    const qsizetype first = FModel->Discs()[FEncodeDisc].first;
    for (qsizetype i = 0; i < result.recordings.size(); ++i) {
        const EncodedRecording &encoded = result.recordings[i];
        const qsizetype row = first + i;
        if (!encoded.output.isEmpty() && !FRealShown.contains(row)) {
            FModel->SetReal(row, encoded.bytes, encoded.videoKbps.value_or(0));
            FRealShown.insert(row);
            ++FWaitingOutputs;
            FWaitingBytes += encoded.bytes;
            shown = true;
        }
    }
    // Measuring the columns on each progress report would be wasted work, so it waits for a new
    // figure.
    if (shown)
        FitColumns();
}

// True when the caller may close now. Otherwise the answer is false, and `then` is kept only if
// the user agreed to stop the encode; EndRun calls it when the run has ended.
bool RecordingSetDialog::MayClose(std::function<void()> then)
{
    if (!IsEncoding())
        return true;
    // asked once: a second close while the encode stops only closes what asked last
    if (!FAfterEncode) {
        // No is the default button, so a stray Enter does not throw the encode away.
        const auto answer =
            QMessageBox::question(this, windowTitle(), tr("エンコード中です。エンコードを中止して閉じますか？"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        // it may have ended while the question was open
        if (!IsEncoding())
            return true;
        Cancel();
    }
    FAfterEncode = std::move(then);
    return false;
}

// Escape, the close button and the window's own close all arrive here, as QDialog turns a close
// into a reject. After a stopped encode close() comes through once more and is let go.
void RecordingSetDialog::reject()
{
    if (MayClose([this] { close(); }))
        QDialog::reject();
}

// A new set, target or format makes the plan before it stale.
void RecordingSetDialog::ForgetPlan()
{
    // Without a plan the summary stays untouched, so the report of a finished run or a running
    // read is not overwritten.
    if (!FModel->CurrentPlan())
        return;
    FModel->ClearPlan();
    ShowSet();
}

// Applies the user's choice of target, after asking for the folder where that is needed. Choosing
// the same entry again drops the plan as well; a cancelled folder question leaves both the choice
// and the plan.
void RecordingSetDialog::ChooseMedium(int index)
{
    if (cboMedium->itemData(index).toInt() == AskFolderTarget) {
        const auto space = AskFolderSpace(this);
        if (!space) {
            cboMedium->setCurrentIndex(FMediumIndex);
            return;
        }
        FFolder = space;
        const QString caption =
            tr("%1 の空き容量（%2 MB）")
                .arg(QDir::toNativeSeparators(space->folder), MBytesText(static_cast<double>(space->freeBytes)));
        const int chosen = cboMedium->findData(FolderTarget);
        // The folder's entry goes in just above the asking one, which stays available for another
        // folder. There is one such entry at most: a later folder changes its caption.
        if (chosen < 0)
            cboMedium->insertItem(index, caption, FolderTarget);
        else
            cboMedium->setItemText(chosen, caption);
        cboMedium->setCurrentIndex(cboMedium->findData(FolderTarget));
    }
    FMediumIndex = cboMedium->currentIndex();
    // Comes before ForgetPlan and UpdateButtons, because the summary and the enabled controls
    // depend on the formats this medium offers.
    FillFormats();
    ForgetPlan();
    UpdateButtons();
}

// The files' containers, and the medium's video format where it has one; the choice stays where it still can.
void RecordingSetDialog::FillFormats()
{
    const QVariant current = cboFormat->currentData();
    // Clearing and refilling would otherwise report each change of index and drop the plan on the
    // way. That also silences the handler that updates the least quality's default, so it is
    // called at the end.
    const QSignalBlocker blocker(cboFormat);
    cboFormat->clear();
    for (const ContainerFacts &row : ModelledContainers()) {
        if (IsFileContainer(row.container))
            cboFormat->addItem(tr("%1 ファイル").arg(ContainerCaption(row.container)), static_cast<int>(row.container));
    }
    if (const int target = cboMedium->currentData().toInt(); target >= 0) {
        if (const auto &video = FactsOf(static_cast<Medium>(target)).video)
            cboFormat->addItem(tr("%1 ディスク").arg(QString::fromLatin1(video->caption)), VideoDiscItem);
    }
    // The video disc entry survives a change between two media that both have one, and then stands
    // for the new medium's format. Moving to a target without one falls back to the container a
    // fresh PlanRequest has.
    const int kept = cboFormat->findData(current);
    cboFormat->setCurrentIndex(kept >= 0 ? kept : cboFormat->findData(static_cast<int>(PlanRequest().container)));
    ShowLeastDefault();
}

// Turns the choices into what RoomOf takes. No container stands for the medium's own video format,
// and no television system for the one the recordings suggest.
PlanTarget RecordingSetDialog::Target() const
{
    const int format = cboFormat->currentData().toInt();
    const auto container = format == VideoDiscItem ? std::nullopt : std::optional(static_cast<Container>(format));
    const int tv = cboTv->currentData().toInt();
    const auto tvSystem = tv == TvOfTheRecordings ? std::nullopt : std::optional(static_cast<TvSystem>(tv));
    const int chosen = cboMedium->currentData().toInt();
    if (chosen >= 0)
        return {PlanTarget::Disc{static_cast<Medium>(chosen)}, container, tvSystem};
    // The field is read at this moment, so a value edited since the last fit counts.
    if (chosen == FieldTarget)
        return {PlanTarget::Capacity{static_cast<double>(FCapacityMBytes())}, container, tvSystem};
    // FFolder is set here, because ChooseMedium stores it before the folder's entry can be chosen.
    // Its free space is the figure from that time.
    return {PlanTarget::Folder{FFolder->folder, FFolder->freeBytes}, container, tvSystem};
}

// Tells whether the television system matters. Among the media's video formats DVD-Video is
// recognised by its program stream container, and UpdateButtons enables cboTv by this.
bool RecordingSetDialog::DvdVideoChosen() const
{
    const int target = cboMedium->currentData().toInt();
    if (target < 0 || cboFormat->currentData().toInt() != VideoDiscItem)
        return false;
    const auto &video = FactsOf(static_cast<Medium>(target)).video;
    return video && video->container == Container::Ps;
}

PlanRequest RecordingSetDialog::Request() const
{
    PlanRequest request;
    for (qsizetype i = 0; i < FPaths.size(); ++i)
        request.sources << PlannableSource(FPaths[i], FRecordings[i], false);
    request.same = static_cast<SameBy>(cboSame->currentData().toInt());
    // Comes after the sources, since the room depends on how many files have to fit.
    RoomOf(Target(), request.sources.size()).ApplyTo(request);
    return request;
}

// A folder's free space is a single place that cannot be had twice; a medium or the capacity in
// the field can be filled several times over.
bool RecordingSetDialog::TakesDiscs() const
{
    return cboMedium->currentData().toInt() != FolderTarget;
}

// Checks the target as well, because the number keeps its value while its box is disabled: with 3
// discs entered and a folder chosen, the set is still planned as one.
bool RecordingSetDialog::SplitChosen() const
{
    return TakesDiscs() && spnDiscs->value() != OneDisc;
}

// The same quality needs every picture; the choice matters only with more than one recording of video.
void RecordingSetDialog::ChooseSameWhereItMatters()
{
    QList<PlanSource> sources;
    for (qsizetype i = 0; i < FPaths.size(); ++i)
        sources << PlanSourceOf(FPaths[i], FRecordings[i]);
    const bool picturesKnown = PicturesKnown(sources);
    if (!picturesKnown) {
        // The change is forced by the set and not chosen. Let through, the signal could call
        // ForgetPlan and so ShowSet, which leads back into this method. When the pictures are
        // known again, the choice stays at the rate until the user changes it.
        const QSignalBlocker blocker(cboSame);
        cboSame->setCurrentIndex(cboSame->findData(static_cast<int>(SameBy::Rate)));
    }
    const auto videos = std::ranges::count_if(sources, &PlanSource::hasVideo);
    // Kept in a member so that UpdateButtons can give the choice back after an encode without
    // looking through the set again.
    FSameMatters = picturesKnown && videos > 1;
    cboSame->setEnabled(FSameMatters);
}

// What the plan fills, as the summary names it.
QString RecordingSetDialog::TargetCaption() const
{
    const int target = cboMedium->currentData().toInt();
    if (target == FieldTarget)
        return tr("記憶容量欄");
    if (target == FolderTarget)
        return QDir::toNativeSeparators(FFolder->folder);
    const QString medium = MediumCaption(static_cast<Medium>(target));
    // the system the plan took, also where it is the recordings'
    if (const auto &request = FModel->CurrentRequest(); request && request->tvSystem)
        return tr("%1（%2、%3）")
            .arg(medium, cboFormat->currentText(), QString::fromLatin1(FactsOf(*request->tvSystem).caption));
    return tr("%1（%2）").arg(medium, cboFormat->currentText());
}

// Shows the set without a plan: how many recordings, how long and how large. It replaces whatever
// the summary said.
void RecordingSetDialog::ShowSet()
{
    double bytes = 0;
    double seconds = 0;
    for (const Recording &r : FRecordings) {
        bytes += r.sizeMBytes * BytesPerMByte;
        // A recording whose duration is unknown adds nothing, so the total is then a lower bound.
        seconds += r.seconds.value_or(0);
    }
    FitColumns();
    // Sets FSameMatters, which UpdateButtons reads at the end.
    ChooseSameWhereItMatters();
    lblSummary->setText(tr("%n 件の録画、全部で %1、%2 MB", nullptr, static_cast<int>(FPaths.size()))
                            .arg(DurationText(std::round(seconds)), MBytesText(bytes)));
    UpdateButtons();
}

// Needs a current plan, as it reads it unchecked. The plan's encodes, the request's sources and
// FPaths share one order, so a single row number serves all three.
void RecordingSetDialog::ShowPlan()
{
    const Plan &plan = *FModel->CurrentPlan();
    const PlanRequest &request = *FModel->CurrentRequest();
    QStringList held, formats;
    for (qsizetype row = 0; row < FPaths.size(); ++row) {
        const QString name = QFileInfo(FPaths[row]).fileName();
        if (const Held by = plan.encodes[row].held; by != Held::No)
            held << tr("%1（%2）").arg(name, HeldCaption(request.sources[row], by));
        if (const auto format = BlurayFormatOf(request, request.sources[row]))
            formats << tr("%1（%2）").arg(name, format->Name());
    }
    FitColumns();
    QString summary = tr("予測の合計 %1 MB ／ %2：%3 MB、空き %4 MB")
                          .arg(MBytesText(plan.totalBytes), TargetCaption(), MBytesText(plan.capacityBytes),
                               MBytesText(plan.FreeBytes()));
    // A split adds one line for the number of discs and the least quality, then one for each disc
    // with its own total, room and free space; the first line stays the sum of all.
    if (FModel->Split()) {
        const QList<DiscPlan> &discs = FModel->Discs();
        summary += u'\n' + tr("ディスク %n 枚、最低の画質 %1 ビット/画素", nullptr, static_cast<int>(discs.size()))
                               .arg(nvaledit::LocalizeNumber(
                                   nvaledit::FormatFixed(LeastBitsPerPixel(*FModel->CurrentRequest()), 2, true)));
        for (qsizetype d = 0; d < discs.size(); ++d)
            summary += u'\n' + tr("ディスク %1：%n 件、予測 %2 MB ／ %3 MB、空き %4 MB", nullptr,
                                  static_cast<int>(discs[d].request.sources.size()))
                                   .arg(QString::number(d + 1), MBytesText(discs[d].plan.totalBytes),
                                        MBytesText(discs[d].plan.capacityBytes), MBytesText(discs[d].plan.FreeBytes()));
    }
    if (!held.isEmpty())
        summary += u'\n' + tr("上限・下限に掛かった録画：%1").arg(held.join(tr("、")));
    if (!formats.isEmpty())
        summary += u'\n' + tr("Blu-ray の形式：%1").arg(formats.join(tr("、")));
    lblSummary->setText(summary);
    UpdateButtons();
}

// Each column as wide as its contents and, where the screen has room, all of them in sight: the dialog grows, never
// shrinks, with them. The last column takes the room left.
void RecordingSetDialog::FitColumns()
{
    QHeaderView *header = tblRecordings->horizontalHeader();
    // A stretched last column would fill the table, and the header's length would then be the
    // present width instead of what the contents need.
    header->setStretchLastSection(false);
    tblRecordings->resizeColumnsToContents();
    const QMargins margins = layout()->contentsMargins();
    // The scroll bar is counted even while hidden, so that its appearance covers no column.
    // Margins of 9, columns of 700, a frame of 1 and a bar of 16 give 9 + 700 + 2 + 16 + 9 = 736.
    const int wanted = margins.left() + header->length() + 2 * tblRecordings->frameWidth() +
                       tblRecordings->verticalScrollBar()->sizeHint().width() + margins.right();
    header->setStretchLastSection(true);
    // Limited to the screen's free width; columns beyond that are reached by scrolling.
    if (wanted > width())
        resize(std::min(wanted, screen()->availableGeometry().width()), height());
}

// While the list encodes, nothing that would change the set or its plan.
void RecordingSetDialog::UpdateButtons()
{
    const bool reading = FReading.isRunning();
    const bool encoding = IsEncoding();
    const bool busy = reading || encoding;
    const bool planned = FModel->CurrentPlan().has_value();
    const auto selected = tblRecordings->selectionModel()->selectedRows().size();
    cmdAdd->setEnabled(!busy);
    // The window's values come from the set, so its last recording stays.
    cmdRemove->setEnabled(!busy && selected > 0 && selected < FPaths.size());
    cmdFit->setEnabled(!busy && !FPaths.isEmpty());
    cmdEncode->setEnabled(!busy && planned);
    cmdImage->setEnabled(!busy && PlannedImage().has_value());
    // Not tied to `encoding`: writing the script leaves set and plan as they are.
    cmdExport->setEnabled(!reading && planned);
    cboMedium->setEnabled(!encoding);
    spnDiscs->setEnabled(!encoding && TakesDiscs());
    spnLeastBpp->setEnabled(!encoding && SplitChosen());
    cboFormat->setEnabled(!encoding);
    cboTv->setEnabled(!encoding && DvdVideoChosen());
    cboSame->setEnabled(!encoding && FSameMatters);
    cmdAdd->setToolTip(encoding ? AddingWaits() : QString());
    // An empty text removes the hint once the run has ended, so the same loop serves both states.
    const QString waits = encoding ? tr("エンコードが終わるか中止されるまで使えません") : QString();
    for (QWidget *control : std::initializer_list<QWidget *>{cmdRemove, cmdFit, cboMedium, spnDiscs, spnLeastBpp,
                                                             cboFormat, cboTv, cboSame})
        control->setToolTip(waits);
}

// One wording for the box in AddFiles and the tooltip of the add button.
QString RecordingSetDialog::AddingWaits()
{
    return tr("エンコードが終わるか中止されるまで、録画を加えられません");
}

void RecordingSetDialog::dragEnterEvent(QDragEnterEvent *event)
{
    // An encode does not turn the drag away: the drop is taken and AddFiles explains why it has to
    // wait. During a read, when AddFiles would ignore the files silently, the drag is refused.
    if (!FReading.isRunning() && !DraggedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void RecordingSetDialog::dropEvent(QDropEvent *event)
{
    const QStringList paths = DraggedFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    // Accepted before AddFiles, which may open a box and would keep the drag's source waiting for
    // its answer.
    event->acceptProposedAction();
    AddFiles(paths);
}
