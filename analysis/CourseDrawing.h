// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseLength.h"
#include "KeyHalf.h"
#include "KeyMastery.h"
#include "ModeDraw.h"
#include "Rules.h"

#include <QChar>

#include <array>
#include <span>
#include <vector>

// How the course draws an exercise from the keys it has opened.
namespace CourseDrawing {

// The focus keys of the open keys, given in the course's order with the newest last: the newest,
// then the open keys not mastered, those with the fewest presses judged first, then the weakest,
// then in the course's order. Unlike the practice's, a key the course cannot judge yet comes first,
// since it needs presses before anything else.
std::vector<KeyHalf> PickFocusKeys(std::span<const KeyMastery> open);

// Fifteen lower-case characters of the open keys: PracticeRules::FocusPositions positions, at
// random, draw uniformly from the focus keys' characters, the others from all open keys'; each
// position draws from those of its characters that keep within CourseRules::MostInARow and
// CourseRules::MostRepeats, and
// where none does the exercise is drawn again from its start. The focus keys are open keys; at
// least CourseOrder::FirstOpen keys are open, so an exercise within the limits always exists.
std::array<QChar, ExerciseLength> Draw(std::span<const KeyHalf> open, std::span<const KeyHalf> focus,
                                       ExerciseRandom& random);

}  // namespace CourseDrawing
