// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace nvaledit {

// Extended is the x87 80-bit format; every rule of this program counts on its 64-bit mantissa.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");

// Fixed-point text of a finite value with exactly `decimals` decimals and never an exponent. The value is
// first taken to 18 significant digits (to nearest), then cut after `decimals` decimals with halves away
// from zero. "." is the point; with `grouped`, "," separates the integer digits in threes. A "-" stands in
// front only when the value is negative and its shown digits are not all zero.
std::string FormatFixed(long double value, int decimals, bool grouped = false);

// The user's number separators, read once from the system locale ("." and "," when it gives none).
struct NumberSeparators {
    QString decimal = QStringLiteral(".");
    QString thousands = QStringLiteral(",");
};
const NumberSeparators &LocaleSeparators();

// FormatFixed's text with its "." and "," replaced by the given separators.
QString LocalizeNumber(std::string_view fixedText, const NumberSeparators &separators = LocaleSeparators());

// The "0.##############" form of a finite value: at most 14 decimals, trailing zeros and a bare point dropped.
std::string PlainText(long double value);

// Reads an optional sign, then digits with at most one "." among them; at least one character must follow
// the sign, so "12.", ".5" and "." (zero) are numbers. Correctly rounded to the nearest extended value.
// Empty when the syntax fails or the value does not fit the extended format.
std::optional<long double> TextToFloat(std::string_view text);

} // namespace nvaledit
