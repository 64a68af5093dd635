// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The cost of one keystroke in a shown TNValEdit, from the key event to the rebuilt text.
#include <NValEdit/NValEdit.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>

namespace {

struct Key {
    Qt::Key key;
    const char *text;
};

// Typing a number with decimals and a sign, then taking it back digit by digit: the field ends empty, so the
// cycle repeats unchanged and every key does real work (no beeps).
const std::array<Key, 20> cycle = {{{Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_3, "3"}, {Qt::Key_4, "4"},
                                    {Qt::Key_5, "5"}, {Qt::Key_Period, "."}, {Qt::Key_6, "6"}, {Qt::Key_7, "7"},
                                    {Qt::Key_Minus, "-"}, {Qt::Key_Minus, "-"}, {Qt::Key_Backspace, ""},
                                    {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""},
                                    {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""},
                                    {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}}};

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

} // namespace

BENCHMARK(KeystrokeIntoWidget);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
