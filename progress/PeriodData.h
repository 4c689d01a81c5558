// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppendProbe.h"
#include "Course.h"
#include "KeyFigures.h"
#include "KeyLogReader.h"
#include "LetterPairs.h"
#include "LogFollower.h"
#include "ResultsLogReader.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the progress window shows for the period chosen, read from the results log and the key log
// in one folder and kept up to date while the trainer appends to them: the records and the rows of
// the period and the mode, the key figures and the slowest letter pairs, the courses, and the
// counts of what could not be read. It feeds the summary, the charts, the tables, the key page and
// the CSV, and tells them when it changes. It never writes: it only opens the key log as the
// trainer would append to it, to tell whether it could.
class PeriodData : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // The latest weak-key practice in the whole key log.
    struct LastPractice {
        QList<KeyHalf> focus;
        QDate day;
    };

    PeriodData(const QString& folder, Clock now, const QLocale& locale, QObject* parent = nullptr);

    // One of Periods.
    void setPeriod(int index);
    // One of ExerciseModes::Choices.
    void setMode(int index);

    // Every record of the results log, in the order of the file; a record whose exercise has its
    // line in the key log carries the exact seconds per character and the mode.
    const QList<ResultsRecord>& records() const { return records_; }
    // The records of the period and the mode, as indices into records().
    const QList<qsizetype>& rows() const { return rows_; }
    int unreadRuns() const { return results_->unreadRuns(); }

    const KeyFigures& keyFigures() const { return keyFigures_; }
    // The slowest letter pairs of the period and the mode, the slowest first.
    const std::vector<LetterPairFigure>& slowPairs() const { return slowPairs_; }
    bool anyKeyExercise() const { return !keyRecords_.isEmpty(); }
    int unreadKeyLines() const { return keys_.unreadableLines(); }
    int damagedKeyLines() const { return keys_.damagedLines(); }
    const std::optional<LastPractice>& lastPractice() const { return lastPractice_; }
    // Why the trainer could not append its next line to the key log, as of the last change; none
    // where it could.
    const std::optional<AppendBlock>& keyLogBlocked() const { return keyLogBlocked_; }
    // The course of each layout the key log holds a course line of, Latin first, as the next START
    // would find it: read again only when the key log changes, since neither the period nor the
    // mode applies to it.
    const std::vector<Course>& courses() const { return courses_; }
    // The layout of the key log's latest course line; none without one.
    std::optional<Layout> latestCourse() const { return latestCourse_; }

    LogFollower& resultsFollower() { return resultsFollower_; }
    LogFollower& keysFollower() { return keysFollower_; }

Q_SIGNALS:
    void changed();

private:
    bool readResults(QByteArrayView bytes);
    bool readKeys(QByteArrayView bytes);
    void matchKeyLines(qsizetype fromRecord);
    void countKeysOfPeriod(qint64 now);
    void readCourses();
    void refresh();

    QString folder_;
    Clock now_;
    QLocale locale_;
    int period_ = 0;
    int mode_ = 0;

    std::unique_ptr<ResultsLogReader> results_;
    QList<ResultsRecord> records_;
    LogFollower resultsFollower_;

    KeyLogReader keys_;
    QList<KeyLogRecord> keyRecords_;
    // Each key-log exercise, as an index into keyRecords_, by the second it ended.
    QHash<qint64, qsizetype> keyLineByTime_;
    std::optional<LastPractice> lastPractice_;
    std::optional<AppendBlock> keyLogBlocked_;
    // By Layout: whether a course line of the layout was read, so a log without one is not read
    // back to its start for it.
    std::array<bool, 2> courseBegun_{};
    std::optional<Layout> latestCourse_;
    std::vector<Course> courses_;
    LogFollower keysFollower_;

    QList<qsizetype> rows_;
    KeyFigures keyFigures_;
    std::vector<LetterPairFigure> slowPairs_;
};
