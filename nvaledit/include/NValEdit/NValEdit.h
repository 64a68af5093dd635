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

/// What SetValue and the SetX writers throw in design mode: a setting that conflicts with the others.
class TNValEditConflict : public std::runtime_error {
public:
    /// The conflict with its reason, such as "MaxDigits と矛盾します".
    explicit TNValEditConflict(const QString &message)
        : std::runtime_error(message.toStdString())
        , message_(message)
    {
    }
    /// The reason, as the message box shows it.
    const QString &message() const { return message_; }

private:
    QString message_;
};

/// A one-line edit that holds an extended value instead of free text: the Qt Widgets front-end of NValModel,
/// which holds the value, its rules, the typing state and the shown text. The edit turns events into the model's
/// commands, shows its text right-aligned in its own font colour for negative values, beeps where the model
/// refuses a key and shows its design-time messages.
class TNValEdit : public QLineEdit {
    Q_OBJECT
    /// Focus by keyboard selects the whole text, so the next key replaces the number.
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE setAutoSelect)
    // The control's own properties, in the order a stored form applies them. Designer saves a form's properties in
    // this order and uic sets them in the order they stand in the form, so MaxDigits comes before FixDecimal and
    // both before Value.
    /// Digits allowed, integer digits and decimals together: 1 to 15 (default 9).
    Q_PROPERTY(int MaxDigits READ MaxDigits WRITE setMaxDigits)
    /// Negative values are allowed (default true).
    Q_PROPERTY(bool PrmtNegative READ PrmtNegative WRITE setPrmtNegative)
    /// The fixed number of decimals, 0 to MaxDigits - 1, or -1 for free decimals (default -1).
    Q_PROPERTY(int FixDecimal READ FixDecimal WRITE setFixDecimal)
    /// Delete clears the number even without a selection (default false).
    Q_PROPERTY(bool DelAllClear READ DelAllClear WRITE setDelAllClear)
    /// The character shown before the number, such as a currency sign; a space for none (the default).
    Q_PROPERTY(QChar LeadingChar READ LeadingChar WRITE setLeadingChar)
    /// Zero shows as "0" rather than as an empty text (default false).
    Q_PROPERTY(bool ZeroDisplay READ ZeroDisplay WRITE setZeroDisplay)
    /// The value. QVariant knows no long double: through the property system Value is a double (see
    /// valueAsDouble(), setValue()); Value() and SetValue() keep 80 bits.
    Q_PROPERTY(double Value READ valueAsDouble WRITE setValue NOTIFY valueChanged USER true)
    /// The integer digits are grouped by three (default true).
    Q_PROPERTY(bool PutAComma READ PutAComma WRITE setPutAComma)
    /// Enter moves the focus to the next control (default false).
    Q_PROPERTY(bool EnterNext READ EnterNext WRITE setEnterNext)
    /// Up and Down move the focus to the previous and next control (default false).
    Q_PROPERTY(bool ArrowNext READ ArrowNext WRITE setArrowNext)
    /// The font colour of a negative value; other values keep the palette's text colour.
    Q_PROPERTY(QColor MinusColor READ MinusColor WRITE setMinusColor)

