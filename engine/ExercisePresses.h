// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

#include <QChar>

#include <array>

// The presses of the running exercise as the key log keeps them: for each, the character shown,
// the one typed and the milliseconds between the two moments, on a monotonic clock.
class ExercisePresses {
public:
    void start() { count_ = 0; }
    // A character was put on display at this moment.
    void shown(qint64 at) { shownAt_ = at; }
    // A key was pressed at this moment while the character was on display.
    void pressed(QChar shown, QChar typed, qint64 at);
    // All the presses of an exercise typed to its end.
    bool complete() const { return count_ == ExerciseLength; }
    const std::array<KeyPress, ExerciseLength>& presses() const { return presses_; }

private:
    std::array<KeyPress, ExerciseLength> presses_{};
    int count_ = 0;
    qint64 shownAt_ = 0;
};
