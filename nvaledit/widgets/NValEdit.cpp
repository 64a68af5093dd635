// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "NValEdit/NValEdit.h"

#include "Messages.h"
#include "NValEditAccessible.h"

#include <QEvent>
#include <QScopedValueRollback>

#include <exception>

namespace {

// Reports a conflicting setting to the form designer.
void ReportConflict(const QString &message)
{
    nvaledit::MessageBeep();
    nvaledit::ShowMessage(message);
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
    FModel.SetDisplayListener([this] { ShowModelText(); });
}

void TNValEdit::Loaded()
{
    FMouseActivated = false;
    FDblClicked = false;
    FDisplayDone = false;
    const QScopedValueRollback detach(FOnChangeDetached, true);
    React(FModel.Loaded());
}

void TNValEdit::Notify(const NValResult &result)
{
    if (result.refused)
        nvaledit::MessageBeep();
    for (const NValNotice &notice : result.notices) {
        if (notice.beep)
            nvaledit::MessageBeep();
        nvaledit::ShowMessage(notice.text);
    }
}

void TNValEdit::Apply(const NValResult &result)
{
    Notify(result);
    if (result.Conflicted())
        throw TNValEditConflict(result.conflict);
}

// Qt's event loop does not carry exceptions: a conflict from the user's input is shown, and the model, which
// undid the command, is shown again.
void TNValEdit::React(const NValResult &result)
{
    Notify(result);
    if (result.Conflicted()) {
        ReportConflict(result.conflict);
        ShowModelText();
    }
}

template <class Writer>
bool TNValEdit::WriteReporting(Writer write)
{
    // The model undoes a refused setting itself.
    try {
        write();
        return true;
    } catch (const std::exception &error) {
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
            ShowValue(Value());
        setCursorPosition(static_cast<int>(text().size()));
    }
    Change();
}

void TNValEdit::Change()
{
    if (Reading())
        return;
    setModified(true);
    if (!FOnChangeDetached)
        Q_EMIT OnChange();
}

void TNValEdit::SetMaxDigits(int n)
{
    Apply(FModel.SetMaxDigits(n));
}

void TNValEdit::SetFixDecimal(int n)
{
    Apply(FModel.SetFixDecimal(n));
}

void TNValEdit::SetPrmtNegative(bool b)
{
    Apply(FModel.SetPrmtNegative(b));
}

void TNValEdit::SetValue(long double v)
{
    Apply(FModel.SetValue(v));
}

void TNValEdit::SetPutAComma(bool b)
{
    Apply(FModel.SetPutAComma(b));
}

// An edit not yet placed on a form shows the new character with its next value.
void TNValEdit::SetLeadingChar(QChar c)
{
    FModel.SetLeadingChar(c);
    if (parentWidget())
        Apply(FModel.Refresh());
}

void TNValEdit::SetMinusColor(const QColor &c)
{
    FMinusColor = c;
    FModel.StoreAndShow(FModel.Value());
}

// ---- display ----

// The one place the shown text is set.
void TNValEdit::ShowModelText()
{
    if (FMinusColor != FPlusColor) {
        FColorBusy = true;
        SetFontColor(FModel.ShownNegative() ? FMinusColor : FPlusColor);
        FColorBusy = false;
    }

    const QString s = FModel.Text();
    FDisplayDone = false;
    if (text() != s) {
        setText(s);
        AnnounceShownText(this);
    }
    FDisplayDone = true;
    setCursorPosition(static_cast<int>(s.size()));

    if (FModel.Value() != FNotifiedValue) {
        FNotifiedValue = FModel.Value();
        Q_EMIT valueChanged(static_cast<double>(FNotifiedValue));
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
    const bool negative = Value() < 0 || FModel.Typing().minus;
    if (c == FPlusColor && !negative)
        return;
    if (FPlusColor == FMinusColor) {
        if (FModel.Designing())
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

// ---- Qt-style writers ----

void TNValEdit::setAutoSelect(bool b)
{
    WriteReporting([&] { SetAutoSelect(b); });
}
void TNValEdit::setMaxDigits(int n)
{
    WriteReporting([&] { SetMaxDigits(n); });
}
void TNValEdit::setPrmtNegative(bool b)
{
    WriteReporting([&] { SetPrmtNegative(b); });
}
void TNValEdit::setFixDecimal(int n)
{
    WriteReporting([&] { SetFixDecimal(n); });
}
void TNValEdit::setDelAllClear(bool b)
{
    WriteReporting([&] { SetDelAllClear(b); });
}
void TNValEdit::setLeadingChar(QChar c)
{
    WriteReporting([&] { SetLeadingChar(c); });
}
void TNValEdit::setZeroDisplay(bool b)
{
    WriteReporting([&] { SetZeroDisplay(b); });
}
void TNValEdit::setValue(double v)
{
    WriteReporting([&] { SetValue(v); });
}
void TNValEdit::setPutAComma(bool b)
{
    WriteReporting([&] { SetPutAComma(b); });
}
void TNValEdit::setEnterNext(bool b)
{
    WriteReporting([&] { SetEnterNext(b); });
}
void TNValEdit::setArrowNext(bool b)
{
    WriteReporting([&] { SetArrowNext(b); });
}
void TNValEdit::setMinusColor(const QColor &c)
{
    WriteReporting([&] { SetMinusColor(c); });
}
