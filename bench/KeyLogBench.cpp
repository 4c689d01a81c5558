// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogLine.h"
#include "KeyLogReader.h"
#include "SampleLearner.h"

#include <benchmark/benchmark.h>

namespace {

// Times the parsing of single key-log lines by two paths, and the reading of a whole log in
// pieces. The benchmarks share one generated log: Log builds it on first use, Lines cuts it into
// views, and Report turns its size into rates.
constexpr int Exercises = 100000;
// The progress window reads files in pieces of this size.
constexpr qsizetype PieceSize = 64 * 1024;

// The key log of a learner's 100 000 exercises.
const QByteArray& Log()
{
    // Built once and kept for the whole run, since the views in Lines point into these bytes. The
    // fixed seed gives the learner the same start in each run.
    static const QByteArray log = [] {
        SampleLearner learner(20241214);
        QByteArray bytes;
        for (const QDateTime& end : learner.exerciseEnds(Exercises, QDateTime(QDate(2026, 12, 15), QTime(20, 0))))
            bytes += KeyLogLine::Compose(learner.exercise(end));
        return bytes;
    }();
    return log;
}

const QList<QByteArrayView>& Lines()
{
    static const QList<QByteArrayView> lines = [] {
        QList<QByteArrayView> views;
        for (QByteArrayView rest = Log(); !rest.isEmpty();) {
            // Relies on a newline after each line, the last included: the view leaves it out and
            // the next search starts behind it.
            const qsizetype end = rest.indexOf('\n');
            views.append(rest.first(end));
            rest = rest.sliced(end + 1);
        }
        return views;
    }();
    return lines;
}

void Report(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * Exercises);
    state.SetBytesProcessed(state.iterations() * Log().size());
}

// Every line on its own, by the given path.
void ParseLines(benchmark::State& state, std::optional<KeyLogRecord> (*parse)(QByteArrayView))
{
    // Checks each line before timing starts, and also gets the log built outside the measured
    // loop.
    for (const QByteArrayView line : Lines()) {
        if (!parse(line))
            state.SkipWithError("a line of the trainer's is unreadable");
    }
    for (auto _ : state) {
        for (const QByteArrayView line : Lines())
            benchmark::DoNotOptimize(parse(line));
    }
    Report(state);
}

// The whole log as the progress window reads it, the records kept.
void ReadLog(benchmark::State& state)
{
    for (auto _ : state) {
        // A new reader for each pass, but one for all its pieces, because a piece may end in the
        // middle of a line.
        KeyLogReader reader;
        QList<KeyLogRecord> records;
        // The minimum cuts the last piece to what is left.
        for (qsizetype at = 0; at < Log().size(); at += PieceSize)
            records += reader.read(QByteArrayView(Log()).sliced(at, std::min(PieceSize, Log().size() - at)));
        benchmark::DoNotOptimize(records.data());
    }
    Report(state);
}

}  // namespace

BENCHMARK_CAPTURE(ParseLines, FastPath, &KeyLogLine::Parse)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseLines, QJsonDocument, &KeyLogLine::ParseDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLog)->Unit(benchmark::kMillisecond);
