// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The JSON the commands print, written by hand so that the keys keep their order and the numbers their decimals.

// The text as a JSON string, quotes included.
QString JsonString(const QString &text);

// The number with that many decimals, or null.
QString JsonNumber(const std::optional<double> &value, int decimals);

// A number as JSON in full: read back, it is the same double. Empty, null.
QString JsonNumber(const std::optional<double> &value);

// An object of the keys and their values (already JSON), in their order.
QString JsonObject(const QList<std::pair<const char *, QString>> &members);
