// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseClock.h"
#include "ExerciseLength.h"
#include "GradeLimits.h"
#include "KeyLogRecord.h"

#include <QChar>

#include <span>
#include <vector>

// A running exercise of any length: its characters, presented from the last down to the first, and
// the mode they were drawn in; how many are still to be typed, the one on display included
// (Remaining); the wrong keys; the time on the clock (ElapsedTime, in ten-thousandths of a second);
// the average time per character typed (AverageTime) and the grade it earns; and every press as
// the key log keeps it: the character shown, the one typed and the milliseconds between the two
// moments, on a monotonic clock. The windows' labels show these figures and are never read back.
class Exercise {
public:
    // An exercise of `length` characters; the trainer's have ExerciseLength.
    explicit Exercise(int length);

    // START: nothing typed yet, no wrong key, the clock and the average at 0. The characters and
    // the mode stay until drawn anew.
    void restart();
    // As many characters as the exercise's length.
    void setCharacters(std::span<const QChar> characters, ExerciseMode mode);
    // The clock goes on, also unseen after an abandoned exercise, until the next START.
    void addTime(qint64 tenThousandths) { elapsed_ += tenThousandths; }
    // The character on display was put there at this moment.
    void shown(qint64 at) { shownAt_ = at; }
    // A key was pressed at this moment while the character on display stood. The average is taken
    // first, over the keys typed so far with this one. A key other than that character is an error;
    // either way the exercise moves on to the next one. Returns whether the key was wrong.
    bool press(QChar typed, qint64 at);

    int length() const { return int(characters_.size()); }
    const std::vector<QChar>& characters() const { return characters_; }
    ExerciseMode mode() const { return mode_; }
    int Remaining() const { return remaining_; }
    // The character at position Remaining; a null character when no position is left.
    QChar onDisplay() const;
    int errors() const { return errors_; }
    qint64 ElapsedTime() const { return elapsed_; }
    // Seconds per character, as the last key left it; 0 before the first key and for keys typed
    // before the clock's first tick.
    double AverageTime() const { return average_; }
    // The grade the average earns under the limits (see GradeFor): the average the learner was
    // shown at the last key, ElapsedTime / length, is the one graded.
    int Grade(const GradeLimits& limits) const;
    // The grade the results log records: 0 for an exercise typed to its end before the clock's
    // first tick, whose average is 0.
    int RecordedGrade(const GradeLimits& limits) const;
    // Typed to its end: all its presses are known.
    bool complete() const { return remaining_ == 0; }
    // In the order typed.
    std::span<const KeyPress> presses() const { return presses_; }
    // The exercise's key-log line, undated: its mode and its presses.
    KeyLogRecord keyLogRecord() const;

private:
    bool hasOnDisplay() const;

    std::vector<QChar> characters_;
    ExerciseMode mode_ = ExerciseMode::Latin;
    int remaining_ = 0;
    int errors_ = 0;
    qint64 elapsed_ = 0;
    double average_ = 0;
    std::vector<KeyPress> presses_;
    // When the character on display was shown, which times its press.
    qint64 shownAt_ = 0;
};