public:
    /// An edit showing the value 0 with the default settings, right-aligned.
    explicit TNValEdit(QWidget *parent = nullptr);

    /// The AutoSelect property.
    bool AutoSelect() const { return FAutoSelect; }
    /// Sets the AutoSelect property.
    void SetAutoSelect(bool b) { FAutoSelect = b; }

    /// @name Readers of the properties
    /// Each returns the property of its name; Value() gives the whole 80-bit value.
    ///@{
    int MaxDigits() const { return FModel.MaxDigits(); }        ///< The MaxDigits property.
    bool PrmtNegative() const { return FModel.PrmtNegative(); } ///< The PrmtNegative property.
    int FixDecimal() const { return FModel.FixDecimal(); }      ///< The FixDecimal property.
    bool DelAllClear() const { return FModel.DelAllClear(); }   ///< The DelAllClear property.
    QChar LeadingChar() const { return FModel.LeadingChar(); }  ///< The LeadingChar property.
    bool ZeroDisplay() const { return FModel.ZeroDisplay(); }   ///< The ZeroDisplay property.
    long double Value() const { return FModel.Value(); }        ///< The Value property.
    bool PutAComma() const { return FModel.PutAComma(); }       ///< The PutAComma property.
    bool EnterNext() const { return FEnterNext; }               ///< The EnterNext property.
    bool ArrowNext() const { return FArrowNext; }               ///< The ArrowNext property.
    QColor MinusColor() const { return FMinusColor; }           ///< The MinusColor property.
    ///@}

    /// @name Writers of the properties
    /// Each sets the property of its name and shows the value under the new setting. In design mode (SetDesigning())
    /// SetMaxDigits, SetPrmtNegative, SetFixDecimal, SetValue and SetPutAComma throw TNValEditConflict for a setting
    /// that conflicts with the others, leaving the control as it was; the Qt-style writers below report it instead.
    ///@{
    void SetMaxDigits(int n);                                 ///< Sets the MaxDigits property.
    void SetPrmtNegative(bool b);                             ///< Sets the PrmtNegative property.
    void SetFixDecimal(int n);                                ///< Sets the FixDecimal property.
    void SetDelAllClear(bool b) { FModel.SetDelAllClear(b); } ///< Sets the DelAllClear property.
    void SetLeadingChar(QChar c);                             ///< Sets the LeadingChar property.
    void SetZeroDisplay(bool b) { FModel.SetZeroDisplay(b); } ///< Sets the ZeroDisplay property.
    void SetValue(long double v);                             ///< Sets the Value property.
    void SetPutAComma(bool b);                                ///< Sets the PutAComma property.
    void SetEnterNext(bool b) { FEnterNext = b; }             ///< Sets the EnterNext property.
    void SetArrowNext(bool b) { FArrowNext = b; }             ///< Sets the ArrowNext property.
    void SetMinusColor(const QColor &c);                      ///< Sets the MinusColor property.
    ///@}

    /// The model behind the edit: its typing state, shown text and value rules, for reading.
    const NValModel &Model() const { return FModel; }

    /// The shown text; it has no writer of its own.
    QString Text() const { return text(); }

    /// The number a pasted or outside text stands for: half- or full-width digits, a leading character or currency
    /// sign, a sign, one point and correctly placed grouping separators, the locale's as shown or "." and ",";
    /// blanks and line breaks around it are ignored. Anything else reads as 0.
    long double TextToValue(const QString &text) const { return FModel.TextToValue(text); }

    /// The largest magnitude SetValue keeps with the current digit settings.
    long double MaxMagnitude() const { return FModel.MaxMagnitude(); }

    /// Rebuilds the text for v with the current digit state, without storing v.
    void ShowValue(long double v) { FModel.ShowValue(v); }
    /// Stores v as the value, then shows it.
    void StoreAndShow(long double v) { FModel.StoreAndShow(v); }

    /// While a form builds the control, its writers store and check but display nothing.
    void BeginReading() { FModel.BeginReading(); }
    /// Between BeginReading() and Loaded().
    bool Reading() const { return FModel.Reading(); }
    /// Ends the reading state: the value is applied once more and shown, without an OnChange for that display.
    void Loaded();

    /// In a form designer conflicting settings are reported (exceptions, beep and message) instead of corrected.
    void SetDesigning(bool b) { FModel.SetDesigning(b); }

    /// @name Writers in Qt's naming
    /// The writers that uic, Designer and setProperty call. Each runs the writer above; a conflict that design mode
    /// raises is shown as the control's message (beep and box) instead of thrown, and leaves the control as it was.
    ///@{
    void setAutoSelect(bool b);          ///< Sets the AutoSelect property, reporting a conflict.
    void setMaxDigits(int n);            ///< Sets the MaxDigits property, reporting a conflict.
    void setPrmtNegative(bool b);        ///< Sets the PrmtNegative property, reporting a conflict.
    void setFixDecimal(int n);           ///< Sets the FixDecimal property, reporting a conflict.
    void setDelAllClear(bool b);         ///< Sets the DelAllClear property, reporting a conflict.
    void setLeadingChar(QChar c);        ///< Sets the LeadingChar property, reporting a conflict.
    void setZeroDisplay(bool b);         ///< Sets the ZeroDisplay property, reporting a conflict.
    void setPutAComma(bool b);           ///< Sets the PutAComma property, reporting a conflict.
    void setEnterNext(bool b);           ///< Sets the EnterNext property, reporting a conflict.
    void setArrowNext(bool b);           ///< Sets the ArrowNext property, reporting a conflict.
    void setMinusColor(const QColor &c); ///< Sets the MinusColor property, reporting a conflict.
    ///@}
    /// As the writers above; the double is taken exactly as it is (0.1 becomes 0.1000000000000000055511151231257827).
    void setValue(double v);

    /// Value rounded to the nearest double.
    double valueAsDouble() const { return static_cast<double>(FModel.Value()); }

