// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeriodData.h"

#include "ExerciseModes.h"
#include "Grading.h"
#include "HelpFile.h"
#include "LearnerFiles.h"
#include "Period.h"

#include <QDir>

#include <algorithm>
#include <iterator>


namespace {

// The trainer's own limits for the folder's help file: those it loaded before a fault, 0 after it,
// all 0 without the file, as the trainer would grade.
GradeLimits TrainersLimits(const QString& folder)
{
    GradeLimits limits{};
    try {
        HelpFile(QDir(folder).filePath(LearnerFiles::HelpFile)).LoadGradeLimits(limits);
    } catch (const std::exception&) {
    }
    return limits;
}

// A text line as a record: its speed as the text window showed it, and its grade as the window
// gave it, from the line's seconds over its characters.
ResultsRecord TextRecord(const KeyLogRecord& line, const GradeLimits& limits)
{
    const double seconds = line.secondsPerCharacter();
    return {.time = line.at,
            .secondsPerCharacter = seconds,
            .errors = line.wrongPresses(),
            .grade = GradeFor(seconds, limits),
            .exactSecondsPerCharacter = line.secondsPerPressAfterFirst(),
            .mode = line.mode,
            .kind = line.kind};
}

// The text records placed among the records by their time; a record without a time stays after
// the text records before it.
QList<ResultsRecord> Merged(const QList<ResultsRecord>& records, const QList<ResultsRecord>& texts)
{
    if (texts.isEmpty())
        return records;
    QList<ResultsRecord> merged;
    merged.reserve(records.size() + texts.size());
    std::merge(records.begin(), records.end(), texts.begin(), texts.end(), std::back_inserter(merged),
               [](const ResultsRecord& a, const ResultsRecord& b) { return a.time < b.time; });
    return merged;
}

// Undoes what matchKeyLines copied into a record. An empty mode is also its mark of an unmatched
// record, so the record can be matched again.
void ForgetKeyLine(ResultsRecord& record)
{
    record.exactSecondsPerCharacter.reset();
    record.mode.reset();
    record.kind = ExerciseKind::Plain;
}

}  // namespace

PeriodData::PeriodData(const QString& folder, Clock now, const QLocale& locale, QObject* parent)
    : QObject(parent),
      folder_(folder),
      now_(std::move(now)),
      locale_(locale),
      results_(std::make_unique<ResultsLogReader>(locale)),
      resultsFollower_(QDir(folder).filePath(LearnerFiles::ResultsLog),
                       {[this](QByteArrayView bytes) { return readResults(bytes); },
                        [this] {
                            results_ = std::make_unique<ResultsLogReader>(locale_);
                            records_.clear();
                        }}),
      keysFollower_(QDir(folder).filePath(LearnerFiles::KeyLog),
                    {[this](QByteArrayView bytes) { return readKeys(bytes); },
                     [this] {
                         keys_ = KeyLogReader();
                         keyRecords_.clear();
                         keyLineByTime_.clear();
                         textRecords_.clear();
                         lastPractice_.reset();
                         courseBegun_.fill(false);
                         latestCourse_.reset();
                         for (ResultsRecord& record : records_)
                             ForgetKeyLine(record);
                     }})
{
    keysFollower_.start();
    resultsFollower_.start();
    connect(&resultsFollower_, &LogFollower::changed, this, &PeriodData::refresh);
    connect(&keysFollower_, &LogFollower::changed, this, [this] {
        readCourses();
        refresh();
    });
    readCourses();
    refresh();
}

void PeriodData::setPeriod(int index)
{
    // Must be 0 to 2: refresh() looks it up with at(), which throws outside the array.
    period_ = index;
    refresh();
}

void PeriodData::setMode(int index)
{
    mode_ = index;
    refresh();
}

bool PeriodData::readResults(QByteArrayView bytes)
{
    // Unread runs count as news too: bytes that add no record but raise this number still make the
    // follower emit changed().
    const int unreadBefore = results_->unreadRuns();
    const qsizetype first = records_.size();
    records_ += results_->read(bytes);
    // Only the records just added need a look; earlier ones were tried when they or the key lines
    // arrived.
    matchKeyLines(first);
    return records_.size() != first || results_->unreadRuns() != unreadBefore;
}

