// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

#include <QDateTime>
#include <QList>

#include <random>
#include <string_view>

// A learner's exercises drawn at random as the trainer would log them, for the benchmarks over
// large logs. The same seed draws the same exercises.
class SampleLearner {
public:
    explicit SampleLearner(quint32 seed);

    // When `count` exercises ended, oldest first, the last shortly before `until`: one every 5 to 60
    // minutes between 9:00 and 21:00 local time, as far back as the count needs. So the last 30
    // days hold what a diligent learner's do, some 600 exercises.
    QList<QDateTime> exerciseEnds(int count, const QDateTime& until);

    // An exercise that ended at `end`: mostly Russian, then Latin, mixed and special characters, a
    // tenth of the Russian and Latin ones in the weak-key practice; the learner's pace varies from
    // exercise to exercise, every press takes 150 to 2500 ms, about one in twenty is wrong.
    KeyLogRecord exercise(const QDateTime& end);

private:
    struct Practice {
        ExerciseMode mode;
        bool weak;
    };
    Practice practice();
    QList<KeyHalf> weakKeys(std::u16string_view characters);
    KeyPress press(const Practice& practice, const QList<KeyHalf>& focus, double pace);
    char16_t draw(std::u16string_view characters);
    std::size_t index(std::size_t size);
    bool chance(double probability);

    std::mt19937 random_;
    // The weak keys practised, kept for a while as a learner would.
    QList<KeyHalf> focus_;
};
