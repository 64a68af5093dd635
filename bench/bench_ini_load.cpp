// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Loading a settings file padded with 200 MB of short "x=y" lines, the way the window reads it at start. Reports
// the process's peak resident memory next to the time.
#include "IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr qsizetype PaddingBytes = qsizetype{200} * 1024 * 1024;

const QString Section = QStringLiteral("Default");

// The program's own keys after the padding, so every lookup walks all of it.
void WriteSettingsFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
    QByteArray chunk;
    for (int i = 0; chunk.size() < qsizetype{1024} * 1024; ++i)
        chunk += 'x' + QByteArray::number(i % 10) + "=y\r\n";
    file.write("[Default]\r\n");
    for (qsizetype written = 0; written < PaddingBytes; written += chunk.size())
        file.write(chunk);
    file.write("RadioMem=0\r\nRadioBRV=1\r\nRadioBRA=0\r\nRadioTime=0\r\nMemorySize=4700\r\n"
               "VideoBitRate=5000\r\nAudioBitRate=192\r\nRecordTime=02:01:03\r\n");
}

long PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void LoadSettings200MB(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvane.ini"));
    WriteSettingsFile(path);
    for (auto _ : state) {
        const rtl::IniFile ini(path);
        for (const char *key : {"RadioMem", "RadioBRV", "RadioBRA", "RadioTime"})
            benchmark::DoNotOptimize(ini.ReadBool(Section, QString::fromLatin1(key), false));
        benchmark::DoNotOptimize(ini.ReadString(Section, QStringLiteral("MemorySize"), QString()));
        benchmark::DoNotOptimize(ini.ReadInteger(Section, QStringLiteral("VideoBitRate"), 0));
        benchmark::DoNotOptimize(ini.ReadInteger(Section, QStringLiteral("AudioBitRate"), 0));
        benchmark::DoNotOptimize(ini.ReadString(Section, QStringLiteral("RecordTime"), QString()));
    }
    state.counters["peak_MiB"] = static_cast<double>(PeakResidentMiB());
}

} // namespace

BENCHMARK(LoadSettings200MB)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