bool PeriodData::readKeys(QByteArrayView bytes)
{
    const int unreadBefore = keys_.unreadableLines();
    const QList<KeyLogRecord> read = keys_.read(bytes);
    std::optional<GradeLimits> limits;
    for (const KeyLogRecord& exercise : read) {
        // A text line is an exercise of its own: no record tells of it.
        if (exercise.kind == ExerciseKind::Text) {
            if (!limits)
                limits = TrainersLimits(folder_);
            textRecords_.append(TextRecord(exercise, *limits));
        } else {
            keyLineByTime_.insert(exercise.at, keyRecords_.size());
        }
        keyRecords_.append(exercise);
        if (exercise.kind == ExerciseKind::WeakKeys)
            lastPractice_ = LastPractice{exercise.focus, QDateTime::fromMSecsSinceEpoch(exercise.at).date()};
        for (const Layout layout : {Layout::Latin, Layout::Russian}) {
            if (CourseHistory::IsCourseLine(exercise, layout)) {
                courseBegun_[std::size_t(layout)] = true;
                latestCourse_ = layout;
            }
        }
    }
    if (!read.isEmpty())
        matchKeyLines(0);
    return !read.isEmpty() || keys_.unreadableLines() != unreadBefore;
}

// A record and a key-log line of the same second tell of the same exercise; the line's own times
// give its speed to the millisecond, where the record keeps tenths, and the line names its mode.
void PeriodData::matchKeyLines(qsizetype fromRecord)
{
    for (qsizetype i = fromRecord; i < records_.size(); ++i) {
        ResultsRecord& record = records_[i];
        if (!record.mode && record.time) {
            const auto found = keyLineByTime_.constFind(*record.time);
            if (found == keyLineByTime_.cend())
                continue;
            const KeyLogRecord& line = keyRecords_[*found];
            record.exactSecondsPerCharacter = line.secondsPerCharacter();
            record.mode = line.mode;
            record.kind = line.kind;
        }
    }
}

// The key figures and the letter pairs, in one pass over the key log.
void PeriodData::countKeysOfPeriod(qint64 now)
{
    const Period& period = Periods.at(period_);
    const ExerciseModes::Choice& mode = ExerciseModes::Choices.at(mode_);
    KeyFiguresBuilder keys;
    LetterPairsBuilder pairs;
    for (const KeyLogRecord& exercise : keyRecords_) {
        if (period.holds(exercise.at, now) && mode.holds(exercise)) {
            keys.add(exercise);
            pairs.add(exercise);
        }
    }
    keyFigures_ = keys.finish(TrainersLimits(folder_));
    slowPairs_ = pairs.finish();
}

// Course::Read reads the log back from its end, as the trainer's START does, so the window tells
// exactly what the trainer will find.
void PeriodData::readCourses()
{
    courses_.clear();
    const QString path = QDir(folder_).filePath(LearnerFiles::KeyLog);
    const GradeLimits limits = TrainersLimits(folder_);
    for (const Layout layout : {Layout::Latin, Layout::Russian}) {
        if (courseBegun_[std::size_t(layout)])
            courses_.push_back(Course::Read(path, layout, now_(), limits));
    }
}

void PeriodData::refresh()
{
    const Period& period = Periods.at(period_);
    const ExerciseModes::Choice& mode = ExerciseModes::Choices.at(mode_);
    const qint64 now = now_().toMSecsSinceEpoch();
    exercises_ = Merged(records_, textRecords_);
    rows_.clear();
    for (qsizetype row = 0; row < exercises_.size(); ++row) {
        if (period.holds(exercises_[row], now) && mode.holds(exercises_[row]))
            rows_.append(row);
    }
    countKeysOfPeriod(now);
    keyLogBlocked_ = AppendBlocked(QDir(folder_).filePath(LearnerFiles::KeyLog));
    Q_EMIT changed();
}
