// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"
#include "GradeLimits.h"

#include <QString>

// ElapsedTime counts ten-thousandths of a second, so the clock adds exact tenths.
inline constexpr qint64 TicksPerSecond = 10000;

// The program's whole working state; one instance lives as long as the program.
struct TrainerState {
    // The working directory at start-up followed by a separator.
    QString DataDir;
    // GradeLimits[k - 1] is limit k.
    ::GradeLimits GradeLimits{};
    // The running exercise, with its characters, Remaining, the errors and ElapsedTime.
    ::Exercise Exercise;
    double AverageTime = 0;
    int Grade = 0;
};
