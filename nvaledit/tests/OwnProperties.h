// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The control's own properties, each with a value other than its default; the component and plugin tests share them.
#pragma once

#include <QChar>
#include <QColor>
#include <QVariant>

#include <ostream>

struct OwnProperty {
    const char *name;
    QVariant other; // a value other than the default
};

// The control's own properties in the order they are declared, which is the order Designer saves them in.
inline const OwnProperty OwnProperties[] = {
    {"AutoSelect", false}, {"MaxDigits", 12},     {"PrmtNegative", false},
    {"FixDecimal", 3},     {"DelAllClear", true}, {"LeadingChar", QChar(u'$')},
    {"ZeroDisplay", true}, {"Value", -1234.5},    {"PutAComma", false},
    {"EnterNext", true},   {"ArrowNext", true},   {"MinusColor", QColor(Qt::red)},
};

inline void PrintTo(const OwnProperty &property, std::ostream *os)
{
    *os << property.name;
}
