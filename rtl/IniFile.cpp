#include "IniFile.h"

#include "Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>
#include <utility>

namespace rtl {

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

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

// The name of a "[name]" header line, blanks trimmed.
std::optional<QByteArray> sectionName(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    const qsizetype close = text.indexOf(']');
    if (!text.startsWith('[') || close < 0)
        return std::nullopt;
    return text.mid(1, close - 1).trimmed();
}

// The key and value of a "key=value" line, blanks trimmed.
std::optional<std::pair<QByteArray, QByteArray>> keyAndValue(const QByteArray &line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return std::pair{line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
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

IniFile::IniFile(QString path)
    : FPath(std::move(path))
{
    QFile file(FPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    for (qsizetype start = 0; start < data.size();) {
        const qsizetype newline = data.indexOf('\n', start);
        const qsizetype end = newline < 0 ? data.size() : newline + 1;
        FLines.push_back(data.mid(start, end - start));
        start = end;
    }
}

IniFile::Place IniFile::Find(const QByteArray &section, const QByteArray &key) const
{
    Place place;
    for (size_t i = 0; i < FLines.size(); ++i) {
        if (const auto name = sectionName(FLines[i])) {
            if (place.header)
                break; // the first matching section ends here
            if (sameName(*name, section)) {
                place.header = i;
                place.end = i + 1;
            }
            continue;
        }
        if (!place.header)
            continue;
        if (!FLines[i].trimmed().isEmpty())
            place.end = i + 1;
        if (const auto line = keyAndValue(FLines[i]); !place.key && line && sameName(line->first, key))
            place.key = i;
    }
    return place;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Place place = Find(section.toUtf8(), key.toUtf8());
    if (!place.key)
        return defaultValue;
    return QString::fromUtf8(keyAndValue(FLines[*place.key])->second);
}

int IniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    return TextToInteger(ReadString(section, key, QString())).value_or(defaultValue);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    Q_ASSERT(!value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')));
    const QByteArray line = key.toUtf8() + '=' + value.toUtf8();
    const Place place = Find(section.toUtf8(), key.toUtf8());
    if (place.key) {
        FLines[*place.key] = line + LineEnd;
    } else if (place.header) {
        InsertLine(place.end, line);
    } else {
        InsertLine(FLines.size(), '[' + section.toUtf8() + ']');
        InsertLine(FLines.size(), line);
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

void IniFile::InsertLine(size_t at, const QByteArray &text)
{
    if (at > 0 && !FLines[at - 1].endsWith('\n'))
        FLines[at - 1] += LineEnd;
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(at), text + LineEnd);
}

void IniFile::Save() const
{
    QByteArray data;
    for (const QByteArray &line : FLines)
        data += line;
    QSaveFile file(FPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw Exception(QStringLiteral("%1 に書き込めません")
                            .arg(QDir::toNativeSeparators(QFileInfo(FPath).absoluteFilePath())));
}

} // namespace rtl
