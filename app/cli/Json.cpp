// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

// Builds JSON text piece by piece, with Qt escaping the strings and a missing number becoming
// null.
QString JsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Qt writes a whole document, so the text goes in as a one-element array: ["a"] loses its
    // brackets and leaves "a".
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString JsonNumber(const std::optional<double> &value, int decimals)
{
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("null");
}

QString JsonNumber(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("null");
}

QString JsonObject(const QList<std::pair<const char *, QString>> &members)
{
    QStringList parts;
    // Keys are not escaped, so they must be plain Latin-1 without quotes or backslashes.
    for (const auto &[key, value] : members)
        parts << QStringLiteral("\"%1\": %2").arg(QLatin1String(key), value);
    return u'{' + parts.join(QStringLiteral(", ")) + u'}';
}
