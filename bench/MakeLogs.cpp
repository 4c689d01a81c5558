// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a learner's two logs for the benchmarks through the trainer's own writers: the results log
// Rezyltat.txt as written under Russian settings and the key log Klavishi.jsonl, a record in each
// per exercise, both with the same end time. Logs already in the folder are replaced.
// Usage: make_logs [--count N] [--seed N] FOLDER
#include "ExerciseLength.h"
#include "Grading.h"
#include "KeyLog.h"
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

// The shipped help file's grade limits: the most seconds per character for grades 1 to 10.
constexpr GradeLimits ShippedLimits{4.0, 3.0, 2.4, 2.0, 1.6, 1.3, 1.0, 0.8, 0.6, 0.45};

// The exercise's results record: the seconds per character as the exercise window shows them,
// cut to tenths ("0,8"), and the presses that were wrong.
QStringList ResultsLines(const KeyLogRecord& exercise, const QDateTime& end)
{
    const qint64 milliseconds = exercise.totalMilliseconds();
    const int tenths = int(milliseconds / (100 * ExerciseLength));
    const int errors = exercise.wrongPresses();
    const QString seconds = QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10);
    return RecordLines::OfExercise(FormatRecordStamp(end, Russian), seconds, errors, GradeFor(milliseconds / (1000.0 * ExerciseLength), ShippedLimits));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("count"), QStringLiteral("Exercises to write."), QStringLiteral("N"), QStringLiteral("100000")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the random draws."), QStringLiteral("N"), QStringLiteral("20241214")});
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the logs are written."));
    parser.process(application);
    bool countRead = false;
    bool seedRead = false;
    const int count = parser.value(QStringLiteral("count")).toInt(&countRead);
    const quint32 seed = parser.value(QStringLiteral("seed")).toUInt(&seedRead);
    if (!countRead || count < 0 || !seedRead || parser.positionalArguments().size() != 1)
        parser.showHelp(2);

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
        results.append(ResultsLines(exercise, end));
        keys.append(exercise);
    }
    return 0;
}
