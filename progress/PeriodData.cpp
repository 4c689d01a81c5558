// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeriodData.h"

#include "HelpFile.h"
#include "LearnerFiles.h"
#include "Period.h"

#include <QDir>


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

double SecondsPerCharacter(const KeyLogRecord& exercise)
{
    return double(exercise.totalMilliseconds()) / double(1000 * ExerciseLength);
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
                         exactByTime_.clear();
                         lastPractice_.reset();
                         for (ResultsRecord& record : records_)
                             record.exactSecondsPerCharacter.reset();
                     }})
{
    keysFollower_.start();
    resultsFollower_.start();
    connect(&resultsFollower_, &LogFollower::changed, this, &PeriodData::refresh);
    connect(&keysFollower_, &LogFollower::changed, this, &PeriodData::refresh);
    refresh();
}

void PeriodData::setPeriod(int index)
{
    period_ = index;
    refresh();
}

bool PeriodData::readResults(QByteArrayView bytes)
{
    const int unreadBefore = results_->unreadRuns();
    const qsizetype first = records_.size();
    records_ += results_->read(bytes);
    giveExactTimes(first);
    return records_.size() != first || results_->unreadRuns() != unreadBefore;
}

bool PeriodData::readKeys(QByteArrayView bytes)
{
    const int unreadBefore = keys_.unreadableLines();
    const QList<KeyLogRecord> read = keys_.read(bytes);
    for (const KeyLogRecord& exercise : read) {
        exactByTime_.insert(exercise.at, SecondsPerCharacter(exercise));
        if (exercise.kind == ExerciseKind::WeakKeys)
            lastPractice_ = LastPractice{exercise.focus, QDateTime::fromMSecsSinceEpoch(exercise.at).date()};
    }
    keyRecords_ += read;
    if (!read.isEmpty())
        giveExactTimes(0);
    return !read.isEmpty() || keys_.unreadableLines() != unreadBefore;
}

// A record and a key-log line of the same second tell of the same exercise; the line's own times
// give its speed to the millisecond, where the record keeps tenths.
void PeriodData::giveExactTimes(qsizetype fromRecord)
{
    for (qsizetype i = fromRecord; i < records_.size(); ++i) {
        ResultsRecord& record = records_[i];
        if (!record.exactSecondsPerCharacter && record.time) {
            const auto found = exactByTime_.constFind(*record.time);
            if (found != exactByTime_.cend())
                record.exactSecondsPerCharacter = *found;
        }
    }
}

KeyFigures PeriodData::keyFiguresOfPeriod(qint64 now) const
{
    const Period& period = Periods.at(period_);
    KeyFiguresBuilder builder;
    for (const KeyLogRecord& exercise : keyRecords_) {
        if (period.holds(exercise.at, now))
            builder.add(exercise);
    }
    return builder.finish(TrainersLimits(folder_));
}

void PeriodData::refresh()
{
    const Period& period = Periods.at(period_);
    const qint64 now = now_().toMSecsSinceEpoch();
    rows_.clear();
    for (qsizetype row = 0; row < records_.size(); ++row) {
        if (period.holds(records_[row], now))
            rows_.append(row);
    }
    keyFigures_ = keyFiguresOfPeriod(now);
    Q_EMIT changed();
}
