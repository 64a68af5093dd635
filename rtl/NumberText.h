// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The settings file's general number form.
#pragma once

#include <QString>

namespace rtl {

// The user's number separators, read once from the system locale ("." and "," when it gives none).
struct NumberSeparators {
    QString decimal = QStringLiteral(".");
    QString thousands = QStringLiteral(",");
};
const NumberSeparators &LocaleSeparators();

// The general number form: the value to 15 significant digits (taken from its first 18 to nearest, then halves
// away from zero), trailing zeros and a bare separator dropped, no grouping, zero as "0". A magnitude below
// 1E-4 or with more than 15 integer digits takes the scientific form "d.dddE-n" / "d.dddEn".
QString NumberToText(long double value, const NumberSeparators &separators = LocaleSeparators());

// Reads optional blanks, an optional sign, digits with at most one decimal separator among them (the given
// one or "."), an optional exponent "E" or "e" with an optional sign, optional blanks; correctly rounded.
// Anything else, the empty text and values the extended format cannot hold included, raises the conversion
// error "'%s' は浮動小数点数ではありません" with the text.
long double TextToNumber(const QString &text, const NumberSeparators &separators = LocaleSeparators());

} // namespace rtl
