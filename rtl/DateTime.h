// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

namespace rtl {

// Date-time values are doubles counting days from 1899-12-30; the fractional part is the time of day.

constexpr int MSecsPerDay = 24 * 60 * 60 * 1000;

// The signed fractional part x - trunc(x), in extended precision (exact for a double).
long double TimeOfDay(double dateTime);

// The date of `dateTime` with the time of day |frac(time)|: summed in extended precision, stored as a double.
double ReplaceTimeOfDay(double dateTime, double time);

// The time of day of `dateTime` rounded to whole milliseconds (0 to MSecsPerDay - 1); a time that rounds up to
// the next midnight counts as 0. Negative values give the time of day of their absolute value.
int TimeOfDayMSecs(double dateTime);

// A time of day as a fraction of a day: the quotient in extended precision, stored as a double.
double TimeFromMSecs(int msecs);

// The locale's time separator: what follows the hours in its short time format (":" when nothing does).
QString LocaleTimeSeparator(const QLocale &locale = QLocale::system());

// "hh:nn:ss": hours 00 to 23, minutes and seconds with two digits each, joined by the separator; the
// milliseconds of the rounded time of day are dropped.
QString TimeToText(double dateTime, const QString &separator = LocaleTimeSeparator());

// Reads hours, minutes and optional seconds, each of ASCII digits, joined by the separator or ":". Hours above
// 23, minutes or seconds above 59 and any other text raise the conversion error "'%s' は時刻ではありません"
// with the text.
double TextToTime(const QString &text, const QString &separator = LocaleTimeSeparator());

} // namespace rtl
