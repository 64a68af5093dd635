// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Reading a pasted or outside text into a value.
#include "NValEdit/NValModel.h"

#include "FloatText.h"

#include <optional>
#include <string>

namespace {

// Full-width forms of the printable ASCII characters and the full-width yen sign, as their single-byte forms.
QChar HalfWidth(QChar c)
{
    if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
        return QChar(c.unicode() - 0xFEE0);
    if (c.unicode() == 0xFFE5)
        return QLatin1Char('\\');
    return c;
}

bool IsCurrencySign(QChar c)
{
    return c == QLatin1Char('$') || c == QLatin1Char('\\') || c.unicode() == 0xA5;
}

// The number in a text with "." as its point and "," in front of complete groups of three digits before the
// point; empty when the text is no such number.
std::optional<long double> ReadNumber(QStringView text)
{
    qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = text.size();
    std::string ascii;
    ascii.reserve(static_cast<size_t>(text.size()));
    int commas = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u',') {
            if (i == 0 || i >= point || (point - i) % 4 != 0)
                return std::nullopt;
            ++commas;
        } else if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.') {
            ascii += static_cast<char>(c);
        } else {
            return std::nullopt;
        }
    }
    if (commas > 0) {
        qsizetype digits = point - commas;
        if (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))
            --digits;
        if (commas != (digits - 1) / 3)
            return std::nullopt;
    }
    return nvaledit::TextToFloat(ascii);
}

// The text with the given separators as "." and ",". Each separator is taken as a whole and only once, so a
// locale that swaps the two ("1.234,5") reads right.
QString WithPlainSeparators(QStringView text, const nvaledit::NumberSeparators &separators)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QStringView rest = text.mid(i);
        if (rest.startsWith(separators.decimal)) {
            plain += QLatin1Char('.');
            i += separators.decimal.size();
        } else if (rest.startsWith(separators.thousands)) {
            plain += QLatin1Char(',');
            i += separators.thousands.size();
        } else {
            plain += text[i++];
        }
    }
    return plain;
}

} // namespace

long double NValModel::TextToValue(const QString &text) const
{
    // A cell copied from a spreadsheet comes with blanks or a line break around the number.
    QStringView rest = QStringView(text).trimmed();

    // The leading character may itself be a full-width form (￥): it matches in either width.
    const auto isLeadingChar = [this](QChar c) {
        const QChar half = HalfWidth(c);
        return d.leadingChar != QLatin1Char(' ') ? half == HalfWidth(d.leadingChar) : IsCurrencySign(half);
    };
    if (!rest.isEmpty() && isLeadingChar(rest.front()))
        rest = rest.mid(1);

    QString work;
    work.reserve(rest.size());
    for (const QChar c : rest)
        work += HalfWidth(c);

    // The control shows the locale's separators; "." and "," are read as well, for texts from elsewhere.
    for (const QString &candidate : {WithPlainSeparators(work, nvaledit::LocaleSeparators()), work}) {
        if (const auto value = ReadNumber(candidate))
            return *value;
    }
    return 0;
}
