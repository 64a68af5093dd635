// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "NValEdit.h"

#include "Exception.h"
#include "FloatText.h"
#include "Messages.h"
#include "NValEditAccessible.h"

#include <QEvent>
#include <QScopedValueRollback>

#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <tuple>

namespace {

// A power of ten as the nearest extended value to its decimal text, e.g. ("5.0e-", 9) for 5e-9.
long double DecimalPower(const char *mantissaAndE, int exponent)
{
    const std::string text = mantissaAndE + std::to_string(exponent);
    long double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The number of digits in the text of a magnitude shown with the given decimals.
int ShownDigits(long double magnitude, int decimals)
{
    return static_cast<int>(rtl::FormatFixed(magnitude, decimals).size()) - (decimals > 0 ? 1 : 0);
}

// Reports a conflicting setting to the form designer.
void ReportConflict(const QString &message)
{
    rtl::MessageBeep();
    rtl::ShowMessage(message);
}

} // namespace

TNValEdit::TNValEdit(QWidget *parent)
    : QLineEdit(parent)
{
    InstallNValEditAccessibility();
    FPlusColor = FontColor();
    FMinusColor = FPlusColor;
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAcceptDrops(false); // a drop would insert free text
    connect(this, &QLineEdit::textChanged, this, &TNValEdit::TextChanged);
}

void TNValEdit::Loaded()
{
    FReading = false;
    FPointShown = false;
    FShowDecimals = 0;
    FShowWidth = 0;
    FMinusShown = false;
    FMouseActivated = false;
    FDblClicked = false;
    FDisplayDone = false;
    {
        const QScopedValueRollback detach(FOnChangeDetached, true);
        SetValue(FValue);
    }
    FSavedValue = FValue;
}

template <class Writer>
bool TNValEdit::WriteReporting(Writer write)
{
    // A refused SetValue stores nothing, but the writer's own setting and the digit state may already be new.
    const auto state = [this] {
        return std::tie(FMaxDigits, FFixDecimal, FPrmtNegative, FLeadingChar, FPutAComma, FShowWidth,
                        FShowDecimals, FPointShown, FMinusShown);
    };
    const auto before = std::apply([](auto... field) { return std::tuple(field...); }, state());
    try {
        write();
        return true;
    } catch (const std::exception &error) {
        state() = before;
        ReportConflict(QString::fromUtf8(error.what()));
        return false;
    }
}

// Text written by anyone but the control's own display is read back into the value, once the control is placed
// and has shown a value.
void TNValEdit::TextChanged()
{
    if (FDisplayDone && !FBaseEditing && parentWidget()) {
        // A text that design mode refuses gives way to the value's own text again.
        if (!WriteReporting([this] { SetValue(TextToValue(text())); }))
            ShowValue(FValue);
        setCursorPosition(static_cast<int>(text().size()));
    }
    Change();
}

void TNValEdit::Change()
{
    if (FReading)
        return;
    setModified(true);
    if (!FOnChangeDetached)
        emit OnChange();
}

void TNValEdit::SetPutAComma(bool b)
{
    FPutAComma = b;
    SetValue(FValue);
}

void TNValEdit::SetLeadingChar(QChar c)
{
    FLeadingChar = c.unicode() < 0x20 ? QLatin1Char(' ') : c;
    if (parentWidget())
        SetValue(FValue);
}

void TNValEdit::SetZeroDisplay(bool b)
{
    FZeroDisplay = b;
    StoreAndShow(FValue);
}

void TNValEdit::SetMinusColor(const QColor &c)
{
    FMinusColor = c;
    StoreAndShow(FValue);
}

// ---- display ----

void TNValEdit::StoreAndShow(long double v)
{
    FValue = v;
    ShowValue(v);
}

void TNValEdit::ShowValue(long double v)
{
    if (FReading)
        return;

    if (FMinusColor != FPlusColor) {
        FColorBusy = true;
        SetFontColor(v < 0 || FMinusShown ? FMinusColor : FPlusColor);
        FColorBusy = false;
    }

    QString s;
    if (v != 0 || FPointShown) {
        std::string fixed = rtl::FormatFixed(v, FShowDecimals, FPutAComma);
        if (FPointShown && FShowDecimals == 0 && FShowWidth < FMaxDigits)
            fixed += '.';
        s = rtl::LocalizeNumber(fixed); // the typed point too is the locale's
    } else {
        FShowDecimals = 0;
        FShowWidth = 0;
        if (FZeroDisplay)
            s = QStringLiteral("0");
    }
    if (FMinusShown && !s.contains(QLatin1Char('-')))
        s.prepend(QLatin1Char('-'));
    if (FLeadingChar.unicode() > 0x20 && (FZeroDisplay || v != 0 || FMinusShown || FPointShown))
        s.prepend(FLeadingChar);

    FDisplayDone = false;
    if (text() != s) {
        setText(s);
        AnnounceShownText(this);
    }
    FDisplayDone = true;
    setCursorPosition(static_cast<int>(s.size()));

    if (FValue != FNotifiedValue) {
        FNotifiedValue = FValue;
        emit valueChanged(static_cast<double>(FValue));
    }
}

QColor TNValEdit::FontColor() const
{
    return palette().color(QPalette::Active, QPalette::Text);
}

void TNValEdit::SetFontColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Text, c);
    p.setColor(QPalette::Inactive, QPalette::Text, c);
    setPalette(p);
}

void TNValEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        FontChanged();
}

// Keeps a font colour given from outside as the colour of non-negative values, while a shown negative
// value stays in the minus colour.
void TNValEdit::FontChanged()
{
    const QColor c = FontColor();
    if (FColorBusy) {
        FColorBusy = false;
        return;
    }
    const bool negative = FValue < 0 || FMinusShown;
    if (c == FPlusColor && !negative)
        return;
    if (FPlusColor == FMinusColor) {
        if (FDesigning)
            SetMinusColor(c);
        else
            FMinusColor = c;
        FPlusColor = c;
        return;
    }
    if (!negative) {
        FPlusColor = c;
        return;
    }
    if (c == FMinusColor)
        return;
    FColorBusy = true;
    SetFontColor(FMinusColor);
    FPlusColor = c;
}

// ---- value rules ----

void TNValEdit::SetValue(long double v)
{
    if (std::isnan(v))
        v = 0;
    const long double magnitude = CheckSign(v);

    // Limits: half a unit of the last place that can be shown, and the largest value that fits.
    long double threshold;
    const long double maximum = MaxMagnitude();
    if (FFixDecimal == -1) {
        threshold = DecimalPower("5.0e-", FMaxDigits);
        FShowDecimals = 0;
    } else {
        threshold = DecimalPower("5.0e-", FFixDecimal + 1);
        FShowDecimals = FFixDecimal;
    }
    FShowWidth = FMaxDigits;

    if (magnitude < threshold) {
        // Too small to show: keep the value itself, show zero.
        FShowWidth = FZeroDisplay ? 1 : 0;
        FShowDecimals = 0;
        FPointShown = false;
        FValue = FMinusShown ? -magnitude : magnitude;
        ShowValue(0);
        return;
    }
    long double limited = magnitude;
    if (magnitude >= maximum) {
        if (FDesigning && magnitude > maximum)
            throw rtl::Exception(QStringLiteral("MaxDigits, FixDecimal と矛盾します"));
        limited = maximum;
    }
    FitDigits(limited);
    StoreAndShow(FMinusShown ? -limited : limited);
}

long double TNValEdit::MaxMagnitude() const
{
    if (FFixDecimal == -1)
        return DecimalPower("1.0e", FMaxDigits) - 1;
    return DecimalPower("1.0e", FMaxDigits - FFixDecimal) - DecimalPower("1.0e-", FFixDecimal);
}

long double TNValEdit::CheckSign(long double v)
{
    FMinusShown = false;
    if (v >= 0)
        return v;
    if (FPrmtNegative)
        FMinusShown = true;
    else if (FDesigning)
        throw rtl::Exception(QStringLiteral("PrmtNegative と矛盾します"));
    return -v;
}

