// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// SetValue plus display on a real widget, the formatter alone, and glibc's snprintf of the same values.
#include "FloatText.h"
#include <NValEdit/NValEdit.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

namespace {

const std::array<long double, 8> values = {1000, 128, 4700.5L, 254.6406250296L, -1234567.875L, 0.125L,
                                           10356.0229430L, 999999.9L};

void SetValueAndDisplay(benchmark::State &state)
{
    TNValEdit edit;
    edit.SetMaxDigits(9);
    size_t i = 0;
    for (auto _ : state) {
        edit.SetValue(values[i++ % values.size()]);
        benchmark::DoNotOptimize(edit.text().size());
    }
}

void Formatter(benchmark::State &state)
{
    size_t i = 0;
    for (auto _ : state) {
        const auto text = nvaledit::FormatFixed(values[i++ % values.size()], 3, true);
        benchmark::DoNotOptimize(text.data());
    }
}

void Snprintf(benchmark::State &state)
{
    std::array<char, 64> buffer;
    size_t i = 0;
    for (auto _ : state) {
        std::snprintf(buffer.data(), buffer.size(), "%.*Lf", 3, values[i++ % values.size()]);
        benchmark::DoNotOptimize(buffer.data());
    }
}

} // namespace

BENCHMARK(SetValueAndDisplay);
BENCHMARK(Formatter);
BENCHMARK(Snprintf);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
