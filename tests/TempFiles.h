#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// A fresh folder for settings files, removed with its contents afterwards.
struct TempFolder {
    QTemporaryDir dir;

    QString Path(const QString &name) const { return dir.filePath(name); }
};

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The file's bytes; empty for a missing file (check with QFile::exists where that matters).
inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Shows file bytes in failure messages with line ends and other control bytes escaped, long ones cut short.
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    constexpr qsizetype shown = 300;
    *os << '"';
    for (const char c : bytes.left(shown)) {
        if (c == '\r')
            *os << "\\r";
        else if (c == '\n')
            *os << "\\n";
        else if (static_cast<unsigned char>(c) < 0x20)
            *os << "\\x" << QByteArray(1, c).toHex().toStdString();
        else
            *os << c;
    }
    *os << (bytes.size() > shown ? "\"..." : "\"");
}
