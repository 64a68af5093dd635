// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "QuorvaneMain.h"

#include "Accessibility.h"
#include "Calculation.h"
#include "Caption.h"
#include "ContainerMenu.h"
#include "DateTime.h"
#include "Dialogs.h"
#include "Exception.h"
#include "IniFile.h"
#include "MediaPresets.h"
#include "NumberText.h"
#include "RadioButton.h"
#include "Recording.h"
#include "RecordingFiles.h"
#include "RecordingSetDialog.h"
#include "RecordingsReading.h"
#include "TimePicker.h"
#include "Units.h"

#include <NValEdit/NValEdit.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <utility>

namespace {

// The window's outer size of 389 x 255 less a 4-pixel sizing border and a 19-pixel caption, the frame it was
// designed with; Qt sizes a window by its client area.
constexpr QSize ClientSize(381, 228);
// The line under the button row saying what the streams are stored in, and the height the window grows by for it.
constexpr QRect PackagingLine(16, 226, 321, 12);
constexpr int PackagingLineRoom = 20;

// 2004-04-25 00:30:00, the picker's value until the settings give it a time.
constexpr double DesignDateTime = 38102.0208333333;

// The named font where it is installed, otherwise a Japanese font. A family that is not installed is left out:
// Qt would ask fontconfig for its whole list of substitutes on each size and script before trying the next one.
QStringList DesignFamilies(const QString &name, const QString &installed)
{
    return QFontDatabase::hasFamily(name) ? QStringList{name, installed} : QStringList{installed};
}

QFont DesignFont(const QStringList &families, int pixelHeight)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    return font;
}

