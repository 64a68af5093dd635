// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <sys/stat.h>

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

// Things at the settings file's path that are no regular file.
enum class OddFile { Fifo, LinkToZeroDevice, Folder };

struct OddFileCase {
    std::string name;
    OddFile kind;
};

inline void MakeOddFile(OddFile kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case OddFile::Fifo:
        ASSERT_EQ(mkfifo(name.constData(), 0644), 0);
        break;
    case OddFile::LinkToZeroDevice:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case OddFile::Folder:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
    }
}

// Whether the odd thing is still there as it was made.
inline bool IsOddFile(OddFile kind, const QString &path)
{
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    switch (kind) {
    case OddFile::Fifo:
        return S_ISFIFO(status.st_mode);
    case OddFile::LinkToZeroDevice:
        return S_ISLNK(status.st_mode) && QFile::symLinkTarget(path) == QStringLiteral("/dev/zero");
    case OddFile::Folder:
        return S_ISDIR(status.st_mode);
    }
    return false;
}

const OddFileCase OddFiles[] = {
    {"Fifo", OddFile::Fifo}, {"LinkToZeroDevice", OddFile::LinkToZeroDevice}, {"Folder", OddFile::Folder}};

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
