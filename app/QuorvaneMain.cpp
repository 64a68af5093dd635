#include "QuorvaneMain.h"

#include "Calculation.h"
#include "DateTime.h"
#include "Dialogs.h"
#include "FloatText.h"
#include "IniFile.h"
#include "NValEdit.h"
#include "RadioButton.h"
#include "TimePicker.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// The window's outer size of 389 x 255 less a 4-pixel sizing border and a 19-pixel caption, the frame it was
// designed with; Qt sizes a window by its client area.
constexpr QSize ClientSize(381, 228);

// 2004-04-25 00:30:00, the picker's value until the settings give it a time.
constexpr double DesignDateTime = 38102.0208333333;

// The named font where it is installed, otherwise a Japanese font of the same pixel height.
QFont DesignFont(const QString &name, const QString &installed, int pixelHeight)
{
    QFont font;
    font.setFamilies({name, installed});
    font.setPixelSize(pixelHeight);
    return font;
}

QFont PGothic(int pixelHeight)
{
    return DesignFont(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), pixelHeight);
}

QFont Gothic(int pixelHeight)
{
    return DesignFont(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"), pixelHeight);
}

QFont UIGothic(int pixelHeight)
{
    return DesignFont(QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"), pixelHeight);
}

// Labels size themselves to their caption: an installed font wider than the named one widens them rather than
// cutting the caption off. Without a font of its own a label shows the window's.
QLabel *NewLabel(QWidget *parent, const QRect &geometry, const QString &caption,
                 const std::optional<QFont> &font = std::nullopt)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    if (font)
        label->setFont(*font);
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

RadioButton *NewRadioButton(QWidget *parent, const QRect &geometry, const QString &caption)
{
    auto *button = new RadioButton(caption, parent);
    button->setGeometry(geometry);
    button->setFont(PGothic(16));
    return button;
}

// In the reading state, with its properties in the order a stored form applies them; Loaded() comes after the
// whole window is built.
TNValEdit *NewValEdit(QWidget *parent, const QRect &geometry, int maxDigits, int fixDecimal,
                      std::optional<long double> value)
{
    auto *edit = new TNValEdit(parent);
    edit->BeginReading();
    edit->setGeometry(geometry);
    edit->setFont(UIGothic(16));
    edit->SetMaxDigits(maxDigits);
    edit->SetFixDecimal(fixDecimal);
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

} // namespace

TfrmMain::TfrmMain(QString iniPath, QWidget *parent)
    : QWidget(parent)
    , FIniPath(std::move(iniPath))
{
    setWindowTitle(QStringLiteral("Quorvane"));
    move(194, 108);
    resize(ClientSize);
    setFont(PGothic(12));

    Label5 = NewLabel(this, {184, 64, 51, 12}, QStringLiteral("（MBytes）"));
    Label6 = NewLabel(this, {184, 96, 46, 12}, QStringLiteral("（KBit/s）"));
    Label7 = NewLabel(this, {184, 128, 46, 12}, QStringLiteral("（KBit/s）"));
    Label8 = NewLabel(this, {184, 160, 58, 12}, QStringLiteral("（hh:mm:ss）"));
    Label1 = NewLabel(this, {16, 8, 348, 19}, QStringLiteral("ビデオ録画時間・記憶容量･ビットレート計算"), PGothic(19));

    cmdCalc = new QPushButton(QStringLiteral("計算"), this);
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

    rabMem = NewRadioButton(Panel1, {8, 16, 113, 17}, QStringLiteral("記憶容量"));
    rabMem->setChecked(true);
    rabRateV = NewRadioButton(Panel1, {8, 48, 145, 17}, QStringLiteral("ビデオビットレート"));
    rabRateA = NewRadioButton(Panel1, {8, 80, 137, 17}, QStringLiteral("音声ビットレート"));
    rabRecTime = NewRadioButton(Panel1, {8, 112, 113, 17}, QStringLiteral("録画時間"));

    nvaRateV = NewValEdit(this, {248, 88, 73, 24}, 6, 0, 1000);
    nvaRateA = NewValEdit(this, {248, 120, 73, 24}, 6, 0, 128);
    nvaMem = NewValEdit(this, {248, 56, 81, 24}, 7, 1, std::nullopt);

    // Only the checked radio button takes Tab focus, so the chain holds all four in their group order.
    QWidget *const tabOrder[] = {cmdCalc,    dtpRecTime, rabMem,   rabRateV, rabRateA,
                                 rabRecTime, nvaRateV,   nvaRateA, nvaMem};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (TNValEdit *edit : {nvaRateV, nvaRateA, nvaMem})
        edit->Loaded();

    rtl::Guarded([this] { FormCreate(); });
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
        Calculate(unknown, nvaMem->Value(), nvaRateV->Value(), nvaRateA->Value(), dtpRecTime->Time());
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
    SaveSettings();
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
    // A per-user settings folder is made on the first save; when that fails, so does the save, with its error.
    QDir().mkpath(QFileInfo(FIniPath).absolutePath());
    ini.Save();
}
