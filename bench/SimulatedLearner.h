// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"
#include "KeyHalf.h"
#include "LearnerModel.h"

#include <QChar>

#include <map>
#include <optional>
#include <random>

// A learner of the model at the trainer's running exercise: each press's time and slip are drawn
// from the model by the presses of its key so far, a capital's with its letter's. The same seed
// types the same exercises alike.
class SimulatedLearner {
public:
    SimulatedLearner(LearnerModel model, quint64 seed);

    // Types the exercise on display, STARTed at `start` on the steady clock (milliseconds), to its
    // end; returns when the last key was pressed.
    qint64 type(Exercise& exercise, qint64 start);
    // The presses typed so far, over all exercises.
    qint64 presses() const { return presses_; }

private:
    struct Press {
        QChar typed;
        qint64 milliseconds;
    };
    Press press(QChar shown);

    LearnerModel model_;
    std::mt19937_64 random_;
    std::map<KeyHalf, int> earlier_;
    qint64 presses_ = 0;
};

// What a slip types instead of `shown`: the character of a key next to its key (AreNeighbours),
// chosen at random, with the same Shift, in the same layout or, for the digit row, in the other;
// only characters the key log reads as that key's, so it counts the slip as a neighbour's. None
// where no neighbouring key types one.
std::optional<QChar> NeighbourTyped(QChar shown, std::mt19937_64& random);
