// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GradeLimits.h"
#include "LearnerModel.h"

#include <QString>

#include <optional>

// The first seed the learning simulation runs.
inline constexpr quint64 FirstSeed = 20270104;

// The ways through the Russian letters a learner may take: the course, the mode's plain draw, the
// weak-key practice.
enum class Way { Course, Plain, WeakKeys };

// How far a run had come when it reached something: the exercises and the presses typed that way.
struct RunPoint {
    int exercises = 0;
    qint64 presses = 0;
};

// What a run shows, in exercises typed that way (the warm-up not counted).
struct RunOutcome {
    // The course's level at its first START; none off the course.
    std::optional<int> firstLevel;
    // The exercise whose line passed the course.
    std::optional<RunPoint> passedAfter;
    // The most exercises typed at one level before the course was passed.
    int longestStay = 0;
    // The first exercise after which all the course's Russian keys are mastered.
    std::optional<RunPoint> allMasteredAfter;
    // The exercises typed that way in all.
    int typed = 0;
};

// One learner of the model typing Russian exercises one way, 30 a day from 18:00 on, each START
// 10 s after the last exercise's end, into a key log of its own, until it has passed the course
// (on the course) and mastered every key, or `cap` exercises have been typed.
struct LearningRun {
    LearnerModel model;
    // The seed of the learner's presses and of the draws: the same in every way.
    quint64 seed = 0;
    // Plain Russian exercises typed before, in every way alike.
    int warmUp = 0;
    Way way = Way::Course;
    int cap = 0;

    // The key log is written in `folder`; the grade limits are help.txt's.
    RunOutcome run(const QString& folder, const GradeLimits& gradeLimits) const;
};
