// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "DateTime.h"

#include "Exception.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace rtl {

long double TimeOfDay(double dateTime)
{
    // Truncation goes toward zero, so -1.25 gives -0.25; the callers here that want a time of day
    // take the absolute value.
    const long double x = dateTime;
    return x - std::trunc(x);
}

double ReplaceTimeOfDay(double dateTime, double time)
{
    return static_cast<double>(std::trunc(static_cast<long double>(dateTime)) + std::fabs(TimeOfDay(time)));
}

int TimeOfDayMSecs(double dateTime)
{
    // 0.999999999 of a day is 86399999.9136 ms and rounds to 86400000, which would read as hour
    // 24, so the next line wraps it to 0.
    const auto msecs = static_cast<int>(std::llround(std::fabs(TimeOfDay(dateTime)) * MSecsPerDay));
    return msecs == MSecsPerDay ? 0 : msecs;
}

double TimeFromMSecs(int msecs)
{
    return static_cast<double>(static_cast<long double>(msecs) / MSecsPerDay);
}

QString LocaleTimeSeparator(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat); // e.g. "HH:mm", "H.mm", "h:mm AP"
    qsizetype after = format.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
    if (after < 0)
        return QStringLiteral(":");
    // Skips the whole run of hour letters: "HH:mm" leaves `after` at 2, on the ":".
    while (after < format.size() && format[after].toLower() == QLatin1Char('h'))
        ++after;
    if (after == format.size() || format[after].isLetterOrNumber() || format[after].isSpace())
        return QStringLiteral(":");
    return format[after];
}

QString TimeToText(double dateTime, const QString &separator)
{
    // Whole seconds come from the rounded milliseconds, so 0.5 gives 43200 and prints as 12, 00
    // and 00.
    const int seconds = TimeOfDayMSecs(dateTime) / 1000;
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return twoDigits(seconds / 3600) + separator + twoDigits(seconds / 60 % 60) + separator + twoDigits(seconds % 60);
}

double TextToTime(const QString &text, const QString &separator)
{
    // ":" is read in every locale, so the "0:30:00" default and files written elsewhere still read.
    QString normalised = text;
    if (!separator.isEmpty())
        normalised.replace(separator, QStringLiteral(":"));
    const QStringList parts = normalised.split(QLatin1Char(':'));
    const int limits[] = {23, 59, 59};
    int fields[] = {0, 0, 0};
    bool valid = parts.size() == 2 || parts.size() == 3;
    for (qsizetype i = 0; valid && i < std::min(parts.size(), qsizetype{std::size(fields)}); ++i) {
        const QString &part = parts[i];
        valid = !part.isEmpty() && std::all_of(part.begin(), part.end(),
                                               [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        fields[i] = valid ? part.toInt(&valid) : 0;
        valid = valid && fields[i] <= limits[i];
    }
    if (!valid)
        throw Exception(QCoreApplication::translate("rtl", "%1 は時刻ではありません").arg(QuotedValue(text)));
    return TimeFromMSecs(((fields[0] * 60 + fields[1]) * 60 + fields[2]) * 1000);
}

} // namespace rtl
