// SPDX-License-Identifier: GPL-3.0-or-later
// START in the Russian mode over a year's key log: the plain trainer's, the weak-key practice's and
// the course's, which reads the log back to its start when it holds no course line; and beside
// them the text window's next line of Russian words over the same log.
#include "CharSets.h"
#include "FormControls.h"
#include "HelpFile.h"
#include "KeyLog.h"
#include "SyntheticKeyLog.h"
#include "TestProgram.h"
#include "TextHistory.h"
#include "WordsMaterial.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string_view>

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

// The Russian course's lines of yesterday, appended to the log: the exercise at level 13 that
// opened «т», then four at level 14, so the level is settled by the fifth line read back.
void AppendCourseDay(const QString& keyLogPath, const QDateTime& now)
{
    constexpr std::u16string_view OpenKeys = u"аовлыдфжпрэент";
    const KeyLog log(keyLogPath);
    for (int i = 0; i < 5; ++i) {
        KeyLogRecord line{now.addDays(-1).addSecs(60 * i).toMSecsSinceEpoch(), now.offsetFromUtc(),
                          ExerciseMode::Russian, ExerciseKind::Course};
        for (std::size_t k = 0; k < std::size_t(ExerciseLength); ++k) {
            const char16_t key = OpenKeys[k % OpenKeys.size()];
            line.keys.append({key, key, 300});
        }
        line.course = i == 0 ? 13 : 14;
        if (i == 0)
            line.opened = QStringLiteral("rт");
        log.append(line);
    }
}

enum class CourseLineInLog { None, ADayOld };

// START in the Russian mode, the exercise abandoned between two.
void Start(benchmark::State& state, TrainerOptions options, CourseLineInLog courseLine)
{
    TestProgram t(20241214, QLocale(QLocale::Russian, QLocale::Russia), std::move(options));
    t.writeHelpFile(TestProgram::exampleLimits());
    QFile::copy(YearOfExercises(), t.keyLogPath());
    if (courseLine == CourseLineInLog::ADayOld)
        AppendCourseDay(t.keyLogPath(), t.now);
    t.create();
    t.windows.click(Form1Controls::RussianButton);
    for (auto _ : state) {
        t.windows.click(Form1Controls::StartButton);
        state.PauseTiming();
        t.windows.close(FormId::Form2);
        ++t.seed;
        state.ResumeTiming();
    }
    // What START found: the course's title names its level.
    state.SetLabel(t.text(Form2Controls::ExerciseForm).toStdString());
}

// The year's key log in a folder of its own, with the course's lines of yesterday or none, and the
// shipped help file's limits.
struct TextFolder {
    explicit TextFolder(CourseLineInLog courseLine)
    {
        QFile::copy(YearOfExercises(), keyLog);
        if (courseLine == CourseLineInLog::ADayOld)
            AppendCourseDay(keyLog, now);
        HelpFile(QStringLiteral(PALTSEBEG_ASSETS "/help.txt")).LoadGradeLimits(limits);
    }
    WordsMaterial words() const { return {QStringLiteral(PALTSEBEG_ASSETS), Layout::Russian, keyLog, now, limits}; }

    QTemporaryDir directory;
    QString keyLog = directory.filePath(QStringLiteral("Klavishi.jsonl"));
    QDateTime now = TestProgram().now;
    GradeLimits limits{};
};

// The text window's line of Russian words as it opens: the text lines' history read from the key
// log, the course or the practice's focus found there, the word list filtered and a line drawn.
void TextLineAtOpening(benchmark::State& state, CourseLineInLog courseLine)
{
    const TextFolder folder(courseLine);
    ExerciseRandom random(1);
    QString line;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextHistory::Read(folder.keyLog).latest());
        line = folder.words().drawLine(random);
    }
    state.SetLabel(line.toStdString());
}

// The next line once one is typed: the typed line appended to the key log and the history, and a
// line drawn.
void TextLineAfterALine(benchmark::State& state, CourseLineInLog courseLine)
{
    const TextFolder folder(courseLine);
    const KeyLog log(folder.keyLog);
    TextHistory history = TextHistory::Read(folder.keyLog);
    const WordsMaterial words = folder.words();
    ExerciseRandom random(1);
    QString line = words.drawLine(random);
    for (auto _ : state) {
        KeyLogRecord typed{folder.now.toMSecsSinceEpoch(), folder.now.offsetFromUtc(), ExerciseMode::Russian,
                           ExerciseKind::Text};
        for (const QChar c : line)
            typed.keys.append({c.unicode(), c.unicode(), 250});
        typed.text = TextMaterial::Words;
        log.append(typed);
        history.addNewer(typed);
        line = words.drawLine(random);
    }
    state.SetLabel(line.toStdString());
}

}  // namespace

BENCHMARK_CAPTURE(Start, plain, TrainerOptions{}, CourseLineInLog::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, weak_keys, TrainerOptions{WeakKeyTrainer{}}, CourseLineInLog::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, course_no_course_line, TrainerOptions{CourseTrainer{}}, CourseLineInLog::None)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, course_line_a_day_old, TrainerOptions{CourseTrainer{}}, CourseLineInLog::ADayOld)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextLineAtOpening, no_course_line, CourseLineInLog::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextLineAtOpening, course_line_a_day_old, CourseLineInLog::ADayOld)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextLineAfterALine, no_course_line, CourseLineInLog::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextLineAfterALine, course_line_a_day_old, CourseLineInLog::ADayOld)->Unit(benchmark::kMillisecond);
