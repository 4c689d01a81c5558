// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"
#include "GradeLimits.h"

#include <QString>

// The program's whole working state; one instance lives as long as the program.
struct TrainerState {
    // The working directory at start-up followed by a separator.
    QString DataDir;
    // GradeLimits[k - 1] is limit k.
    ::GradeLimits GradeLimits{};
    // The running exercise, with its characters, Remaining, the errors and ElapsedTime.
    ::Exercise Exercise{ExerciseLength};
    // The exercise's figures as the windows' texts and the results log take them: the average as
    // the last key left it, the grade once the exercise is finished.
    double AverageTime = 0;
    int Grade = 0;
};
