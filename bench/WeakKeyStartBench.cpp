// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharSets.h"
#include "FormControls.h"
#include "SyntheticKeyLog.h"
#include "TestProgram.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A year of a keen learner: 100 000 exercises, evenly spread, the last a minute before START, of
// all three sets' characters at times between 150 ms and 1.35 s; 30 days hold 8 200 of them.
const QString& YearOfExercises()
{
    static QTemporaryDir directory;
    static const QString path = [] {
        const QString file = directory.filePath(QStringLiteral("Klavishi.jsonl"));
        const std::u16string everything =
            std::u16string(CharSets::Lat) + std::u16string(CharSets::Rus) + std::u16string(CharSets::Special);
        const QDateTime now = TestProgram().now;
        SyntheticKeyLog{now.addDays(-365), now.addSecs(-60), 100000, ExerciseMode::Mixed, everything,
                        [](QChar, qint64 press) { return quint32(150 + press * 7919 % 1200); }}
            .appendTo(file);
        return file;
    }();
    return path;
}

// START in the Russian mode, the exercise abandoned between two.
void Start(benchmark::State& state, bool weakKeys)
{
    TestProgram t(20241214, QLocale(QLocale::Russian, QLocale::Russia), TrainerOptions{weakKeys, {}});
    QFile::copy(YearOfExercises(), t.keyLogPath());
    t.create();
    t.windows.click(Form1Controls::RadioButton2);
    for (auto _ : state) {
        t.windows.click(Form1Controls::SpeedButton1);
        state.PauseTiming();
        t.windows.close(FormId::Form2);
        ++t.seed;
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK_CAPTURE(Start, plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, weak_keys, true)->Unit(benchmark::kMillisecond);
