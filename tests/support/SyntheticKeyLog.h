// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <string>

// A key log made up for the tests, the benchmarks and the end-to-end tests, written with the
// trainer's own line composer: `exercises` exercises of `mode`, evenly spaced from `first` to
// `last`, that show `characters` in turn over and over, each typed right, `milliseconds(shown,
// press)` after it was shown (press counts all the presses of the log from 0); course exercises
// at the level `course` around the keys `focus` where a level is given.
struct SyntheticKeyLog {
    QDateTime first;
    QDateTime last;
    int exercises = 1;
    ExerciseMode mode = ExerciseMode::Russian;
    std::u16string characters;
    std::function<quint32(QChar shown, qint64 press)> milliseconds;
    std::optional<int> course;
    QList<KeyHalf> focus;

    // Russian exercises in which every key of the Russian letters has presses enough to be graded,
    // and the keys named in `slowFirst` come six times as often and are the slowest: the first
    // 1900 ms a press, each next one 100 ms less, the others 300 ms.
    static SyntheticKeyLog RussianWithSlowKeys(const std::u16string& slowFirst, QDateTime first, QDateTime last,
                                               int exercises);

    // Exercises of the Russian course at `level`, around its newest key, which show its open keys
    // in turn, every press 2000 ms: too slow for any key to be mastered under the shipped help.txt,
    // so only the number of exercises at the level opens the next key.
    static SyntheticKeyLog RussianCourse(int level, QDateTime first, QDateTime last, int exercises);

    // Appends every exercise's line; throws std::runtime_error when the file cannot be written.
    void appendTo(const QString& path) const;

private:
    KeyLogRecord exercise(qint64 at, int index) const;
};
