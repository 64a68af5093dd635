// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "NValEdit/NValModel.h"

#include "FloatText.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace {

// A power of ten as the nearest extended value to its decimal text, e.g. ("5.0e-", 9) for 5e-9.
long double DecimalPower(const char *mantissaAndE, int exponent)
{
    // Reading the text avoids the error that repeated multiplication or division would build up.
    // The exponent must not be negative when the prefix already ends in "-": from_chars would stop
    // before the second sign and return just 5.
    const std::string text = mantissaAndE + std::to_string(exponent);
    long double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The number of digits in the text of a magnitude shown with the given decimals.
int ShownDigits(long double magnitude, int decimals)
{
    // Expects a magnitude, so no "-" is counted, and leaves grouping off. The zero before the
    // point counts as a digit: 0.5 with one decimal has two.
    return static_cast<int>(nvaledit::FormatFixed(magnitude, decimals).size()) - (decimals > 0 ? 1 : 0);
}

// A refusal does not imply that nothing changed: Point may already have cleared the point and
// decimals, and Digit may have rounded the value.
NValResult Refusal(bool refused = true)
{
    NValResult result;
    result.refused = refused;
    return result;
}

// A setting that design mode refuses; Atomic turns it into NValResult::conflict.
struct Conflict {
    QString message;
};

} // namespace

NValModel::NValModel() = default;

// Runs write on the live data and puts the earlier copy back if a Conflict is thrown. The rules
// throw before they reach ShowValue, so displayed never announces a state that is then undone.
// Notices gathered before the conflict stay in the result.
template <class Writer>
NValResult NValModel::Atomic(Writer write)
{
    NValResult result;
    Data before = d;
    try {
        write(result);
    } catch (const Conflict &conflict) {
        d = std::move(before);
        result.conflict = conflict.message;
    }
    return result;
}

NValResult NValModel::Loaded()
{
    // ShowValue does nothing while reading is set, so the flag must fall before SetValue. Both
    // assignments precede the copy made by Atomic and therefore survive a conflict. The saved
    // value is taken last, after the limits have been applied.
    d.reading = false;
    d.typing = {};
    NValResult result = SetValue(d.value);
    d.savedValue = d.value;
    return result;
}

void NValModel::SetLeadingChar(QChar c)
{
    // A space stands for no leading character, since ShowValue puts only characters above 0x20 in
    // front.
    d.leadingChar = c.unicode() < 0x20 ? QLatin1Char(' ') : c;
}

void NValModel::SetZeroDisplay(bool b)
{
    d.zeroDisplay = b;
    StoreAndShow(d.value);
}

NValResult NValModel::SetPutAComma(bool b)
{
    d.putAComma = b;
    // Unlike SetZeroDisplay this applies the value rules again, so an entry in progress is
    // normalised: with free decimals a typed "12." becomes "12".
    return SetValue(d.value);
}

// ---- display ----

void NValModel::StoreAndShow(long double v)
{
    // Applies no limits. The typing state must already fit v, because ShowValue takes the decimals
    // and the point from it.
    d.value = v;
    ShowValue(v);
}

void NValModel::ShowValue(long double v)
{
    if (d.reading)
        return;
    NValTyping &t = d.typing;
    d.shownNegative = v < 0 || t.minus;

    QString s;
    // A typed point keeps a zero visible as "0." even when zeros are otherwise hidden.
    if (v != 0 || t.point) {
        std::string fixed = nvaledit::FormatFixed(v, t.decimals, d.putAComma);
        // The bare point appears only while there is room for a digit after it.
        if (t.point && t.decimals == 0 && t.digits < d.maxDigits)
            fixed += '.';
        s = nvaledit::LocalizeNumber(fixed); // the typed point too is the locale's
    } else {
        // A plain zero takes up no digits, so leading zeros typed by the user do not use up
        // MaxDigits.
        t.decimals = 0;
        t.digits = 0;
        if (d.zeroDisplay)
            s = QStringLiteral("0");
    }
    // FormatFixed writes no sign for zero, yet a typed minus has to show before its first digit:
    // "-" or "-0".
    if (t.minus && !s.contains(QLatin1Char('-')))
        s.prepend(QLatin1Char('-'));
    // Added after the sign, so it stands outside it, as in "$-5". An entry shown as blank gets no
    // leading character.
    if (d.leadingChar.unicode() > 0x20 && (d.zeroDisplay || v != 0 || t.minus || t.point))
        s.prepend(d.leadingChar);
    // The text is stored before the callback, which can then read the new state.
    d.text = std::move(s);
    if (displayed)
        displayed();
}

