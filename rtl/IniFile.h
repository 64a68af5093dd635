// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Files.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace rtl {

// Decimal digits with an optional sign; hexadecimal after "$", or after "0x" / "0X" when more follows. Empty
// unless the text is such an integer and fits a signed 32-bit integer.
std::optional<int> TextToInteger(QStringView text);

// A private-profile settings file: "[section]" headers and "key=value" lines ending in CR LF, LF or a lone CR,
// both names compared without regard to ASCII case, blanks around names and values ignored, and one pair of
// matching quotes around a value dropped. The first matching section and, within it, the first matching key
// count. Changes are kept in memory until Save; every line that no write touches keeps its bytes, a written
// key's line is replaced where it stands, and a missing key or section is appended.
class IniFile {
public:
    // Reads the file once; a missing or unreadable file, or anything but a regular file, reads as empty.
    explicit IniFile(QString path);

    // The key's value, the empty text included; `defaultValue` when the section or the key is missing.
    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    // The value read by TextToInteger; `defaultValue` when it is missing or no such integer.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    // An integer other than 0 is true.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    // Written as "1" or "0".
    void WriteBool(const QString &section, const QString &key, bool value);

    // Replaces the file by a fully written and synced new one, so a failure leaves the old file byte for byte;
    // raises "<full path> に書き込めません" when the file cannot be written. Once the new file is in place the save
    // has worked: a failed sync of its folder afterwards is only said on stderr.
    void Save() const;

private:
    // Byte offsets into FText.
    struct Place {
        std::optional<qsizetype> header; // start of the section's header line
        qsizetype end = 0;               // one past the line end of the section's last non-blank line
        std::optional<qsizetype> key;    // start of the key's line
        qsizetype keyEnd = 0;            // one past the key line's line end
    };
    Place Find(QByteArrayView section, QByteArrayView key) const;
    void InsertLine(qsizetype at, const QByteArray &text);

    QString FPath;
    QByteArray FText; // the file's bytes with the writes so far
};

} // namespace rtl
