#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace rtl {

// Decimal digits with an optional sign; hexadecimal after "$", or after "0x" / "0X" when more follows. Empty
// unless the text is such an integer and fits a signed 32-bit integer.
std::optional<int> TextToInteger(QStringView text);

// A private-profile settings file: "[section]" headers and "key=value" lines, both names compared without
// regard to ASCII case, blanks around names and values ignored. The first matching section and, within it, the
// first matching key count. Changes are kept in memory until Save; every line that no write touches keeps its
// bytes, a written key's line is replaced where it stands, and a missing key or section is appended.
class IniFile {
public:
    // Reads the file; a missing or unreadable file reads as empty.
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

    // Replaces the file atomically, so a failure leaves the old file whole; raises "<full path> に書き込めません"
    // when the file cannot be written.
    void Save() const;

private:
    struct Place {
        std::optional<size_t> header; // the section's header line
        size_t end = 0;               // one past the section's last non-blank line
        std::optional<size_t> key;    // the key's line
    };
    Place Find(const QByteArray &section, const QByteArray &key) const;
    void InsertLine(size_t at, const QByteArray &text);

    QString FPath;
    std::vector<QByteArray> FLines; // each with its own line ending; the last may have none
};

} // namespace rtl