// ---- value rules ----

NValResult NValModel::SetValue(long double v)
{
    return Atomic([&](NValResult &) { ApplyValue(v); });
}

// The setters call this inside their own Atomic rather than SetValue, so a conflict here also
// takes back the setting they have just changed.
void NValModel::ApplyValue(long double v)
{
    // NaN fails every ordered comparison, so CheckSign would take it for a negative number and the
    // limits below would miss it.
    if (std::isnan(v))
        v = 0;
    const long double magnitude = CheckSign(v);
    NValTyping &t = d.typing;

    // Limits: half a unit of the last place that can be shown, and the largest value that fits.
    long double threshold;
    // With MaxDigits 5 and FixDecimal 2 the maximum is 999.99 and the threshold 0.005, the
    // smallest magnitude that still shows as 0.01.
    const long double maximum = MaxMagnitude();
    if (d.fixDecimal == -1) {
        threshold = DecimalPower("5.0e-", d.maxDigits);
        t.decimals = 0;
    } else {
        threshold = DecimalPower("5.0e-", d.fixDecimal + 1);
        t.decimals = d.fixDecimal;
    }
    t.digits = d.maxDigits;

    if (magnitude < threshold) {
        // Too small to show: keep the value itself, show zero.
        t.digits = d.zeroDisplay ? 1 : 0;
        t.decimals = 0;
        // With the point left on, ShowValue(0) would show "0." instead of a plain or hidden zero.
        t.point = false;
        d.value = t.minus ? -magnitude : magnitude;
        ShowValue(0);
        return;
    }
    long double limited = magnitude;
    if (magnitude >= maximum) {
        // Exactly the maximum is no conflict. Outside design mode larger values, infinity
        // included, are lowered to it.
        if (d.designing && magnitude > maximum)
            throw Conflict{QCoreApplication::translate("TNValEdit", "MaxDigits, FixDecimal と矛盾します")};
        limited = maximum;
    }
    // Must come before StoreAndShow, which formats with the decimals set here.
    FitDigits(limited);
    StoreAndShow(t.minus ? -limited : limited);
}

// Fixed decimals take their share of MaxDigits: with 5 digits the limit is 99999 when decimals are
// free and 999.99 with two fixed ones.
long double NValModel::MaxMagnitude() const
{
    if (d.fixDecimal == -1)
        return DecimalPower("1.0e", d.maxDigits) - 1;
    return DecimalPower("1.0e", d.maxDigits - d.fixDecimal) - DecimalPower("1.0e-", d.fixDecimal);
}

long double NValModel::CheckSign(long double v)
{
    // Cleared first, so that a minus from an earlier entry does not stick to a positive value.
    // From here on the caller works with the magnitude and keeps the sign in typing.minus.
    d.typing.minus = false;
    if (v >= 0)
        return v;
    if (d.prmtNegative)
        d.typing.minus = true;
    else if (d.designing)
        throw Conflict{QCoreApplication::translate("TNValEdit", "PrmtNegative と矛盾します")};
    return -v;
}

// Works out how many decimals and digits the magnitude is shown with, without changing the value
// itself. With MaxDigits 5 and free decimals, 3.14159265 is cut to "3.1415" for the count, giving
// 4 decimals, but is shown rounded as 3.1416.
void NValModel::FitDigits(long double magnitude)
{
    NValTyping &t = d.typing;
    std::string s = nvaledit::PlainText(magnitude);
    auto point = s.find('.');
    const auto maxChars = static_cast<size_t>(d.maxDigits) + 1;
    if (point != std::string::npos && s.size() > maxChars) {
        if (d.designing)
            throw Conflict{QCoreApplication::translate("TNValEdit", "MaxDigits と矛盾します")};
        // The digits beyond MaxDigits are cut, not rounded, for this count.
        s = nvaledit::PlainText(*nvaledit::TextToFloat(std::string_view(s).substr(0, maxChars)));
        // The cut may end at the point: "12345.67" becomes "12345." and then "12345", so the old
        // position no longer holds.
        point = s.find('.');
    }
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1);
    if (d.fixDecimal == -1) {
        t.decimals = decimals;
    } else {
        if (d.designing && decimals > d.fixDecimal)
            throw Conflict{QCoreApplication::translate("TNValEdit", "FixDecimal と矛盾します")};
        t.decimals = d.fixDecimal;
    }
    // Typing goes on from the digits shown, and the rounding of the text may carry into one more integer digit
    // (99.7 shows 100). Free decimals make room for that digit.
    t.digits = ShownDigits(magnitude, t.decimals);
    // With MaxDigits 4, 99.996 is first given two decimals and would show the five digits of
    // 100.00; one decimal fewer gives 100.0. This cannot happen at zero decimals, because the
    // magnitude is at most 9999 there.
    if (d.fixDecimal == -1 && t.digits > d.maxDigits) {
        --t.decimals;
        t.digits = ShownDigits(magnitude, t.decimals);
    }
    // Decides where typing goes on: after a value with decimals behind the point, after a whole
    // number in the integer part.
    t.point = t.decimals > 0;
}

