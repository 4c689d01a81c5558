// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearningRun.h"

#include "CourseOrder.h"
#include "CourseSource.h"
#include "Exercise.h"
#include "KeyLog.h"
#include "KeyMastery.h"
#include "PlainDraw.h"
#include "RecentKeyLog.h"
#include "Rules.h"
#include "SimulatedLearner.h"
#include "WeakKeyPractice.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Plays one simulated learner through Russian exercises and notes when the course is passed and
// when all its keys are mastered. After the warm-up, run() repeats typeOne(), which takes a start
// time, lets the source draw, has the learner type and appends the resulting line to the key log.
// The mastery check reads that file back, so each line has to be written before the check that
// follows it. CourseProgress gathers the course's figures from the returned lines, and run() adds
// its own to the same outcome.
constexpr int ExercisesADay = 30;
const QTime DayStarts(18, 0);
constexpr qint64 PauseMilliseconds = 10'000;
// The fixed offset of three hours from UTC keeps the days independent of the machine's time zone
// and of clock changes.
const QDateTime FirstDay(QDate(2027, 1, 4), DayStarts, QTimeZone(3 * 3600));

// When the learner STARTs: 30 exercises a day, one after another.
class LearnerDays {
public:
    QDateTime start() const { return start_; }

    // The first 29 ends of a day only add the pause, so 18:01:07 leads to a start at 18:01:17. The
    // 30th resets the count and moves the start to 18:00 on the day after `end`.
    void ended(const QDateTime& end)
    {
        if (++typedToday_ < ExercisesADay) {
            start_ = end.addMSecs(PauseMilliseconds);
            return;
        }
        typedToday_ = 0;
        start_ = QDateTime(end.date().addDays(1), DayStarts, end.timeZone());
    }

private:
    QDateTime start_ = FirstDay;
    int typedToday_ = 0;
};

std::unique_ptr<ExerciseSource> SourceFor(Way way)
{
    switch (way) {
    case Way::Course:
        return std::make_unique<CourseSource>();
    case Way::WeakKeys:
        return std::make_unique<WeakKeyPractice>(std::vector<KeyHalf>{});
    case Way::Plain:
        break;
    }
    return std::make_unique<PlainDraw>();
}

// Whether every key of the Russian course is mastered by the key log's last 30 days at `at`.
bool AllMastered(const QString& keyLogPath, qint64 at, const GradeLimits& gradeLimits)
{
    MasteryWindow window;
    // At 30 exercises a day this reads up to some 900 lines, anew on each call.
    RecentKeyLog::ReadBackTo(keyLogPath, at - RecentPractice::Milliseconds,
                             [&window](const KeyLogRecord& line) { window.addOlder(line); });
    return std::ranges::all_of(CourseOrder::Keys(Layout::Russian),
                               [&](KeyHalf half) { return window.mastery(half, gradeLimits).mastered(); });
}

// The draws' random source, apart from the learner's of the same seed.
ExerciseRandom DrawRandom(quint64 seed)
{
    std::seed_seq sequence{seed, quint64(1)};
    return ExerciseRandom(sequence);
}

// The learner at the trainer: START, the source's draw, the exercise typed to its end, its line.
class Trainer {
public:
    Trainer(const LearningRun& run, const QString& folder, const GradeLimits& gradeLimits)
        : learner_(run.model, run.seed), random_(DrawRandom(run.seed)), keyLogPath_(QDir(folder).filePath(QStringLiteral("Klavishi.jsonl"))),
          gradeLimits_(gradeLimits)
    {
        // Lines are appended, so those an earlier run left in the folder would otherwise count
        // towards mastery.
        QFile::remove(keyLogPath_);
    }

    // Returns the exercise's key-log line.
    KeyLogRecord typeOne(ExerciseSource& source)
    {
        const QDateTime start = days_.start();
        SourceContext context{ExerciseMode::Russian, keyLogPath_, gradeLimits_, start, random_};
        exercise_.restart();
        exercise_.setCharacters(source.draw(context).characters, context.mode);
        const QDateTime end = QDateTime::fromMSecsSinceEpoch(learner_.type(exercise_, start.toMSecsSinceEpoch()), start.timeZone());
        // The draw was given the start time; the line is described as of the end.
        context.now = end;
        KeyLogRecord line = exercise_.keyLogRecord();
        source.describe(line, context);
        // Cuts the milliseconds off the logged time: 18:01:07.640 becomes 18:01:07. The next start
        // is still reckoned from the uncut end.
        const QDateTime second = end.addMSecs(-end.time().msec());
        line.at = second.toMSecsSinceEpoch();
        line.offsetFromUtc = second.offsetFromUtc();
        KeyLog(keyLogPath_).append(line);
        days_.ended(end);
        return line;
    }

    // By the key log's last 30 days at `at`, milliseconds since the epoch.
    bool allMasteredAt(qint64 at) const { return AllMastered(keyLogPath_, at, gradeLimits_); }
    qint64 presses() const { return learner_.presses(); }

private:
    SimulatedLearner learner_;
    ExerciseRandom random_;
    QString keyLogPath_;
    const GradeLimits& gradeLimits_;
    LearnerDays days_;
    Exercise exercise_{ExerciseLength};
};

// Follows the course's lines.
class CourseProgress {
public:
    void take(const KeyLogRecord& line, const RunPoint& point)
    {
        if (!line.course)
            return;
        if (!outcome_.firstLevel)
            outcome_.firstLevel = line.course;
        if (outcome_.passedAfter)
            return;
        // Counts all exercises at a level, not just consecutive ones: levels 3, 3, 4, 3 give a
        // longest stay of 3. The passing exercise is included, since the test for it comes
        // afterwards.
        outcome_.longestStay = std::max(outcome_.longestStay, ++stays_[*line.course]);
        if (line.opened == CoursePassed.toString())
            outcome_.passedAfter = point;
    }

    RunOutcome& outcome() { return outcome_; }

private:
    RunOutcome outcome_;
    std::map<int, int> stays_;
};

}  // namespace

RunOutcome LearningRun::run(const QString& folder, const GradeLimits& gradeLimits) const
{
    Trainer trainer(*this, folder, gradeLimits);
    PlainDraw plain;
    for (int i = 0; i < warmUp; ++i)
        trainer.typeOne(plain);
    const std::unique_ptr<ExerciseSource> source = SourceFor(way);
    CourseProgress progress;
    RunOutcome& outcome = progress.outcome();
    const qint64 warmUpPresses = trainer.presses();
    for (int exercise = 1; exercise <= cap; ++exercise) {
        const KeyLogRecord line = trainer.typeOne(*source);
        const RunPoint point{exercise, trainer.presses() - warmUpPresses};
        outcome.typed = exercise;
        progress.take(line, point);
        // The first point reached is kept, whatever later windows show, and testing it first
        // spares rereading the log.
        if (!outcome.allMasteredAfter && trainer.allMasteredAt(line.at))
            outcome.allMasteredAfter = point;
        if (outcome.allMasteredAfter && (way != Way::Course || outcome.passedAfter))
            break;
    }
    return outcome;
}
