// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "IniFile.h"

#include "Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (next < data.size())
        next += bytes[next] == '\r' && next + 1 < data.size() && bytes[next + 1] == '\n' ? 2 : 1;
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
    const qsizetype close = text.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return text.sliced(1, close - 1).trimmed();
}

// The key and value of a "key=value" line, blanks trimmed.
std::optional<std::pair<QByteArrayView, QByteArrayView>> keyAndValue(QByteArrayView text)
{
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return std::pair{text.first(equals).trimmed(), text.sliced(equals + 1).trimmed()};
}

// Hand-edited files quote values; one pair of the same quote around the value is not part of it.
QByteArrayView unquoted(QByteArrayView value)
{
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// Closes the descriptor when it goes out of scope, unless closed and checked before.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd_; }
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// The whole content of a regular file; empty for anything else or on any error. Opening does not wait for a
// FIFO's writer, and the type is taken from the opened descriptor, so nothing can be swapped in between.
QByteArray readRegularFile(const QString &path)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // The size is a hint only: the file may change while it is read.
    QByteArray data(std::max<qsizetype>(status.st_size, 0) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == data.size())
            data.resize(data.size() * 2);
        const ssize_t count = ::read(file.get(), data.data() + filled, static_cast<size_t>(data.size() - filled));
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            return {};
        filled += std::max<ssize_t>(count, 0);
    }
    data.truncate(filled);
    return data;
}

bool writeAll(int fd, QByteArrayView data)
{
    while (!data.isEmpty()) {
        const ssize_t count = ::write(fd, data.data(), static_cast<size_t>(data.size()));
        if (count < 0 && errno != EINTR)
            return false;
        data = data.sliced(std::max<ssize_t>(count, 0));
    }
    return true;
}

// A new file beside `target` that no one else has opened, with the given permissions.
std::optional<std::pair<QByteArray, int>> createTempFile(const QByteArray &target, mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name =
            target + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return std::pair{name, fd};
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

int syncFolder(const QByteArray &folder)
{
    const Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    return dir.get() >= 0 && (::fsync(dir.get()) == 0 || errno == EINVAL) ? 0 : errno;
}

FolderSync folderSync = syncFolder;

// The new file is in place, so the save stands; only a crash soon after could still lose the rename.
void warnFolderNotSynced(const QByteArray &folder, int error)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(QCoreApplication::translate("rtl", "フォルダー %1 を同期できません: %2")
                                .arg(QDir::toNativeSeparators(QFile::decodeName(folder)),
                                     QString::fromLocal8Bit(std::strerror(error)))));
}

// Writes `data` to a temporary file beside the file `path` names (through a symbolic link, its target), syncs it
// and renames it over the old file, which keeps its permissions; then syncs the folder, saying on stderr when that
// fails. Anything but a regular file at the path is never replaced. Returns whether the new file took the old
// one's place; a failure before the rename leaves the old file untouched.
bool replaceFile(const QString &path, QByteArrayView data)
{
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    const QByteArray target = QFile::encodeName(resolved.isEmpty() ? info.absoluteFilePath() : resolved);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists ? !S_ISREG(old.st_mode) : errno != ENOENT)
        return false;
    const auto temp = createTempFile(target, exists ? old.st_mode & 07777 : 0666);
    if (!temp)
        return false;
    Descriptor file(temp->second);
    // open() applied the umask to the old mode too.
    const bool written = (!exists || ::fchmod(file.get(), old.st_mode & 07777) == 0) && writeAll(file.get(), data) &&
                         ::fsync(file.get()) == 0 && file.close() &&
                         ::rename(temp->first.constData(), target.constData()) == 0;
    if (!written) {
        ::unlink(temp->first.constData());
        return false;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    if (const int error = folderSync(folder))
        warnFolderNotSynced(folder, error);
    return true;
}

} // namespace

FolderSync SetFolderSync(FolderSync sync)
{
    return std::exchange(folderSync, sync ? sync : syncFolder);
}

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
    , FText(readRegularFile(FPath))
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
                place.end = line.next;
            }
            continue;
        }
        if (!place.header)
            continue;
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
    return QString::fromUtf8(unquoted(keyAndValue(lineAt(FText, *place.key).text)->second));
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
    const QByteArray line = key.toUtf8() + '=' + value.toUtf8() + LineEnd;
    const Place place = Find(section.toUtf8(), key.toUtf8());
    if (place.key) {
        FText.replace(*place.key, place.keyEnd - *place.key, line);
    } else if (place.header) {
        InsertLine(place.end, line);
    } else {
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
    FText.insert(at, at > 0 && !endsLine(FText[at - 1]) ? LineEnd + text : text);
}

void IniFile::Save() const
{
    if (!replaceFile(FPath, FText))
        throw Exception(QCoreApplication::translate("rtl", "%1 に書き込めません")
                            .arg(QDir::toNativeSeparators(QFileInfo(FPath).absoluteFilePath())));
}

} // namespace rtl
