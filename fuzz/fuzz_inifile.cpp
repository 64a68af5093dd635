// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The settings file on any bytes, through its public interface only: reading never fails, and after a write
// and a save the written keys read back as written while every other key reads as before.
#include "Check.h"

#include "Exception.h"
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// A section or key name that the file format can hold unchanged: letters, digits and "_"; `fallback` when none.
QString NameFrom(const std::string &raw, const char *fallback)
{
    QString name;
    for (const char c : raw) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
            name += QLatin1Char(c);
    }
    return name.isEmpty() ? QString::fromLatin1(fallback) : name;
}

// A value that the file format keeps as written: printable ASCII without blanks (trimmed on reading) or quotes
// (a surrounding pair is dropped on reading).
QString ValueFrom(const std::string &raw)
{
    QString value;
    for (const char c : raw) {
        if (c > ' ' && c < 0x7F && c != '"' && c != '\'')
            value += QLatin1Char(c);
    }
    return value;
}

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Key names to look at: the program's own and, in the file's own spelling, those of its first "key=value" lines.
QStringList ProbeKeys(const QByteArray &file)
{
    QStringList keys{QStringLiteral("RadioMem"),     QStringLiteral("RadioBRV"),   QStringLiteral("RadioBRA"),
                     QStringLiteral("RadioTime"),    QStringLiteral("MemorySize"), QStringLiteral("VideoBitRate"),
                     QStringLiteral("AudioBitRate"), QStringLiteral("RecordTime")};
    for (const QByteArray &line : file.split('\n').mid(0, 16)) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            keys += QString::fromLatin1(line.left(equals).trimmed());
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Every run saves the file: in memory where the system has a folder there.
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/fuzz_inifile-XXXXXX")
                                          : QDir::tempPath() + QStringLiteral("/fuzz_inifile-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("Quorvane.ini"));

    FuzzedDataProvider input(data, size);
    const QString section = NameFrom(input.ConsumeRandomLengthString(12), "Default");
    const QString key = NameFrom(input.ConsumeRandomLengthString(12), "MemorySize");
    const QString value = ValueFrom(input.ConsumeRandomLengthString(24));
    const int number = input.ConsumeIntegral<int>();
    const bool flag = input.ConsumeBool();
    const QByteArray bytes = QByteArray::fromStdString(input.ConsumeRemainingBytesAsString());
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
              "the fuzzed file can be written", path);
    }

    const QString numberKey = key + QStringLiteral("_n");
    const QString flagKey = key + QStringLiteral("_b");
    const auto written = [&](const QString &s, const QString &k) {
        return SameName(s, section) && (SameName(k, key) || SameName(k, numberKey) || SameName(k, flagKey));
    };
    const QString missing = QStringLiteral("\x01missing");
    std::vector<std::pair<QString, QString>> probes;
    for (const QString &probeSection : {QStringLiteral("Default"), section}) {
        for (const QString &probeKey : ProbeKeys(bytes)) {
            if (!written(probeSection, probeKey))
                probes.emplace_back(probeSection, probeKey);
        }
    }

    std::vector<QString> before;
    {
        rtl::IniFile ini(path);
        for (const auto &[s, k] : probes)
            before.push_back(ini.ReadString(s, k, missing));
        ini.WriteString(section, key, value);
        ini.WriteInteger(section, numberKey, number);
        ini.WriteBool(section, flagKey, flag);
        try {
            ini.Save();
        } catch (const rtl::Exception &e) {
            Check(false, "a file in a writable folder is saved", e.message());
        }
    }

    const rtl::IniFile after(path);
    Check(after.ReadString(section, key, missing) == value, "a written text reads back", section + u'/' + key);
    Check(after.ReadInteger(section, numberKey, ~number) == number, "a written integer reads back", numberKey);
    Check(after.ReadBool(section, flagKey, !flag) == flag, "a written flag reads back", flagKey);
    for (size_t i = 0; i < probes.size(); ++i) {
        const auto &[s, k] = probes[i];
        Check(after.ReadString(s, k, missing) == before[i], "a key not written reads as before the save",
              s + u'/' + k + QStringLiteral(": ") + before[i]);
    }
    return 0;
}
