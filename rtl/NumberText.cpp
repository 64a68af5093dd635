// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "NumberText.h"

#include "Exception.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace rtl {

namespace {

constexpr int FirstDigits = 18;

constexpr int GeneralDigits = 15;

// The significant digits of a nonzero magnitude rounded to GeneralDigits, trailing zeros dropped; returns the
// power of ten of the first digit.
int roundToGeneralDigits(long double magnitude, std::string &digits)
{
    // The first 18 significant digits, correctly rounded by the C library: "d.ddddddddddddddddde±x".
    std::array<char, 48> text;
    const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific,
                                       FirstDigits - 1);
    assert(written.ec == std::errc{});
    const char *e = text.data() + 2 + (FirstDigits - 1) + 1; // after the 'e'
    if (*e == '+')
        ++e;
    int exponent = 0;
    std::from_chars(e, written.ptr, exponent);
    text[1] = text[0]; // the digits without the point
    uint64_t first = 0;
    std::from_chars(text.data() + 1, text.data() + 1 + FirstDigits, first);

    constexpr uint64_t dropped = 1000; // 10^(FirstDigits - GeneralDigits)
    uint64_t general = first / dropped + (first % dropped >= dropped / 2 ? 1 : 0);
    if (general == 1'000'000'000'000'000) { // the rounding carried into a 16th digit
        general /= 10;
        ++exponent;
    }
    digits = std::to_string(general);
    digits.erase(digits.find_last_not_of('0') + 1);
    return exponent;
}

[[noreturn]] void notANumber(const QString &text)
{
    throw Exception(QCoreApplication::translate("rtl", "%1 は浮動小数点数ではありません").arg(QuotedValue(text)));
}

// Reads ASCII digits at `pos` of `text` into `out`; returns whether there was at least one.
bool readDigits(QStringView text, qsizetype &pos, std::string &out)
{
    const qsizetype start = pos;
    while (pos < text.size() && text[pos] >= QLatin1Char('0') && text[pos] <= QLatin1Char('9'))
        out += static_cast<char>(text[pos++].unicode());
    return pos > start;
}

} // namespace

const NumberSeparators &LocaleSeparators()
{
    static const NumberSeparators separators = [] {
        const QLocale locale = QLocale::system();
        NumberSeparators s;
        if (!locale.decimalPoint().isEmpty())
            s.decimal = locale.decimalPoint();
        if (!locale.groupSeparator().isEmpty())
            s.thousands = locale.groupSeparator();
        return s;
    }();
    return separators;
}

QString NumberToText(long double value, const NumberSeparators &separators)
{
    assert(std::isfinite(value));
    if (value == 0)
        return QStringLiteral("0");
    std::string digits;
    const int exponent = roundToGeneralDigits(std::fabs(value), digits);
    const auto digitCount = static_cast<int>(digits.size());

    std::string out = value < 0 ? "-" : "";
    if (exponent >= GeneralDigits || exponent < -4) {
        out += digits.front();
        if (digitCount > 1)
            out.append(".").append(digits, 1);
        out.append("E").append(std::to_string(exponent));
    } else if (exponent < 0) {
        out.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
    } else if (digitCount <= exponent + 1) {
        out.append(digits).append(static_cast<size_t>(exponent + 1) - digits.size(), '0');
    } else {
        const auto integerDigits = static_cast<size_t>(exponent) + 1;
        out.append(digits, 0, integerDigits).append(".").append(digits, integerDigits);
    }
    QString localized = QString::fromLatin1(out);
    localized.replace(QLatin1Char('.'), separators.decimal);
    return localized;
}

long double TextToNumber(const QString &text, const NumberSeparators &separators)
{
    const auto skipBlanks = [&text](qsizetype &at) {
        while (at < text.size() && text[at] == QLatin1Char(' '))
            ++at;
    };
    const auto readSign = [&text](qsizetype &at, std::string &out) {
        if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))) {
            if (text[at] == QLatin1Char('-'))
                out += '-';
            ++at;
        }
    };

    // The number is copied as plain ASCII for the correctly rounded conversion.
    std::string ascii;
    qsizetype pos = 0;
    skipBlanks(pos);
    readSign(pos, ascii);
    bool digits = readDigits(text, pos, ascii);
    // "." is read in every locale, so texts written elsewhere and the "0.0" default still read.
    const QStringView rest = QStringView(text).mid(pos);
    const qsizetype separatorLength = rest.startsWith(separators.decimal) ? separators.decimal.size()
                                      : rest.startsWith(QLatin1Char('.')) ? 1
                                                                          : 0;
    if (separatorLength > 0) {
        pos += separatorLength;
        ascii += '.';
        digits = readDigits(text, pos, ascii) || digits;
    }
    if (!digits)
        notANumber(text);
    if (pos < text.size() && (text[pos] == QLatin1Char('E') || text[pos] == QLatin1Char('e'))) {
        ++pos;
        ascii += 'e';
        readSign(pos, ascii);
        if (!readDigits(text, pos, ascii))
            notANumber(text);
    }
    skipBlanks(pos);
    if (pos != text.size())
        notANumber(text);

    long double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec != std::errc{} || result.ptr != ascii.data() + ascii.size())
        notANumber(text);
    return value;
}

} // namespace rtl
