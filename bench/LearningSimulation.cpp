// SPDX-License-Identifier: GPL-3.0-or-later
// Simulated learners typing the Russian letters three ways: the course, the mode's plain draw and
// the weak-key practice, through the real draws, mastery rule, course level and key-log lines, each
// into a key log of its own in a temporary folder, with several seeds. Prints a Markdown table of
// the medians and ranges.
// Usage: learning_simulation [--cap N] [--seed N] [--seeds N] [--jobs N] [--help-file PATH]
#include "HelpFile.h"
#include "LearningRun.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr std::array<Way, 3> Ways{Way::Course, Way::Plain, Way::WeakKeys};

KeyHalf Rus(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Russian);
}

struct Learner {
    QString name;
    LearnerModel model;
    int warmUp = 0;
};

std::vector<Learner> Learners()
{
    LearnerModel slowKey;
    slowKey.firstSecondsOf[Rus(u'ж')] = 6;
    LearnerModel missedKey;
    missedKey.steadyWrongChanceOf[Rus(u'ы')] = 0.2;
    return {
        {QStringLiteral("T0 = 2.5 s"), {}},
        {QStringLiteral("T0 = 6 s on «ж»"), slowKey},
        {QStringLiteral("20 % wrong on «ы»"), missedKey},
        {QStringLiteral("experienced: T0 = 0.5 s, 2 % wrong at first, after 40 plain exercises"),
         {.firstSeconds = 0.5, .firstWrongChance = 0.02}, 40},
    };
}

// Every run, a job each, on `jobs` threads.
std::vector<RunOutcome> RunAll(const std::vector<LearningRun>& runs, const GradeLimits& gradeLimits, int jobs)
{
    std::vector<RunOutcome> outcomes(runs.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < jobs; ++i) {
        threads.emplace_back([&] {
            for (std::size_t run; (run = next++) < runs.size();) {
                const QTemporaryDir folder;
                outcomes[run] = runs[run].run(folder.path(), gradeLimits);
            }
        });
    }
    threads.clear();
    return outcomes;
}

// "12 345", as the README writes numbers.
QString Number(qint64 n)
{
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u' ');
    return digits;
}

// A figure over the seeds, none where a run did not reach it within its cap.
class Spread {
public:
    Spread(std::vector<std::optional<qint64>> values, int cap) : values_(std::move(values)), cap_(cap)
    {
        // The runs that did not reach it last.
        std::ranges::sort(values_, [](const std::optional<qint64>& a, const std::optional<qint64>& b) {
            return b ? a && *a < *b : bool(a);
        });
    }

    // "10 (7–10)": the median and the range.
    QString text() const { return QStringLiteral("%1 (%2)").arg(medianText(), rangeText()); }
    QString medianText() const { return value(median()); }
    // "7–10"
    QString rangeText() const { return QStringLiteral("%1–%2").arg(value(values_.front()), value(values_.back())); }
    bool reached() const { return median().has_value(); }

private:
    // Of an even count, the upper middle.
    const std::optional<qint64>& median() const { return values_[values_.size() / 2]; }
    QString value(const std::optional<qint64>& v) const
    {
        return v ? Number(*v) : QStringLiteral("over %1").arg(Number(cap_));
    }

    std::vector<std::optional<qint64>> values_;
    int cap_;
};

// The outcomes of one learner's runs one way, a seed each.
using SeedOutcomes = std::span<const RunOutcome>;

// The figure of each outcome: a function of RunOutcome to an optional number.
template <class Figure>
Spread Over(SeedOutcomes outcomes, Figure figure, int cap)
{
    std::vector<std::optional<qint64>> values;
    for (const RunOutcome& outcome : outcomes)
        values.emplace_back(figure(outcome));
    return Spread(std::move(values), cap);
}

// "3 555 presses, 237 exercises (211–300)": the medians of the presses and the exercises typed to
// the point, and the range of the exercises.
QString PointText(SeedOutcomes outcomes, std::optional<RunPoint> RunOutcome::*point, int cap)
{
    const auto of = [point]<class Member>(Member RunPoint::*member) {
        return [point, member](const RunOutcome& outcome) -> std::optional<qint64> {
            const std::optional<RunPoint>& reached = outcome.*point;
            return reached ? std::optional(qint64((*reached).*member)) : std::nullopt;
        };
    };
    const Spread exercises = Over(outcomes, of(&RunPoint::exercises), cap);
    if (!exercises.reached())
        return QStringLiteral("not within %1 exercises").arg(Number(cap));
    return QStringLiteral("%1 presses, %2 exercises (%3)")
        .arg(Over(outcomes, of(&RunPoint::presses), cap).medianText(), exercises.medianText(), exercises.rangeText());
}

