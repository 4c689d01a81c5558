// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "KeyHalf.h"
#include "TestProgram.h"

#include <benchmark/benchmark.h>

// The cost of one key press: the handler, the engine's bookkeeping and the next character,
// measured over whole exercises so that the finishing key is included in its share.
static void KeyPress(benchmark::State& state)
{
    TestProgram t;
    t.create();
    t.start(Form1Controls::MixedButton);
    for (auto _ : state) {
        if (t.text(Form2Controls::RemainingLabel) == QLatin1String("0")) {
            state.PauseTiming();
            t.windows.click(Form1Controls::StartButton);
            state.ResumeTiming();
        }
        t.typeShown();
    }
}
BENCHMARK(KeyPress);

// The same in the weak-key practice of Russian letters, every key right (argument 0) or every key
// that of the character on display in the Latin layout (1), which the practice warns of. Its focus
// keys are chosen, so START never reads the key log that grows with every exercise.
static void KeyPressInPractice(benchmark::State& state)
{
    TestProgram t(20241214, QLocale(QLocale::Russian, QLocale::Russia),
                  WeakKeyTrainer{{*KeyHalf::FromSpelling(u"rж")}});
    t.create();
    t.start(Form1Controls::RussianButton);
    const bool otherLayout = state.range(0) == 1;
    for (auto _ : state) {
        if (t.text(Form2Controls::RemainingLabel) == QLatin1String("0")) {
            state.PauseTiming();
            t.windows.click(Form1Controls::StartButton);
            state.ResumeTiming();
        }
        const QChar shown = t.shown().front();
        t.windows.type(Form2Controls::ExerciseForm, otherLayout ? KeyHalf::Of(shown)->otherLayout().plain() : shown);
    }
}
BENCHMARK(KeyPressInPractice)->Arg(0)->Arg(1);
