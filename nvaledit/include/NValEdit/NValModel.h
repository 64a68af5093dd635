// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <functional>

/// A message a command leaves for the user: shown in a box, with a beep first when `beep` is set.
struct NValNotice {
    QString text;     ///< the message, in the user's language where a translation is installed
    bool beep = true; ///< a beep comes before the box
    /// Equal when text and beep are.
    bool operator==(const NValNotice &) const = default;
};

/// What a command or writer asks of its front-end; the model itself never sounds or shows anything.
struct NValResult {
    /// The key changed nothing or could not do all it asked (the widget beeps).
    bool refused = false;
    /// Design mode only: settings that were corrected, to be shown in this order.
    QList<NValNotice> notices;
    /// Design mode only: the setting conflicts with the others and was not applied; the model is as it was.
    QString conflict;

    /// The command was refused as a conflict (design mode only).
    bool Conflicted() const { return !conflict.isEmpty(); }
};

/// The typing state: what has been typed beyond the value itself.
struct NValTyping {
    int digits = 0;     ///< digits shown and counted against MaxDigits, integer digits and decimals together
    int decimals = 0;   ///< of those, the decimals
    bool point = false; ///< a decimal point is shown (typed, or part of the value's text)
    bool minus = false; ///< a minus sign is shown (typed, or the value is negative)
    /// The integer digits shown.
    int IntegerDigits() const { return digits - decimals; }
    /// Equal when every member is.
    bool operator==(const NValTyping &) const = default;
};

/// The numeric edit without a user interface: an 80-bit value, the settings that shape it, the text shown for it
/// and the calculator-style typing that changes it. Front-ends turn their events into the commands below, show
/// Text() whenever the display listener runs, and act on the returned NValResult (beep, message).
class NValModel {
public:
    /// A model with the defaults: MaxDigits 9, free decimals, negative values allowed, grouping, value 0.
    NValModel();

    // ---- settings ----
    /// Digits allowed, integer digits and decimals together.
    int MaxDigits() const { return d.maxDigits; }
    /// 1 to 15; fewer digits than the value needs limit the value (design mode: a notice and the value becomes 0).
    NValResult SetMaxDigits(int n);
    /// The fixed number of decimals, or -1 for free decimals.
    int FixDecimal() const { return d.fixDecimal; }
    /// -1 (free decimals) or 0 to MaxDigits - 1; surplus decimals of the value are cut.
    NValResult SetFixDecimal(int n);
    /// Negative values are allowed.
    bool PrmtNegative() const { return d.prmtNegative; }
    /// Sets PrmtNegative(); without it a negative value becomes positive.
    NValResult SetPrmtNegative(bool b);
    /// Delete clears the number even without a selection.
    bool DelAllClear() const { return d.delAllClear; }
    /// Sets DelAllClear().
    void SetDelAllClear(bool b) { d.delAllClear = b; }
    /// The character shown before the number, a space for none.
    QChar LeadingChar() const { return d.leadingChar; }
    /// Stores the character (control characters become a space) without rebuilding the text: see Refresh().
    void SetLeadingChar(QChar c);
    /// Zero shows as "0" rather than as an empty text.
    bool ZeroDisplay() const { return d.zeroDisplay; }
    /// Sets ZeroDisplay().
    void SetZeroDisplay(bool b);
    /// The integer digits are grouped by three.
    bool PutAComma() const { return d.putAComma; }
    /// Sets PutAComma().
    NValResult SetPutAComma(bool b);
    /// In a form designer conflicting settings are reported instead of corrected.
    bool Designing() const { return d.designing; }
    /// Sets Designing().
    void SetDesigning(bool b) { d.designing = b; }

    // ---- value ----
    /// The value, an x87 80-bit extended number.
    long double Value() const { return d.value; }
    /// Limits v to the digit settings (NaN reads as 0) and shows it with the typing state it implies.
    NValResult SetValue(long double v);
    /// Applies the value once more under the current settings.
    NValResult Refresh() { return SetValue(d.value); }
    /// The largest magnitude SetValue keeps with the current digit settings.
    long double MaxMagnitude() const;
    /// The number a pasted or outside text stands for: half- or full-width digits, a leading character or currency
    /// sign, a sign, one point and correctly placed grouping separators, the locale's as shown or "." and ",";
    /// blanks and line breaks around it are ignored. Anything else reads as 0.
    long double TextToValue(const QString &text) const;

    // ---- display ----
    /// The text of the last display, with the locale's separators.
    const QString &Text() const { return d.text; }
    /// The last display showed a negative value or a typed minus sign.
    bool ShownNegative() const { return d.shownNegative; }
    /// The typing state of the last display.
    NValTyping Typing() const { return d.typing; }
    /// Rebuilds the text for v with the current typing state, without storing v.
    void ShowValue(long double v);
    /// Stores v as the value, then shows it.
    void StoreAndShow(long double v);
    /// Called after every display (not while reading), so that the front-end can show the text.
    void SetDisplayListener(std::function<void()> listener) { displayed = std::move(listener); }

    /// While a form builds the control, the writers store and check but display nothing.
    void BeginReading() { d.reading = true; }
    /// Between BeginReading() and Loaded().
    bool Reading() const { return d.reading; }
    /// Ends the reading state: the typing state is reset and the value applied once more and shown.
    NValResult Loaded();

    // ---- typing ----
    /// The edit commands; `replacing` says the whole number is selected, so the key replaces it.
    /// The key of a digit 0 to 9; refused where the digit settings leave no room.
    NValResult Digit(int digit, bool replacing = false);
    /// The key "." (the decimal point).
    NValResult Point(bool replacing = false);
    /// The key "-" (the sign).
    NValResult Minus(bool replacing = false);
    /// The Backspace key: the last character typed goes.
    NValResult Backspace(bool replacing = false);
    /// Clears the number when it is selected or DelAllClear is set; otherwise does nothing.
    NValResult Delete(bool replacing = false);
    /// The value becomes 0.
    NValResult Clear() { return SetValue(0); }
    /// The value becomes what the text reads as (TextToValue).
    NValResult PasteText(const QString &text) { return SetValue(TextToValue(text)); }
    /// A typed character: a digit, "." or "-"; anything else is ignored.
    NValResult Type(QChar c, bool replacing = false);
    /// Remembers the value for Restore (the front-ends do it when the focus comes or goes).
    void SaveValue() { d.savedValue = d.value; }
    /// The value SaveValue() remembered.
    long double SavedValue() const { return d.savedValue; }
    /// The value saved last comes back.
    NValResult Restore() { return SetValue(d.savedValue); }

private:
    struct Data {
        int maxDigits = 9;
        int fixDecimal = -1;
        bool prmtNegative = true;
        bool delAllClear = false;
        QChar leadingChar = QLatin1Char(' ');
        bool zeroDisplay = false;
        bool putAComma = true;
        bool designing = false;
        bool reading = false;
        long double value = 0;
        long double savedValue = 0;
        NValTyping typing;
        QString text;
        bool shownNegative = false;
    };

    /// Runs a writer so that a conflict it raises leaves the model as it was.
    template <class Writer>
    NValResult Atomic(Writer write);
    void ApplyValue(long double v);
    long double CheckSign(long double v);
    void FitDigits(long double magnitude);
    void ClearEntry();

    Data d;
    std::function<void()> displayed;
};