Q_SIGNALS:
    /// The text changed, whatever caused it.
    void OnChange();
    /// A display showed a value other than the one last announced; it carries Value rounded to a double.
    void valueChanged(double value);
    /// The context menu holds the edit's own entries and is about to open: a host program adds its own actions
    /// or submenus to `menu` here (a direct connection; the menu lives until it closes).
    void contextMenuAboutToShow(QMenu *menu);

protected:
    /// @name Event handlers
    /// The user's keys, focus, mouse, clipboard and context menu become the model's commands. None of them throws:
    /// a design-mode conflict is reported as the Qt-style writers report it.
    ///@{
    bool event(QEvent *event) override;                       ///< Reimplemented from QLineEdit.
    void changeEvent(QEvent *event) override;                 ///< Reimplemented from QLineEdit.
    void keyPressEvent(QKeyEvent *event) override;            ///< Reimplemented from QLineEdit.
    void inputMethodEvent(QInputMethodEvent *event) override; ///< Reimplemented from QLineEdit.
    void focusInEvent(QFocusEvent *event) override;           ///< Reimplemented from QLineEdit.
    void focusOutEvent(QFocusEvent *event) override;          ///< Reimplemented from QLineEdit.
    void mouseDoubleClickEvent(QMouseEvent *event) override;  ///< Reimplemented from QLineEdit.
    void mouseReleaseEvent(QMouseEvent *event) override;      ///< Reimplemented from QLineEdit.
    void contextMenuEvent(QContextMenuEvent *event) override; ///< Reimplemented from QLineEdit.
    ///@}

private:
    /// Shows the model's last display: font colour, text, caret at the end, and valueChanged when due.
    void ShowModelText();
    /// Beeps for a refused key and shows design-time notices.
    void Notify(const NValResult &result);
    /// For the SetX writers: Notify, then throws a conflict.
    void Apply(const NValResult &result);
    /// For the user's input: Notify, then reports a conflict (beep and message) instead of throwing it.
    void React(const NValResult &result);
    void TextChanged();
    void Change();
    /// Runs a writer for a Qt-style setter; false when a conflict was reported instead of applied.
    template <class Writer>
    bool WriteReporting(Writer write);
    void FontChanged();

    /// Keyboard entry: the key-down stage, the clipboard keys, then the character stage.
    bool KeyDown(QKeyEvent *event);
    static bool IsClipboardKey(const QKeyEvent *event);
    bool ClipboardKey(QKeyEvent *event);
    void KeyPress(QChar c);

    void MouseUp();

    /// The clipboard messages: each lets the base edit act (paste excepted), then sets the value anew.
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
    long double FNotifiedValue = 0; ///< the value valueChanged last carried

    bool FAutoSelect = true;
    bool FOnChangeDetached = false;
    bool FBaseEditing = false; ///< the base edit changes the text itself (cut, clear, undo)
};
