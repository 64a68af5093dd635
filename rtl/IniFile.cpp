// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "IniFile.h"

#include "Exception.h"
#include "Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <utility>

namespace rtl {

namespace {

// Holds a settings text as raw bytes and reads or changes it by byte offset, without building a
// parsed model. Reads and writes both start with Find, which scans the bytes again on each call,
// so no offset has to outlive a change to FText. The integer and boolean forms are thin layers
// over the string forms. Writes alter FText only, and Save hands the whole of it to ReplaceFile.
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// Gives -1 for anything but an ASCII hexadecimal digit. Letters count in decimal text too, so
// TextToInteger has to compare the result with its base.
int hexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// One line of the text: its bytes without the line end and the blanks around them, and where the next line
// starts. A line ends at CR LF, LF or a lone CR.
struct Line {
    QByteArrayView text;
    qsizetype next;
};

Line lineAt(const QByteArray &data, qsizetype start)
{
    const char *bytes = data.constData();
    qsizetype end = start;
    while (end < data.size() && bytes[end] != '\n' && bytes[end] != '\r')
        ++end;
    qsizetype next = end;
    // At the end of the data `next` stays at data.size(), which ends the loop in Find. For
    // "a\r\nb" the text ends at 1 and the next line starts at 3.
    if (next < data.size())
        next += bytes[next] == '\r' && next + 1 < data.size() && bytes[next + 1] == '\n' ? 2 : 1;
    // The view points into `data`, so it must not be used after FText has changed.
    return {QByteArrayView(bytes + start, end - start).trimmed(), next};
}

bool endsLine(char c)
{
    return c == '\n' || c == '\r';
}

// The name of a "[name]" header line, blanks trimmed.
std::optional<QByteArrayView> sectionName(QByteArrayView text)
{
    if (!text.startsWith('['))
        return std::nullopt;
    // Text after the "]" is ignored, and a line with "[" but no "]" is no header.
    const qsizetype close = text.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return text.sliced(1, close - 1).trimmed();
}

// The key and value of a "key=value" line, blanks trimmed.
std::optional<std::pair<QByteArrayView, QByteArrayView>> keyAndValue(QByteArrayView text)
{
    // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c".
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return std::pair{text.first(equals).trimmed(), text.sliced(equals + 1).trimmed()};
}

// Hand-edited files quote values; one pair of the same quote around the value is not part of it.
QByteArrayView unquoted(QByteArrayView value)
{
    // The size check keeps a value that is one lone quote from counting as its own closing quote.
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<int> TextToInteger(QStringView text)
{
    int base = 10;
    bool negative = false;
    if (text.startsWith(QLatin1Char('$'))) {
        base = 16;
        text = text.mid(1);
    } else if (text.size() > 2 && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(2);
    } else if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // One more than the largest int, so that "-2147483648" passes; the same magnitude without the
    // minus is turned away after the loop. Checking after each digit also keeps `magnitude` far
    // below the qint64 limit.
    constexpr qint64 largestMagnitude = qint64{std::numeric_limits<int>::max()} + 1;
    qint64 magnitude = 0;
    for (const QChar c : text) {
        const int digit = hexDigit(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > largestMagnitude)
            return std::nullopt;
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// FPath is declared before FText and so is set first, which the read from FPath relies on.
IniFile::IniFile(QString path)
    : FPath(std::move(path))
    , FText(ReadRegularFile(FPath))
{
}

IniFile::Place IniFile::Find(QByteArrayView section, QByteArrayView key) const
{
    Place place;
    for (qsizetype start = 0; start < FText.size();) {
        const Line line = lineAt(FText, start);
        const qsizetype lineStart = std::exchange(start, line.next);
        if (const auto name = sectionName(line.text)) {
            if (place.header)
                break; // the first matching section ends here
            if (sameName(*name, section)) {
                place.header = lineStart;
                // A section without lines takes a new key directly under its header.
                place.end = line.next;
            }
            continue;
        }
        if (!place.header)
            continue;
        // Blank lines do not move the end, so a new key goes before the gap that precedes the next
        // section: in "[A]\r\nx=1\r\n\r\n[B]" the end is 10, not 12.
        if (!line.text.isEmpty())
            place.end = line.next;
        // A line no longer than the key cannot hold it and "=": a quick way past most lines of a large file.
        if (place.key || line.text.size() <= key.size())
            continue;
        if (const auto pair = keyAndValue(line.text); pair && sameName(pair->first, key)) {
            place.key = lineStart;
            place.keyEnd = line.next;
        }
    }
    return place;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Place place = Find(section.toUtf8(), key.toUtf8());
    if (!place.key)
        return defaultValue;
    // Find sets `key` only on a line that keyAndValue could split, so the result here holds a
    // value.
    return QString::fromUtf8(unquoted(keyAndValue(lineAt(FText, *place.key).text)->second));
}

int IniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    // A missing key reads as the empty text, which TextToInteger rejects, so a missing and an
    // empty value both give the default.
    return TextToInteger(ReadString(section, key, QString())).value_or(defaultValue);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    // A line break inside the value would end the line early, and the rest would be read as a line
    // of its own.
    Q_ASSERT(!value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')));
    const QByteArray line = key.toUtf8() + '=' + value.toUtf8() + LineEnd;
    const Place place = Find(section.toUtf8(), key.toUtf8());
    if (place.key) {
        FText.replace(*place.key, place.keyEnd - *place.key, line);
    } else if (place.header) {
        InsertLine(place.end, line);
    } else {
        // The header must go in first; FText.size() is then taken again, so the key lands below
        // it.
        InsertLine(FText.size(), '[' + section.toUtf8() + ']' + LineEnd);
        InsertLine(FText.size(), line);
    }
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::InsertLine(qsizetype at, const QByteArray &text)
{
    // The last line of a file may lack its line end; without the added one the new text would join
    // it, as in "x=1y=2".
    FText.insert(at, at > 0 && !endsLine(FText[at - 1]) ? LineEnd + text : text);
}

void IniFile::Save() const
{
    if (ReplaceFile(FPath, FText) != 0)
        throw Exception(QCoreApplication::translate("rtl", "%1 に書き込めません")
                            .arg(QDir::toNativeSeparators(QFileInfo(FPath).absoluteFilePath())));
}

} // namespace rtl
