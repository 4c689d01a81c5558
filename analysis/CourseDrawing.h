// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseLength.h"
#include "KeyHalf.h"
#include "KeyMastery.h"
#include "ModeDraw.h"

#include <QChar>

#include <array>
#include <span>
#include <vector>

// How the course draws an exercise from the keys it has opened.
namespace CourseDrawing {

// Besides the newest open key, at most this many focus keys.
inline constexpr std::size_t MoreFocusKeys = 2;

// The focus keys of the open keys, given in the course's order with the newest last: the newest,
// then the open keys not mastered, those with the fewest presses judged first, then the weakest,
// then in the course's order. Unlike the practice's, a key the course cannot judge yet comes first,
// since it needs presses before anything else.
std::vector<KeyHalf> PickFocusKeys(std::span<const KeyMastery> open);

// No character of an exercise stands more than this many times in a row...
inline constexpr int MostInARow = 2;
// ...nor more than this many times in all: the four keys open at the start fill fifteen places.
inline constexpr int MostRepeats = 6;

// Fifteen lower-case characters of the open keys: WeakKeyDrawing::FocusPositions positions, at
// random, draw uniformly from the focus keys' characters, the others from all open keys'; each
// position draws from those of its characters that keep within MostInARow and MostRepeats, and
// where none does the exercise is drawn again from its start. The focus keys are open keys; at
// least CourseOrder::FirstOpen keys are open, so an exercise within the limits always exists.
std::array<QChar, ExerciseLength> Draw(std::span<const KeyHalf> open, std::span<const KeyHalf> focus,
                                       ExerciseRandom& random);

}  // namespace CourseDrawing