QFont PGothic(int pixelHeight)
{
    static const QStringList families = DesignFamilies(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    return DesignFont(families, pixelHeight);
}

QFont Gothic(int pixelHeight)
{
    static const QStringList families = DesignFamilies(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    return DesignFont(families, pixelHeight);
}

QFont UIGothic(int pixelHeight)
{
    static const QStringList families = DesignFamilies(QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"));
    return DesignFont(families, pixelHeight);
}

// Without a font of its own a label shows the window's.
QLabel *NewLabel(QWidget *parent, const QRect &geometry, const QString &caption,
                 const std::optional<QFont> &font = std::nullopt)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    if (font)
        label->setFont(*font);
    return label;
}

RadioButton *NewRadioButton(QWidget *parent, const QRect &geometry, const QString &caption)
{
    auto *button = new RadioButton(caption, parent);
    button->setGeometry(geometry);
    button->setFont(PGothic(16));
    return button;
}

// The inputs' column, and the room the design leaves between it and the widest unit caption.
constexpr int InputColumn = 248;
constexpr int UnitToInputSpacing = 6;
// The room the design leaves right of the title.
constexpr int TitleRightMargin = 17;

// How far a control's caption reaches above or below it.
int CaptionOverflow(const QWidget *control)
{
    const QRect caption = CaptionRect(control);
    return std::max(-caption.top(), caption.bottom() + 1 - control->height());
}

// Grows a left-aligned captioned control until its caption fits in the installed font, keeping its designed
// left edge and centre line; a font no larger than the named one leaves it as designed.
void GrowToCaption(QWidget *control)
{
    control->resize(std::max(control->width(), CaptionRect(control).right() + 1), control->height());
    // The caption is centred, so growing by twice the overflow moves it in by the overflow.
    for (int overflow = CaptionOverflow(control); overflow > 0; overflow = CaptionOverflow(control)) {
        const QRect now = control->geometry();
        control->setGeometry(now.x(), now.y() - overflow, now.width(), now.height() + 2 * overflow);
    }
}

int RightOf(const QWidget *control)
{
    return control->geometry().right() + 1;
}

bool IsJapanese(QChar c)
{
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
}

// Without a Japanese font Japanese captions show as boxes; the user learns once which package brings one.
void WarnWithoutJapaneseFont(const QWidget *window)
{
    QStringList captions;
    for (const QLabel *label : window->findChildren<QLabel *>())
        captions << label->text();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        captions << button->text();
    static std::once_flag once;
    std::call_once(once, [&captions] {
        const bool japanese = std::ranges::any_of(
            captions, [](const QString &caption) { return std::ranges::any_of(caption, IsJapanese); });
        if (japanese && QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
            std::fputs("Quorvane: no Japanese font is installed, so the window's captions cannot be shown. "
                       "Install the package fonts-ipafont-gothic.\n",
                       stderr);
    });
}

// A screen reader names an input after its row: the radio button's caption and the unit label. The unit label is
// not made its buddy: a screen reader takes a labelling caption before the name, and the unit alone would not tell
// the two bit rates apart.
void NameInput(QWidget *input, const RadioButton *row, const QLabel *unit)
{
    input->setAccessibleName(row->text() + QLatin1Char(' ') + unit->text());
}

// In the reading state, with its properties in the order a stored form applies them; Loaded() comes after the
// whole window is built.
TNValEdit *NewValEdit(QWidget *parent, const QRect &geometry, FieldDigits digits, std::optional<long double> value)
{
    auto *edit = new TNValEdit(parent);
    edit->BeginReading();
    edit->setGeometry(geometry);
    edit->setFont(UIGothic(16));
    edit->SetMaxDigits(digits.maxDigits);
    edit->SetFixDecimal(digits.fixDecimal);
    if (value)
        edit->SetValue(*value);
    edit->SetMinusColor(Qt::red);
    return edit;
}

// The settings file keeps the value truncated toward zero to 64 bits, and of that the low 32 bits. The edits'
// digit limits keep every value far inside the 64-bit range.
int TruncatedLow32(long double value)
{
    return static_cast<int>(static_cast<std::int64_t>(value));
}

const QString Section = QStringLiteral("Default");
const QString ContainerKey = QStringLiteral("Container");
const QString FrameRateKey = QStringLiteral("FrameRate");
const QString OverheadKey = QStringLiteral("Overhead");
// The Container value while opened recordings' overhead stands for the container.
const QString MeasuredName = QStringLiteral("measured");

// A finite positive number written with "."; empty for anything else.
std::optional<double> PositiveNumber(const QString &text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) && value > 0 ? std::optional(value) : std::nullopt;
}

} // namespace

TfrmMain::TfrmMain(QString iniPath, QWidget *parent)
    : QWidget(parent)
    , FIniPath(std::move(iniPath))
{
    // Before any control exists, so that none is first seen through Qt's own interfaces.
    InstallAccessibility();
    setWindowTitle(QStringLiteral("Quorvane"));
    move(194, 108);
    resize(ClientSize.width(), ClientSize.height() + PackagingLineRoom);
    setFont(PGothic(12));

    Label5 = NewLabel(this, {184, 64, 51, 12}, tr("（MBytes）"));
    Label6 = NewLabel(this, {184, 96, 46, 12}, tr("（KBit/s）"));
    Label7 = NewLabel(this, {184, 128, 46, 12}, tr("（KBit/s）"));
    Label8 = NewLabel(this, {184, 160, 58, 12}, tr("（hh:mm:ss）"));
    Label1 = NewLabel(this, {16, 8, 348, 19}, tr("ビデオ録画時間・記憶容量･ビットレート計算"), PGothic(19));

    cmdCalc = new QPushButton(tr("計算"), this);
    cmdCalc->setGeometry(248, 192, 89, 25);
    // Enter presses the button while it has the focus, and only then.
    cmdCalc->setAutoDefault(true);
    connect(cmdCalc, &QPushButton::clicked, this, [this] { rtl::Guarded([this] { cmdCalcClick(); }); });

    dtpRecTime = new TimePicker(this);
    dtpRecTime->setGeometry(248, 152, 89, 24);
    dtpRecTime->setFont(Gothic(16));
    dtpRecTime->SetDateTime(DesignDateTime);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(24, 48, 153, 137);
    Panel1->setFrameShape(QFrame::NoFrame);

    rabMem = NewRadioButton(Panel1, {8, 16, 113, 17}, tr("記憶容量"));
    rabMem->setChecked(true);
    rabRateV = NewRadioButton(Panel1, {8, 48, 145, 17}, tr("ビデオビットレート"));
    rabRateA = NewRadioButton(Panel1, {8, 80, 137, 17}, tr("音声ビットレート"));
    rabRecTime = NewRadioButton(Panel1, {8, 112, 113, 17}, tr("録画時間"));

    nvaRateV = NewValEdit(this, {248, 88, 73, 24}, RateField, 1000);
    nvaRateA = NewValEdit(this, {248, 120, 73, 24}, RateField, 128);
    nvaMem = NewValEdit(this, {248, 56, 81, 24}, CapacityField, std::nullopt);
    lblPackaging = NewLabel(this, PackagingLine, QString());
    UsePackaging(FPackaging, QString());

    // Below the radio buttons, left of 計算, where the design leaves room.
    cmdSetView = new QPushButton(this);
    cmdSetView->move(32, 192);
    cmdSetView->hide();
    connect(cmdSetView, &QPushButton::clicked, this, &TfrmMain::OpenRecordingSet);

    // Only the checked radio button takes Tab focus, so the chain holds all four in their group order.
    QWidget *const tabOrder[] = {cmdCalc,    dtpRecTime, rabMem,   rabRateV, rabRateA,
                                 rabRecTime, nvaRateV,   nvaRateA, nvaMem,   cmdSetView};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (TNValEdit *edit : {nvaRateV, nvaRateA, nvaMem})
        edit->Loaded();

    MakeRoomForCaptions();
    WarnWithoutJapaneseFont(this);

    NameInput(nvaMem, rabMem, Label5);
    NameInput(nvaRateV, rabRateV, Label6);
    NameInput(nvaRateA, rabRateA, Label7);
    NameInput(dtpRecTime, rabRecTime, Label8);

    setAcceptDrops(true);
    connect(nvaMem, &TNValEdit::contextMenuAboutToShow, this, [this](QMenu *menu) {
        AddContainerMenu(menu, FPackaging, [this](const Packaging &packaging) { SetPackaging(packaging); });
        AddMediaPresets(menu, nvaMem);
        menu->addSeparator();
        connect(menu->addAction(tr("録画の一覧…")), &QAction::triggered, this, &TfrmMain::OpenRecordingSet);
    });

    rtl::Guarded([this] { FormCreate(); });
}

// The arrangement stays; a column moves right by what the captions left of it need beyond their designed room,
// and the window widens with it.
void TfrmMain::MakeRoomForCaptions()
{
    int radiosRight = 0;
    for (RadioButton *button : {rabMem, rabRateV, rabRateA, rabRecTime}) {
        GrowToCaption(button);
        radiosRight = std::max(radiosRight, RightOf(button));
    }
    const int panelGrowth = std::max(0, radiosRight - Panel1->width());
    Panel1->resize(Panel1->width() + panelGrowth, Panel1->height());

    int unitsRight = 0;
    for (QLabel *unit : {Label5, Label6, Label7, Label8}) {
        unit->move(unit->x() + panelGrowth, unit->y());
        GrowToCaption(unit);
        unitsRight = std::max(unitsRight, RightOf(unit));
    }
    const int inputShift = std::max(0, unitsRight + UnitToInputSpacing - InputColumn);
    for (QWidget *input : std::initializer_list<QWidget *>{cmdCalc, dtpRecTime, nvaRateV, nvaRateA, nvaMem})
        input->move(input->x() + inputShift, input->y());

    GrowToCaption(Label1);
    resize(std::max(width() + inputShift, RightOf(Label1) + TitleRightMargin), height());

    // It ends under the button.
    lblPackaging->resize(RightOf(cmdCalc) - lblPackaging->x(), lblPackaging->height());
    GrowToCaption(lblPackaging);
}

void TfrmMain::FormCreate()
{
    // The long time format "hh:nn:ss" is the one form rtl::TimeToText writes, so only the settings are left.
    LoadSettings();
}

void TfrmMain::cmdCalcClick()
{
    const Quantity unknown = rabMem->isChecked()     ? Quantity::Capacity
                             : rabRateV->isChecked() ? Quantity::VideoRate
                             : rabRateA->isChecked() ? Quantity::AudioRate
                                                     : Quantity::RecordTime;
    const long double result =
        Calculate(unknown, nvaMem->Value(), nvaRateV->Value(), nvaRateA->Value(), dtpRecTime->Time(), FPackaging);
    switch (unknown) {
    case Quantity::Capacity:
        nvaMem->SetValue(result);
        break;
    case Quantity::VideoRate:
        nvaRateV->SetValue(result);
        break;
    case Quantity::AudioRate:
        nvaRateA->SetValue(result);
        break;
    case Quantity::RecordTime:
        dtpRecTime->SetTime(static_cast<double>(result));
        break;
    }
    ShowInTitle(1, unknown == Quantity::RecordTime ? std::optional(result) : std::nullopt);
    SaveSettings();
}

void TfrmMain::SetPackaging(const Packaging &packaging)
{
    UsePackaging(packaging, QString());
}

void TfrmMain::UsePackaging(const Packaging &packaging, const QString &measuredIn)
{
    FPackaging = packaging;
    // A long file name is cut off on the screen; a screen reader reads it whole.
    const QString text = PackagingText(packaging, measuredIn);
    lblPackaging->setText(lblPackaging->fontMetrics().elidedText(text, Qt::ElideRight, lblPackaging->width()));
    lblPackaging->setAccessibleName(text);
}

void TfrmMain::ShowInTitle(int recordings, std::optional<long double> days)
{
    QString title = QStringLiteral("Quorvane");
    if (recordings > 1)
        title += tr(" — %n 件の録画から", nullptr, recordings);
    if (days && std::fabs(*days) >= 1)
        title += tr(" — 録画時間は全部で %1（時刻欄は 1 日未満の部分）").arg(ResultText(Quantity::RecordTime, *days));
    setWindowTitle(title);
}

void TfrmMain::LoadRecordings(const QStringList &paths)
{
    if (FReading)
        return;
    // the recordings read would replace the set being encoded
    if (FSetDialog && FSetDialog->IsEncoding()) {
        rtl::ShowMessage(tr("録画の一覧のエンコードが終わるか中止されるまで、録画を開けません"));
        Q_EMIT recordingsLoaded();
        return;
    }
    FReading = new RecordingsReading(paths, this);
    connect(FReading, &RecordingsReading::ended, this, [this, paths](const std::optional<QList<Recording>> &read) {
        FReading->deleteLater();
        FReading = nullptr;
        if (read) {
            rtl::Guarded([&] {
                FillFromRecordings(paths, *read);
                SetDialog()->SetRecordings(paths, *read);
                ShowSetButton(static_cast<int>(paths.size()));
            });
        }
        Q_EMIT recordingsLoaded();
    });
}

void TfrmMain::FillFromRecordings(const QStringList &paths, const QList<Recording> &recordings)
{
    if (const QStringList problems = RefusedFiles(paths, recordings); !problems.isEmpty())
        throw rtl::Exception(problems.join(u'\n'));
    const Recording set = CombinedRecording(recordings);
    nvaMem->SetValue(set.sizeMBytes);
    if (set.videoKbps)
        nvaRateV->SetValue(*set.videoKbps);
    if (set.audioKbps)
        nvaRateA->SetValue(*set.audioKbps);
    if (const auto days = set.PickerDays())
        dtpRecTime->SetTime(*days);
    const auto wholeDays =
        set.seconds ? std::optional<long double>(std::round(*set.seconds) / SecondsPerDay) : std::nullopt;
    ShowInTitle(static_cast<int>(paths.size()), wholeDays);
    // One file by its name, a set by its number.
    const auto named = [&](const QString &file) {
        return paths.size() == 1 ? file : tr("%n 件の録画", nullptr, static_cast<int>(paths.size()));
    };
    UsePackaging(set.OwnPackaging(), named(QFileInfo(paths.constFirst()).fileName()));
    if (const QStringList missing = set.Missing(); !missing.isEmpty())
        rtl::ShowMessage(tr("%1 から次の値を読めませんでした：%2")
                             .arg(named(QDir::toNativeSeparators(paths.constFirst())), missing.join(tr("、"))));
}

void TfrmMain::ShowSetButton(int recordings)
{
    cmdSetView->setText(tr("録画の一覧（%n 件）…", nullptr, recordings));
    cmdSetView->resize(cmdSetView->sizeHint().width(), cmdCalc->height());
    cmdSetView->show();
}

void TfrmMain::OpenRecordingSet()
{
    RecordingSetDialog *dialog = SetDialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

RecordingSetDialog *TfrmMain::SetDialog()
{
    if (!FSetDialog) {
        FSetDialog = new RecordingSetDialog([this] { return nvaMem->Value(); }, this);
        connect(FSetDialog, &RecordingSetDialog::recordingsChanged, this,
                [this](const QStringList &paths, const QList<Recording> &recordings) {
                    rtl::Guarded([&] { FillFromRecordings(paths, recordings); });
                    ShowSetButton(static_cast<int>(paths.size()));
                });
    }
    return FSetDialog;
}

void TfrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DraggedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent *event)
{
    const QStringList paths = DraggedFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    rtl::Guarded([&] { LoadRecordings(paths); });
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (FSetDialog && !FSetDialog->MayClose([this] { close(); })) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TfrmMain::LoadSettings()
{
    const rtl::IniFile ini(FIniPath);
    rabMem->setChecked(ini.ReadBool(Section, QStringLiteral("RadioMem"), true));
    rabRateV->setChecked(ini.ReadBool(Section, QStringLiteral("RadioBRV"), false));
    rabRateA->setChecked(ini.ReadBool(Section, QStringLiteral("RadioBRA"), false));
    rabRecTime->setChecked(ini.ReadBool(Section, QStringLiteral("RadioTime"), false));
    // A bad value shows its error and leaves its control as designed; the keys after it still count.
    rtl::Guarded([&] {
        nvaMem->SetValue(
            rtl::TextToNumber(ini.ReadString(Section, QStringLiteral("MemorySize"), QStringLiteral("0.0"))));
    });
    nvaRateV->SetValue(ini.ReadInteger(Section, QStringLiteral("VideoBitRate"), 1000));
    nvaRateA->SetValue(ini.ReadInteger(Section, QStringLiteral("AudioBitRate"), 128));
    rtl::Guarded([&] {
        dtpRecTime->SetTime(
            rtl::TextToTime(ini.ReadString(Section, QStringLiteral("RecordTime"), QStringLiteral("0:30:00"))));
    });
    // Keys of our own after the designed eight: a value not known is the formula, without a box.
    const QString container = ini.ReadString(Section, ContainerKey, QString());
    const auto number = [&](const QString &key) { return PositiveNumber(ini.ReadString(Section, key, QString())); };
    const auto frameRate = number(FrameRateKey);
    SetPackaging({ContainerNamed(container).value_or(Container::AsDesigned),
                  frameRate && IsSensibleFrameRate(*frameRate) ? *frameRate : DefaultFrameRate,
                  container == MeasuredName ? number(OverheadKey) : std::nullopt});
}

void TfrmMain::SaveSettings()
{
    rtl::IniFile ini(FIniPath);
    ini.WriteBool(Section, QStringLiteral("RadioMem"), rabMem->isChecked());
    ini.WriteBool(Section, QStringLiteral("RadioBRV"), rabRateV->isChecked());
    ini.WriteBool(Section, QStringLiteral("RadioBRA"), rabRateA->isChecked());
    ini.WriteBool(Section, QStringLiteral("RadioTime"), rabRecTime->isChecked());
    ini.WriteString(Section, QStringLiteral("MemorySize"), rtl::NumberToText(nvaMem->Value()));
    ini.WriteInteger(Section, QStringLiteral("VideoBitRate"), TruncatedLow32(nvaRateV->Value()));
    ini.WriteInteger(Section, QStringLiteral("AudioBitRate"), TruncatedLow32(nvaRateA->Value()));
    ini.WriteString(Section, QStringLiteral("RecordTime"), rtl::TimeToText(dtpRecTime->DateTime()));
    // Our keys once the choice has left the formula, so that a file of one who never chose stays as designed.
    const auto &measured = FPackaging.measuredOverhead;
    if (!FPackaging.IsFormula() || FPackaging.frameRate != DefaultFrameRate ||
        !ini.ReadString(Section, ContainerKey, QString()).isEmpty()) {
        ini.WriteString(Section, ContainerKey, measured ? MeasuredName : ContainerName(FPackaging.container));
        ini.WriteString(Section, FrameRateKey, QString::number(FPackaging.frameRate));
    }
    if (measured)
        ini.WriteString(Section, OverheadKey, QString::number(*measured, 'g', 15));
    // A per-user settings folder is made on the first save; when that fails, so does the save, with its error.
    QDir().mkpath(QFileInfo(FIniPath).absolutePath());
    ini.Save();
}