std::optional<qint64> FirstLevel(const RunOutcome& outcome)
{
    return outcome.firstLevel;
}

std::optional<qint64> LongestStay(const RunOutcome& outcome)
{
    return outcome.longestStay;
}

// The learner's row: its outcomes by way, then by seed.
QString Row(const Learner& learner, std::span<const RunOutcome> outcomes, int seeds, int cap)
{
    const auto way = [&](std::size_t index) { return outcomes.subspan(index * std::size_t(seeds), std::size_t(seeds)); };
    return QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 |")
        .arg(learner.name, Over(way(0), FirstLevel, cap).text(), PointText(way(0), &RunOutcome::passedAfter, cap),
             Over(way(0), LongestStay, cap).text(), PointText(way(0), &RunOutcome::allMasteredAfter, cap),
             PointText(way(1), &RunOutcome::allMasteredAfter, cap), PointText(way(2), &RunOutcome::allMasteredAfter, cap));
}

}  // namespace

// The option's value, a whole number from 1; the usage and exit code 2 for anything else.
int CountOption(QCommandLineParser& parser, const QString& name)
{
    bool read = false;
    const int value = parser.value(name).toInt(&read);
    if (!read || value < 1)
        parser.showHelp(2);
    return value;
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("cap"), QStringLiteral("Most exercises a run types."), QStringLiteral("N"), QStringLiteral("20000")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("The first seed of the learners' presses and the draws."),
                      QStringLiteral("N"), QString::number(FirstSeed)});
    parser.addOption({QStringLiteral("seeds"), QStringLiteral("Runs of each learner each way, a seed each."), QStringLiteral("N"), QStringLiteral("101")});
    parser.addOption({QStringLiteral("jobs"), QStringLiteral("Runs at once."), QStringLiteral("N"), QStringLiteral("2")});
    parser.addOption({QStringLiteral("help-file"), QStringLiteral("The help.txt whose grade limits judge the keys."),
                      QStringLiteral("PATH"), QStringLiteral(PALTSEBEG_ASSETS "/help.txt")});
    parser.process(application);
    const int cap = CountOption(parser, QStringLiteral("cap"));
    const int firstSeed = CountOption(parser, QStringLiteral("seed"));
    const int seeds = CountOption(parser, QStringLiteral("seeds"));
    const int jobs = CountOption(parser, QStringLiteral("jobs"));
    GradeLimits gradeLimits{};
    HelpFile(parser.value(QStringLiteral("help-file"))).LoadGradeLimits(gradeLimits);

    const std::vector<Learner> learners = Learners();
    std::vector<LearningRun> runs;
    for (const Learner& learner : learners) {
        for (const Way way : Ways) {
            for (int seed = firstSeed; seed < firstSeed + seeds; ++seed)
                runs.push_back({learner.model, quint64(seed), learner.warmUp, way, cap});
        }
    }
    QElapsedTimer clock;
    clock.start();
    const std::vector<RunOutcome> outcomes = RunAll(runs, gradeLimits, jobs);

    QTextStream out(stdout);
    out << "| learner | course starts at level | course passed after | longest stay at one level "
           "| course: all 33 keys mastered after | plain drill: all 33 mastered after "
           "| weak-key practice: all 33 mastered after |\n"
           "| --- | --- | --- | --- | --- | --- | --- |\n";
    const std::size_t perLearner = Ways.size() * std::size_t(seeds);
    for (std::size_t i = 0; i < learners.size(); ++i)
        out << Row(learners[i], std::span(outcomes).subspan(i * perLearner, perLearner), seeds, cap) << '\n';
    out.flush();
    // The warm-ups included.
    qint64 typed = 0;
    for (std::size_t run = 0; run < runs.size(); ++run)
        typed += runs[run].warmUp + outcomes[run].typed;
    QTextStream(stderr) << QStringLiteral("%1 runs, %2 exercises, on %3 threads in %4 s\n")
                               .arg(runs.size())
                               .arg(Number(typed))
                               .arg(jobs)
                               .arg(clock.elapsed() / 1000.0, 0, 'f', 1);
    return 0;
}
