// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <map>

// How a simulated learner types a key, by the presses of that key before: a press takes
// (FloorSeconds + (T0 − FloorSeconds) × (1 + n)^−TimeLearning) seconds, times a noise factor
// e^(Noise·z) with z standard normal, and misses the key with the chance
// firstWrongChance × (1 + n)^−WrongLearning, n being the key's earlier presses.
struct LearnerModel {
    static constexpr double FloorSeconds = 0.35;
    static constexpr double TimeLearning = 0.4;
    static constexpr double WrongLearning = 0.5;
    static constexpr double Noise = 0.2;

    // T0: a press of a key never pressed before.
    double firstSeconds = 2.5;
    double firstWrongChance = 0.15;
    // Keys whose T0 differs from firstSeconds.
    std::map<KeyHalf, double> firstSecondsOf;
    // Keys missed as often however long they are practised.
    std::map<KeyHalf, double> steadyWrongChanceOf;
    double noise = Noise;

    // The time of the key's next press before its noise, after `earlier` presses of it.
    double seconds(KeyHalf half, int earlier) const;
    double wrongChance(KeyHalf half, int earlier) const;
};