NValResult NValModel::SetMaxDigits(int n)
{
    return Atomic([&](NValResult &result) {
        if (n < 1 || n > 15) {
            if (d.designing)
                result.notices.push_back(
                    {QCoreApplication::translate("TNValEdit", "MaxDigits は 1 から 15 までです。")});
            return;
        }
        // At least one digit must remain in front of the fixed decimals.
        if (n <= d.fixDecimal) {
            if (d.designing)
                result.notices.push_back({QCoreApplication::translate("TNValEdit", "小数桁指定と矛盾しています")});
            return;
        }

        // Digits the current value needs, the fixed decimals counted in full.
        std::string s = nvaledit::PlainText(std::fabs(d.value));
        const auto point = s.find('.');
        int decimals = 0;
        if (point != std::string::npos) {
            decimals = static_cast<int>(s.size() - point - 1);
            s.erase(point, 1);
        }
        // 12.5 with FixDecimal 2 needs four digits: the three it has and one zero to fill up.
        const int needed = static_cast<int>(s.size()) + std::max(d.fixDecimal - decimals, 0);

        // Set before ApplyValue, which works with the new limit. Lowering it to 3 outside design
        // mode turns 12345 into 999.
        d.maxDigits = n;
        if (n < needed) {
            if (d.designing) {
                result.notices.push_back(
                    {QCoreApplication::translate("TNValEdit", "最大桁数を超えるため Value をゼロにします")});
                ApplyValue(0);
            } else {
                ApplyValue(d.value);
            }
        }
    });
}

NValResult NValModel::SetFixDecimal(int n)
{
    return Atomic([&](NValResult &result) {
        if (n < -1 || n >= d.maxDigits) {
            if (d.designing) {
                result.notices.push_back({QCoreApplication::translate("TNValEdit", "値が不正です")});
                return;
            }
            // Outside design mode the number is moved into range: with MaxDigits 5, a request for
            // 9 decimals gives 4.
            n = n < -1 ? -1 : d.maxDigits - 1;
        }
        d.fixDecimal = n;
        if (n == -1)
            return;

        // Surplus decimals are cut, not rounded.
        std::string s = nvaledit::PlainText(std::fabs(d.value));
        const auto point = s.find('.');
        if (point != std::string::npos) {
            if (d.designing && s.size() - point - 1 > static_cast<size_t>(n))
                result.notices.push_back(
                    {QCoreApplication::translate("TNValEdit", "Value の小数桁数を指定桁数に変更します")});
            // With n = 1, 12.987 becomes "12.9". With n = 0 the text ends in its point, "12.",
            // which TextToFloat accepts.
            s.resize(std::min(s.size(), point + 1 + static_cast<size_t>(n)));
        }
        const long double cut = *nvaledit::TextToFloat(s);
        // The text came from the magnitude, so the sign is put back here.
        ApplyValue(d.value < 0 ? -cut : cut);
    });
}

NValResult NValModel::SetPrmtNegative(bool b)
{
    return Atomic([&](NValResult &result) {
        d.prmtNegative = b;
        if (!b && d.value < 0) {
            if (d.designing)
                result.notices.push_back(
                    {QCoreApplication::translate("TNValEdit", "Value を正の数に変換します"), false});
            // The value passed is positive, so CheckSign cannot object to the new setting.
            ApplyValue(-d.value);
        }
    });
}

// ---- typing ----

NValResult NValModel::Type(QChar c, bool replacing)
{
    if (c == QLatin1Char('-'))
        return Minus(replacing);
    if (c == QLatin1Char('.'))
        return Point(replacing);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return Digit(c.digitValue(), replacing);
    // Other characters are ignored without being reported as refused.
    return {};
}

// Shows nothing by itself; the callers follow it with StoreAndShow.
void NValModel::ClearEntry()
{
    d.value = 0;
    d.typing = {};
}

