// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The program's units, as discs and bit rates are sold: an MByte is 1,000,000 bytes and a kbit/s 1000 bit/s, so that
// a 4.7 GB disc holds 4700 MBytes and a recording's rates add up to what its file takes.
inline constexpr double BytesPerMByte = 1e6;
inline constexpr double BitsPerByte = 8;
inline constexpr double BitsPerKbit = 1000;
// What a stream of 1 kbit/s writes in a second.
inline constexpr double BytesPerSecondPerKbps = BitsPerKbit / BitsPerByte;

inline constexpr double SecondsPerMinute = 60;
inline constexpr double SecondsPerHour = 3600;
inline constexpr double SecondsPerDay = 86400;
// Whole, as Qt counts a time of day in milliseconds.
inline constexpr int MSecsPerSecond = 1000;
inline constexpr double MSecsPerDay = SecondsPerDay * MSecsPerSecond;

// MBytes with one decimal, as the command line's tables and the encode script print them (not localised).
inline QString MBytesNumber(double bytes)
{
    return QString::number(bytes / BytesPerMByte, 'f', 1);
}
