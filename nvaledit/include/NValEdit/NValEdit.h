// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "NValModel.h"

#include <QClipboard>
#include <QColor>
#include <QLineEdit>

#include <stdexcept>

class QContextMenuEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;

// What SetValue and the SetX writers throw in design mode: a setting that conflicts with the others.
class TNValEditConflict : public std::runtime_error {
public:
    explicit TNValEditConflict(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// A one-line edit that holds an extended value instead of free text: the Qt Widgets front-end of NValModel,
// which holds the value, its rules, the typing state and the shown text. The edit turns events into the model's
// commands, shows its text right-aligned in its own font colour for negative values, beeps where the model
// refuses a key and shows its design-time messages.
class TNValEdit : public QLineEdit {
    Q_OBJECT
    // Focus by keyboard selects the whole text, so the next key replaces the number.
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE setAutoSelect)
    // The control's own properties, in the order a stored form applies them. Designer saves a form's properties in
    // this order and uic sets them in the order they stand in the form, so MaxDigits comes before FixDecimal and
    // both before Value.
    Q_PROPERTY(int MaxDigits READ MaxDigits WRITE setMaxDigits)
    Q_PROPERTY(bool PrmtNegative READ PrmtNegative WRITE setPrmtNegative)
    Q_PROPERTY(int FixDecimal READ FixDecimal WRITE setFixDecimal)
    Q_PROPERTY(bool DelAllClear READ DelAllClear WRITE setDelAllClear)
    Q_PROPERTY(QChar LeadingChar READ LeadingChar WRITE setLeadingChar)
    Q_PROPERTY(bool ZeroDisplay READ ZeroDisplay WRITE setZeroDisplay)
    // QVariant knows no long double: through the property system Value is a double (see valueAsDouble, setValue).
    Q_PROPERTY(double Value READ valueAsDouble WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(bool PutAComma READ PutAComma WRITE setPutAComma)
    Q_PROPERTY(bool EnterNext READ EnterNext WRITE setEnterNext)
    Q_PROPERTY(bool ArrowNext READ ArrowNext WRITE setArrowNext)
    Q_PROPERTY(QColor MinusColor READ MinusColor WRITE setMinusColor)

public:
    explicit TNValEdit(QWidget *parent = nullptr);

    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool b) { FAutoSelect = b; }

    int MaxDigits() const { return FModel.MaxDigits(); }
    bool PrmtNegative() const { return FModel.PrmtNegative(); }
    int FixDecimal() const { return FModel.FixDecimal(); }
    bool DelAllClear() const { return FModel.DelAllClear(); }
    QChar LeadingChar() const { return FModel.LeadingChar(); }
    bool ZeroDisplay() const { return FModel.ZeroDisplay(); }
    long double Value() const { return FModel.Value(); }
    bool PutAComma() const { return FModel.PutAComma(); }
    bool EnterNext() const { return FEnterNext; }
    bool ArrowNext() const { return FArrowNext; }
    QColor MinusColor() const { return FMinusColor; }

    void SetMaxDigits(int n);
    void SetPrmtNegative(bool b);
    void SetFixDecimal(int n);
    void SetDelAllClear(bool b) { FModel.SetDelAllClear(b); }
    void SetLeadingChar(QChar c);
    void SetZeroDisplay(bool b) { FModel.SetZeroDisplay(b); }
    void SetValue(long double v);
    void SetPutAComma(bool b);
    void SetEnterNext(bool b) { FEnterNext = b; }
    void SetArrowNext(bool b) { FArrowNext = b; }
    void SetMinusColor(const QColor &c);

    // The model behind the edit: its typing state, shown text and value rules, for reading.
    const NValModel &Model() const { return FModel; }

    // The shown text; it has no writer of its own.
    QString Text() const { return text(); }

    // The number a pasted or outside text stands for: half- or full-width digits, a leading character or currency
    // sign, a sign, one point and correctly placed grouping separators, the locale's as shown or "." and ",";
    // blanks and line breaks around it are ignored. Anything else reads as 0.
    long double TextToValue(const QString &text) const { return FModel.TextToValue(text); }

    // The largest magnitude SetValue keeps with the current digit settings.
    long double MaxMagnitude() const { return FModel.MaxMagnitude(); }

    // Rebuilds the text for v with the current digit state, without storing v.
    void ShowValue(long double v) { FModel.ShowValue(v); }
    // Stores v as the value, then shows it.
    void StoreAndShow(long double v) { FModel.StoreAndShow(v); }

    // While a form builds the control, its writers store and check but display nothing.
    void BeginReading() { FModel.BeginReading(); }
    bool Reading() const { return FModel.Reading(); }
    // Ends the reading state: the value is applied once more and shown, without an OnChange for that display.
    void Loaded();

    // In a form designer conflicting settings are reported (exceptions, beep and message) instead of corrected.
    void SetDesigning(bool b) { FModel.SetDesigning(b); }

    // The writers in Qt's naming, which uic, Designer and setProperty call. Each runs the writer above; a conflict
    // that design mode raises is shown as the control's message (beep and box) instead of thrown, and leaves the
    // control as it was.
    void setAutoSelect(bool b);
    void setMaxDigits(int n);
    void setPrmtNegative(bool b);
    void setFixDecimal(int n);
    void setDelAllClear(bool b);
    void setLeadingChar(QChar c);
    void setZeroDisplay(bool b);
    // The double is taken exactly as it is (0.1 becomes 0.1000000000000000055511151231257827).
    void setValue(double v);
    void setPutAComma(bool b);
    void setEnterNext(bool b);
    void setArrowNext(bool b);
    void setMinusColor(const QColor &c);

    // Value rounded to the nearest double.
    double valueAsDouble() const { return static_cast<double>(FModel.Value()); }

signals:
    // The text changed, whatever caused it.
    void OnChange();
    // A display showed a value other than the one last announced; it carries Value rounded to a double.
    void valueChanged(double value);
    // The context menu holds the edit's own entries and is about to open: a host program adds its own actions
    // or submenus to `menu` here (a direct connection; the menu lives until it closes).
    void contextMenuAboutToShow(QMenu *menu);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Shows the model's last display: font colour, text, caret at the end, and valueChanged when due.
    void ShowModelText();
    // Beeps for a refused key and shows design-time notices.
    void Notify(const NValResult &result);
    // For the SetX writers: Notify, then throws a conflict.
    void Apply(const NValResult &result);
    // For the user's input: Notify, then reports a conflict (beep and message) instead of throwing it.
    void React(const NValResult &result);
    void TextChanged();
    void Change();
    // Runs a writer for a Qt-style setter; false when a conflict was reported instead of applied.
    template <class Writer>
    bool WriteReporting(Writer write);
    void FontChanged();

    // Keyboard entry: the key-down stage, the clipboard keys, then the character stage.
    bool KeyDown(QKeyEvent *event);
    static bool IsClipboardKey(const QKeyEvent *event);
    bool ClipboardKey(QKeyEvent *event);
    void KeyPress(QChar c);

    void MouseUp();

    // The clipboard messages: each lets the base edit act (paste excepted), then sets the value anew.
    void CopyMessage();
    void PasteMessage();
    void PasteFrom(QClipboard::Mode mode);
    void CutMessage();
    void ClearMessage();
    void UndoMessage();

    QColor FontColor() const;
    void SetFontColor(const QColor &c);

    NValModel FModel;
    bool FMouseActivated = false;
    bool FDblClicked = false;
    bool FEnterNext = false;
    bool FArrowNext = false;
    bool FDisplayDone = false;
    QColor FMinusColor;
    QColor FPlusColor;
    bool FColorBusy = false;
    long double FNotifiedValue = 0; // the value valueChanged last carried

    bool FAutoSelect = true;
    bool FOnChangeDetached = false;
    bool FBaseEditing = false; // the base edit changes the text itself (cut, clear, undo)
};
