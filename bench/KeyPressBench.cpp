// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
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