NValResult NValModel::Minus(bool replacing)
{
    if (!d.prmtNegative)
        return Refusal();
    if (replacing)
        ClearEntry();
    // The flag and the value change sign together. At zero the flag alone carries the sign, so a 5
    // typed next gives -5.
    d.typing.minus = !d.typing.minus;
    StoreAndShow(-d.value);
    return {};
}

NValResult NValModel::Point(bool replacing)
{
    NValTyping &t = d.typing;
    if (d.fixDecimal == 0) {
        t.point = false;
        t.decimals = 0;
        return Refusal();
    }
    if (replacing) {
        // Unlike the other keys the sign stays: a point over a selected negative number starts "-0."
        d.value = 0;
        t.digits = 0;
        t.decimals = 0;
        t.point = false;
    }
    if (t.digits >= d.maxDigits)
        return Refusal();
    // The zero in front of the point counts, so "0." already uses one digit.
    if (t.digits == 0)
        t.digits = 1;
    const bool again = t.point;
    t.point = true;
    StoreAndShow(d.value);
    // A second point leaves the number as it is but is still reported.
    return Refusal(again);
}

NValResult NValModel::Digit(int digit, bool replacing)
{
    NValTyping &t = d.typing;
    if (replacing) {
        ClearEntry();
        StoreAndShow(0);
    }

    const int decimalsBefore = t.decimals;
    long double candidate;
    if (!t.point) {
        // A value shown rounded becomes the whole number it shows; that stays even if the digit is refused.
        const bool wasNegative = d.value < 0;
        d.value = wasNegative ? std::trunc(d.value - 0.5L) : std::trunc(d.value + 0.5L);
        // A lone zero is replaced by the digit, not extended by it.
        if (d.value == 0 && t.digits == 1)
            t.digits = 0;
        candidate = wasNegative || t.minus ? d.value * 10 - digit : d.value * 10 + digit;
    } else {
        // 12.3 followed by 4 has two decimals, a step of 0.04 and the candidate 12.34. The
        // divisions are inexact, which is why the candidate is rounded through text before it is
        // stored.
        ++t.decimals;
        long double step = digit;
        for (int k = 0; k < t.decimals; ++k)
            step /= 10;
        candidate = d.value < 0 || t.minus ? d.value - step : d.value + step;
    }

    const int widthBefore = t.digits;
    // The first decimal after zero makes two digits, as in "0.5", because the leading zero counts.
    if (t.decimals == 1 && d.value == 0)
        t.digits = 2;
    else
        ++t.digits;

    if (t.digits > d.maxDigits) {
        t.digits = d.maxDigits;
        if (t.point)
            t.decimals = decimalsBefore;
        return Refusal();
    }
    // Integer digits may not use the places of the fixed decimals: with MaxDigits 5 and FixDecimal
    // 2 the fourth is refused.
    if (!t.point && d.fixDecimal >= 0 && t.digits > d.maxDigits - d.fixDecimal) {
        t.digits = d.maxDigits - d.fixDecimal;
        return Refusal();
    }
    if (t.point && d.fixDecimal >= 0 && t.decimals > d.fixDecimal) {
        t.decimals = d.fixDecimal;
        t.digits = widthBefore;
        return Refusal();
    }
    // The stored value is the candidate rounded to the decimals typed.
    StoreAndShow(*nvaledit::TextToFloat(nvaledit::FormatFixed(candidate, t.decimals)));
    return {};
}

NValResult NValModel::Backspace(bool replacing)
{
    NValTyping &t = d.typing;
    // With no digits counted there is at most a lone minus or a zero, which goes as a whole.
    if (replacing || t.digits <= 0) {
        ClearEntry();
        StoreAndShow(0);
        return {};
    }
    // The last character goes; with no decimals left that takes a trailing point along with the last digit.
    std::string text = nvaledit::FormatFixed(d.value, t.decimals);
    text.pop_back();
    --t.digits;
    // TextToFloat returns nothing for an empty text or a lone "-", so both must be caught before
    // its result is dereferenced. Deleting the 5 of -5 ends here and drops the minus as well.
    const bool nothingLeft = text.empty() || text == "-";
    if (t.decimals > 0) {
        --t.decimals;
    } else {
        t.point = false;
        if (nothingLeft)
            t.minus = false;
    }
    StoreAndShow(nothingLeft ? 0 : *nvaledit::TextToFloat(text));
    return {};
}

NValResult NValModel::Delete(bool replacing)
{
    // Without a selection or delAllClear the key has no effect, and this is not a refusal.
    if (replacing || d.delAllClear) {
        ClearEntry();
        StoreAndShow(0);
    }
    return {};
}