void TNValEdit::FitDigits(long double magnitude)
{
    std::string s = rtl::PlainText(magnitude);
    auto point = s.find('.');
    const auto maxChars = static_cast<size_t>(FMaxDigits) + 1;
    if (point != std::string::npos && s.size() > maxChars) {
        if (FDesigning)
            throw rtl::Exception(QStringLiteral("MaxDigits と矛盾します"));
        // The digits beyond MaxDigits are cut, not rounded, for this count.
        s = rtl::PlainText(*rtl::TextToFloat(std::string_view(s).substr(0, maxChars)));
        point = s.find('.');
    }
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1);
    if (FFixDecimal == -1) {
        FShowDecimals = decimals;
    } else {
        if (FDesigning && decimals > FFixDecimal)
            throw rtl::Exception(QStringLiteral("FixDecimal と矛盾します"));
        FShowDecimals = FFixDecimal;
    }
    // Typing goes on from the digits shown, and the rounding of the text may carry into one more integer digit
    // (99.7 shows 100). Free decimals make room for that digit.
    FShowWidth = ShownDigits(magnitude, FShowDecimals);
    if (FFixDecimal == -1 && FShowWidth > FMaxDigits) {
        --FShowDecimals;
        FShowWidth = ShownDigits(magnitude, FShowDecimals);
    }
    FPointShown = FShowDecimals > 0;
}

void TNValEdit::SetMaxDigits(int n)
{
    if (n < 1 || n > 15) {
        if (FDesigning)
            ReportConflict("MaxDigits は 1 から 15 までです。");
        return;
    }
    if (n <= FFixDecimal) {
        if (FDesigning)
            ReportConflict("小数桁指定と矛盾しています");
        return;
    }

    // Digits the current value needs, the fixed decimals counted in full.
    std::string s = rtl::PlainText(std::fabs(FValue));
    const auto point = s.find('.');
    int decimals = 0;
    if (point != std::string::npos) {
        decimals = static_cast<int>(s.size() - point - 1);
        s.erase(point, 1);
    }
    const int needed = static_cast<int>(s.size()) + std::max(FFixDecimal - decimals, 0);

    FMaxDigits = n;
    if (n < needed) {
        if (FDesigning) {
            ReportConflict("最大桁数を超えるため Value をゼロにします");
            SetValue(0);
        } else {
            SetValue(FValue);
        }
    }
}

void TNValEdit::SetFixDecimal(int n)
{
    if (n < -1 || n >= FMaxDigits) {
        if (FDesigning) {
            ReportConflict("値が不正です");
            return;
        }
        n = n < -1 ? -1 : FMaxDigits - 1;
    }
    FFixDecimal = n;
    if (n == -1)
        return;

    // Surplus decimals are cut, not rounded.
    std::string s = rtl::PlainText(std::fabs(FValue));
    const auto point = s.find('.');
    if (point != std::string::npos) {
        if (FDesigning && s.size() - point - 1 > static_cast<size_t>(n))
            ReportConflict("Value の小数桁数を指定桁数に変更します");
        s.resize(std::min(s.size(), point + 1 + static_cast<size_t>(n)));
    }
    const long double cut = *rtl::TextToFloat(s);
    SetValue(FValue < 0 ? -cut : cut);
}

void TNValEdit::SetPrmtNegative(bool b)
{
    FPrmtNegative = b;
    if (!b && FValue < 0) {
        if (FDesigning)
            rtl::ShowMessage(QStringLiteral("Value を正の数に変換します"));
        SetValue(-FValue);
    }
}

// ---- Qt-style writers ----

void TNValEdit::setAutoSelect(bool b) { WriteReporting([&] { SetAutoSelect(b); }); }
void TNValEdit::setMaxDigits(int n) { WriteReporting([&] { SetMaxDigits(n); }); }
void TNValEdit::setPrmtNegative(bool b) { WriteReporting([&] { SetPrmtNegative(b); }); }
void TNValEdit::setFixDecimal(int n) { WriteReporting([&] { SetFixDecimal(n); }); }
void TNValEdit::setDelAllClear(bool b) { WriteReporting([&] { SetDelAllClear(b); }); }
void TNValEdit::setLeadingChar(QChar c) { WriteReporting([&] { SetLeadingChar(c); }); }
void TNValEdit::setZeroDisplay(bool b) { WriteReporting([&] { SetZeroDisplay(b); }); }
void TNValEdit::setValue(double v) { WriteReporting([&] { SetValue(v); }); }
void TNValEdit::setPutAComma(bool b) { WriteReporting([&] { SetPutAComma(b); }); }
void TNValEdit::setEnterNext(bool b) { WriteReporting([&] { SetEnterNext(b); }); }
void TNValEdit::setArrowNext(bool b) { WriteReporting([&] { SetArrowNext(b); }); }
void TNValEdit::setMinusColor(const QColor &c) { WriteReporting([&] { SetMinusColor(c); }); }
