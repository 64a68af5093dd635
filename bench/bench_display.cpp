// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// SetValue plus display on a real widget, the formatter alone, and glibc's snprintf of the same values; the cost of
// one keystroke in a shown TNValEdit, from the key event to the rebuilt text, and in its model alone.
#include "FloatText.h"

#include <NValEdit/NValEdit.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

namespace {

const std::array<long double, 8> values = {1000,          128,    4700.5L,        254.6406250296L,
                                           -1234567.875L, 0.125L, 10356.0229430L, 999999.9L};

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

struct Key {
    Qt::Key key;
    const char *text;
};

// Typing a number with decimals and a sign, then taking it back digit by digit: the field ends empty, so the
// cycle repeats unchanged and every key does real work (no beeps).
const std::array<Key, 20> cycle = {
    {{Qt::Key_1, "1"},        {Qt::Key_2, "2"},        {Qt::Key_3, "3"},        {Qt::Key_4, "4"},
     {Qt::Key_5, "5"},        {Qt::Key_Period, "."},   {Qt::Key_6, "6"},        {Qt::Key_7, "7"},
     {Qt::Key_Minus, "-"},    {Qt::Key_Minus, "-"},    {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""},
     {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""},
     {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}}};

void KeystrokeIntoWidget(benchmark::State &state)
{
    QWidget form;
    auto *edit = new TNValEdit(&form);
    edit->SetMaxDigits(9);
    form.show();
    edit->setFocus();
    size_t i = 0;
    for (auto _ : state) {
        const Key &k = cycle[i++ % cycle.size()];
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString::fromLatin1(k.text));
        QApplication::sendEvent(edit, &press);
        benchmark::DoNotOptimize(edit->text().size());
    }
    state.SetItemsProcessed(state.iterations());
}

// The same keys as commands to the model alone: what is left of a keystroke without events and painting.
void KeystrokeIntoModel(benchmark::State &state)
{
    NValModel model;
    size_t i = 0;
    for (auto _ : state) {
        const Key &k = cycle[i++ % cycle.size()];
        const NValResult result = k.key == Qt::Key_Backspace ? model.Backspace() : model.Type(QLatin1Char(*k.text));
        benchmark::DoNotOptimize(result.refused);
        benchmark::DoNotOptimize(model.Text().size());
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(SetValueAndDisplay);
BENCHMARK(Formatter);
BENCHMARK(Snprintf);
BENCHMARK(KeystrokeIntoWidget);
BENCHMARK(KeystrokeIntoModel);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
