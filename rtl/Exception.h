// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

namespace rtl {

// The one error type of the program: it carries the message shown to the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString &message)
        : std::runtime_error(message.toStdString())
        , message_(message)
    {
    }

    const QString &message() const { return message_; }

private:
    QString message_;
};

// A value as an error message quotes it: in single quotes, and a long one cut to its first characters with "…",
// so that a huge value neither floods the error box nor stalls it.
inline QString QuotedValue(const QString &value)
{
    constexpr qsizetype shown = 64;
    if (value.size() <= shown)
        return QLatin1Char('\'') + value + QLatin1Char('\'');
    const qsizetype cut = value[shown - 1].isHighSurrogate() ? shown - 1 : shown;
    return QLatin1Char('\'') + value.left(cut) + QStringLiteral("…'");
}

} // namespace rtl
