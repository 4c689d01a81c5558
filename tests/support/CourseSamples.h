// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GradeLimits.h"
#include "KeyHalf.h"
#include "KeyLogRecord.h"

#include <QChar>

#include <array>

// Exercises and grade limits for the tests of the course's rules.

inline KeyHalf Rus(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Russian);
}

// A help.txt's grade limits: limit 7 is 0.9 s, limit 6 is 1.0 s.
inline constexpr GradeLimits SampleLimits{2.0, 1.8, 1.6, 1.4, 1.2, 1.0, 0.9, 0.8, 0.7, 0.6};

// How a key was typed in one exercise: after the exercise's first press, `presses` presses of it
// (at most 14), the first `wrong` of them typed wrong, each taking `milliseconds`.
struct Typing {
    int presses = 14;
    int wrong = 0;
    quint32 milliseconds = 300;
};

// The exercise that types `key` so, ending at `at`; its other presses are of "5", right, in 300 ms.
inline KeyLogRecord TypingExercise(QChar key, Typing typing, qint64 at = 0, ExerciseMode mode = ExerciseMode::Russian)
{
    KeyLogRecord record{at, 3 * 3600, mode};
    record.keys.fill({u'5', u'5', 300}, ExerciseLength);
    for (int i = 1; i <= typing.presses; ++i)
        record.keys[i] = {key.unicode(), i <= typing.wrong ? u'5' : key.unicode(), typing.milliseconds};
    return record;
}
