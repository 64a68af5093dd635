// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "FloatText.h"

#include <QLocale>

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace nvaledit {

namespace {

// Turns extended values into fixed-point decimal text and reads such text back. FormatFixed gets
// its digits from toDecimal, which tries exact 128-bit integers first and falls back to the C
// library, and then rounds within the digit string; PlainText trims that text, and LocalizeNumber
// swaps the separators last. Working from 18 digits matters: a 64-bit mantissa preserves decimals
// of that length, so a stored 0.15 is rounded as 0.15 and not as the binary value beside it.
constexpr int SignificantDigits = 18;

// 99.7 is held as "997" followed by fifteen zeros, with exponent 1. The array has no terminating
// zero byte.
struct Decimal {
    std::array<char, SignificantDigits> digits; // ASCII digits d.ddd...
    int exponent;                               // power of ten of the first digit
};

// The C library's conversion: correct for every finite value, but slow.
Decimal toDecimalByLibrary(long double magnitude)
{
    std::array<char, 48> text;
    const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific,
                                      SignificantDigits - 1);
    assert(result.ec == std::errc{});
    Decimal d{};
    d.digits[0] = text[0];
    std::copy_n(text.data() + 2, SignificantDigits - 1, d.digits.data() + 1);
    const char *e = text.data() + 2 + (SignificantDigits - 1) + 1; // after the 'e'
    // from_chars reads an integer with "-" but not with "+", so "+01" must lose its sign while
    // "-02" is read as it stands.
    if (*e == '+')
        ++e;
    std::from_chars(e, result.ptr, d.exponent);
    return d;
}

__extension__ typedef unsigned __int128 u128;

// Exact up to n = 38; 10^39 no longer fits 128 bits.
constexpr u128 PowerOfTen(int n)
{
    u128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The 18 significant digits of m * 2^q for exponent10 = floor(log10) guessed, rounded half to even, exactly in
// 128-bit integers; empty when the guess is off or the numbers leave 128 bits.
std::optional<uint64_t> ScaledDigits(uint64_t m, int q, int exponent10)
{
    const int k = exponent10 - (SignificantDigits - 1); // the digits are the value / 10^k
    u128 quotient;
    u128 remainder;
    u128 half;
    bool exactHalfIsTie;
    if (k <= 0) {
        // 10^19 is below 2^64, so its product with a 64-bit mantissa still fits 128 bits. The code
        // below shifts right by -q, which therefore has to lie between 1 and 127.
        if (-k > 19 || q >= 0 || -q > 127)
            return std::nullopt;
        const u128 scaled = u128(m) * PowerOfTen(-k);
        quotient = scaled >> -q;
        remainder = scaled & ((u128(1) << -q) - 1);
        half = u128(1) << (-q - 1);
        exactHalfIsTie = true;
    } else {
        // A 64-bit mantissa can move up by at most 64 bits, and 10^38 is the largest divisor that
        // fits.
        if (q < 0 || q > 64 || k > 38)
            return std::nullopt;
        const u128 value = u128(m) << q;
        const u128 divisor = PowerOfTen(k);
        quotient = value / divisor;
        remainder = value % divisor;
        half = divisor / 2;
        exactHalfIsTie = divisor % 2 == 0;
    }
    if (remainder > half || (remainder == half && exactHalfIsTie && (quotient & 1)))
        ++quotient;
    // Too few digits mean that exponent10 is too large, too many that it is too small. Exactly
    // 10^18 passes; the caller turns it into a leading 1 with the next exponent.
    if (quotient < PowerOfTen(SignificantDigits - 1) || quotient > PowerOfTen(SignificantDigits))
        return std::nullopt;
    return static_cast<uint64_t>(quotient);
}

Decimal toDecimal(long double magnitude)
{
    if (magnitude == 0)
        return toDecimalByLibrary(magnitude);
    struct {
        uint64_t mantissa;
        uint16_t signAndExponent;
    } bits{};
    static_assert(sizeof(bits) <= sizeof(long double));
    std::memcpy(&bits, &magnitude, 10);
    // The exponent is biased by 16383 and the mantissa's integer bit is bit 63. So 1.0 has
    // mantissa 2^63 and q = -63.
    const int q = (bits.signAndExponent & 0x7FFF) - 16383 - 63;
    // floor(log10) from the binary exponent; may be one too small
    const int guess = static_cast<int>(std::floor((q + 63) * 0.30102999566398120));
    // For 12 the binary exponent is 3 and the guess 0, which gives a 19-digit quotient and is
    // turned down; exponent 1 then gives 120000000000000000.
    for (int exponent10 = guess; exponent10 <= guess + 1; ++exponent10) {
        if (auto digits = ScaledDigits(bits.mantissa, q, exponent10)) {
            Decimal d{};
            if (*digits == PowerOfTen(SignificantDigits)) { // rounding carried into a new digit
                *digits /= 10;
                ++exponent10;
            }
            for (int i = SignificantDigits - 1; i >= 0; --i, *digits /= 10)
                d.digits[static_cast<size_t>(i)] = static_cast<char>('0' + *digits % 10);
            d.exponent = exponent10;
            return d;
        }
    }
    // Reached, for example, by 0.005, which would need a factor of 10^20.
    return toDecimalByLibrary(magnitude);
}

// Adds one unit in the last place of an ASCII digit string; returns true when a carry leaves the front.
bool incrementDigits(std::string &digits)
{
    // "199" becomes "200"; "999" becomes "000" and returns true, and the caller has to put the 1
    // in front.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

} // namespace

std::string FormatFixed(long double value, int decimals, bool grouped)
{
    assert(std::isfinite(value) && decimals >= 0);
    const Decimal d = toDecimal(std::fabs(value));

    // Digits of the integer part (at least one) followed by `decimals` decimals, taken from the 18 significant
    // digits; positions outside them are zeros.
    const int integerDigitsOfValue = d.exponent + 1;
    int integerDigits = std::max(integerDigitsOfValue, 1);
    // 0.05 has exponent -2, so integerDigitsOfValue is -1; one integer digit is still shown, and
    // the 5 lands at position 2.
    const int offset = integerDigits - integerDigitsOfValue;
    const int total = integerDigits + decimals;
    std::string digits(static_cast<size_t>(total), '0');
    for (int k = 0; k < total; ++k) {
        const int s = k - offset;
        if (s >= 0 && s < SignificantDigits)
            digits[k] = d.digits[s];
    }
    // Index of the first significant digit that is not shown. For 0.05 with one decimal it is 0:
    // the 5 raises "00" to "01", giving 0.1. A negative index means that the digit cut is a
    // leading zero, and 18 or more that no significant digit was cut; neither rounds up.
    const int firstCut = total - offset;
    if (firstCut >= 0 && firstCut < SignificantDigits && d.digits[firstCut] >= '5' && incrementDigits(digits)) {
        digits.insert(digits.begin(), '1');
        // 99.7 without decimals goes from "99" to "00" to "100"; the count must grow too, or the
        // point would be placed one digit early.
        ++integerDigits;
    }

    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 3);
    if (value < 0 && digits.find_first_not_of('0') != std::string::npos)
        out += '-';
    for (int k = 0; k < integerDigits; ++k) {
        if (grouped && k > 0 && (integerDigits - k) % 3 == 0)
            out += ',';
        out += digits[k];
    }
    if (decimals > 0) {
        out += '.';
        out.append(digits, static_cast<size_t>(integerDigits), std::string::npos);
    }
    return out;
}

const NumberSeparators &LocaleSeparators()
{
    static const NumberSeparators separators = [] {
        const QLocale locale = QLocale::system();
        NumberSeparators s;
        // With an empty decimal separator LocalizeNumber would write 12.5 as 125, so the default
        // stays in that case.
        if (!locale.decimalPoint().isEmpty())
            s.decimal = locale.decimalPoint();
        if (!locale.groupSeparator().isEmpty())
            s.thousands = locale.groupSeparator();
        return s;
    }();
    return separators;
}

QString LocalizeNumber(std::string_view fixedText, const NumberSeparators &separators)
{
    // A single pass, so a separator just written is not replaced again: "1,234.5" becomes
    // "1.234,5" where the locale swaps the two.
    QString out;
    out.reserve(static_cast<qsizetype>(fixedText.size()));
    for (const char c : fixedText) {
        if (c == '.')
            out += separators.decimal;
        else if (c == ',')
            out += separators.thousands;
        else
            out += QLatin1Char(c);
    }
    return out;
}

std::string PlainText(long double value)
{
    std::string text = FormatFixed(value, 14);
    // With 14 decimals there is a point in the text, which stops the trimming before the integer
    // part: 100 shrinks to "100." and then to "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::optional<long double> TextToFloat(std::string_view text)
{
    // from_chars accepts no "+", so the sign is taken off here. A second sign then fails the scan
    // below.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The scan also keeps out "inf" and "nan", which from_chars would accept as numbers.
    bool point = false;
    bool digit = false;
    for (const char c : text) {
        if (c == '.' && !point)
            point = true;
        else if (c >= '0' && c <= '9')
            digit = true;
        else
            return std::nullopt;
    }
    if (!digit) // a lone point
        return 0.0L;
    long double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace nvaledit
