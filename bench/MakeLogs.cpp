// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a learner's two logs for the benchmarks through the trainer's own writers: the results log
// Rezyltat.txt as written under Russian settings and the key log Klavishi.jsonl, a record in each
// per exercise, both with the same end time. Logs already in the folder are replaced.
// Usage: make_logs [--count N] [--seed N] [--help-file PATH] FOLDER
#include "ExerciseLength.h"
#include "Grading.h"
#include "HelpFile.h"
#include "KeyLog.h"
#include "NumberTexts.h"
#include "RecordLines.h"
#include "RecordStamp.h"
#include "ResultsLog.h"
#include "SampleLearner.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>

namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);

// The exercise's results record: the seconds per character as the exercise window shows them,
// the presses that were wrong and the grade under the help file's limits.
QStringList ResultsLines(const KeyLogRecord& exercise, const QDateTime& end, const GradeLimits& limits)
{
    const double average = exercise.totalMilliseconds() / (1000.0 * ExerciseLength);
    const int errors = int(std::ranges::count_if(exercise.keys, [](const KeyPress& press) { return press.typed != press.shown; }));
    return RecordLines::OfExercise(FormatRecordStamp(end, Russian), NumberTexts(Russian).averageShown(average), errors,
                                   GradeFor(average, limits));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("count"), QStringLiteral("Exercises to write."), QStringLiteral("N"), QStringLiteral("100000")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the random draws."), QStringLiteral("N"), QStringLiteral("20241214")});
    parser.addOption({QStringLiteral("help-file"), QStringLiteral("The help.txt whose grade limits grade the exercises."),
                      QStringLiteral("PATH"), QStringLiteral(PALTSEBEG_ASSETS "/help.txt")});
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the logs are written."));
    parser.process(application);
    bool countRead = false;
    bool seedRead = false;
    const int count = parser.value(QStringLiteral("count")).toInt(&countRead);
    const quint32 seed = parser.value(QStringLiteral("seed")).toUInt(&seedRead);
    if (!countRead || count < 0 || !seedRead || parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    GradeLimits limits{};
    HelpFile(parser.value(QStringLiteral("help-file"))).LoadGradeLimits(limits);

    const QDir folder(parser.positionalArguments().front());
    const QString resultsPath = folder.filePath(QStringLiteral("Rezyltat.txt"));
    const QString keysPath = folder.filePath(QStringLiteral("Klavishi.jsonl"));
    QFile::remove(resultsPath);
    QFile::remove(keysPath);
    const ResultsLog results(resultsPath);
    const KeyLog keys(keysPath);
    SampleLearner learner(seed);
    for (const QDateTime& end : learner.exerciseEnds(count, QDateTime::currentDateTime())) {
        const KeyLogRecord exercise = learner.exercise(end);
        results.append(ResultsLines(exercise, end, limits));
        keys.append(exercise);
    }
    return 0;
}
