// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A fuzz input read as blank-separated fields, one after another; a field past the end is empty.
struct Fields {
    QStringList words;
    qsizetype next = 0;

    QString Word() { return words.value(next++); }
    double Number() { return Word().toDouble(); }
    std::optional<double> Optional()
    {
        bool ok = false;
        const double value = Word().toDouble(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }
};
