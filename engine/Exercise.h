// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseLength.h"
#include "KeyLogRecord.h"

#include <QChar>

#include <array>

// The running exercise: its fifteen characters, presented from the last down to the first; how many
// are still to be typed, the one on display included (Remaining); the wrong keys; the time on the
// clock (ElapsedTime, in ten-thousandths of a second); and every press as the key log keeps it: the
// character shown, the one typed and the milliseconds between the two moments, on a monotonic
// clock. The exercise window's labels show these figures and are never read back.
class Exercise {
public:
    using Characters = std::array<QChar, ExerciseLength>;

    // START: nothing typed yet, no wrong key, the clock at 0. The characters stay until drawn anew.
    void restart();
    void setCharacters(const Characters& characters) { characters_ = characters; }
    // The clock goes on, also unseen after an abandoned exercise, until the next START.
    void addTime(qint64 tenThousandths) { elapsed_ += tenThousandths; }
    // The character on display was put there at this moment.
    void shown(qint64 at) { shownAt_ = at; }
    // A key was pressed at this moment while the character on display stood. A key other than that
    // character is an error; either way the exercise moves on to the next one. Returns whether the
    // key was wrong.
    bool press(QChar typed, qint64 at);

    const Characters& characters() const { return characters_; }
    int Remaining() const { return remaining_; }
    // The character at position Remaining; a null character when no position is left.
    QChar onDisplay() const;
    int errors() const { return errors_; }
    qint64 ElapsedTime() const { return elapsed_; }
    // Typed to its end: all its presses are known.
    bool complete() const { return remaining_ == 0; }
    const std::array<KeyPress, ExerciseLength>& presses() const { return presses_; }

private:
    bool hasOnDisplay() const;

    Characters characters_{};
    int remaining_ = 0;
    int errors_ = 0;
    qint64 elapsed_ = 0;
    qint64 shownAt_ = 0;
    std::array<KeyPress, ExerciseLength> presses_{};
};
