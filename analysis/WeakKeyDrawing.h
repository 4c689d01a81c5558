// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseLength.h"
#include "KeyFigures.h"
#include "KeyHalf.h"
#include "ModeDraw.h"
#include "Rules.h"

#include <QChar>

#include <array>
#include <span>
#include <string_view>
#include <vector>

// How the weak-key practice draws an exercise from the sets of its mode.
namespace WeakKeyDrawing {

// Which positions of the fifteen draw from the focus keys: PracticeRules::FocusPositions of them,
// at random.
std::array<bool, ExerciseLength> PickFocusPositions(ExerciseRandom& random);

// The key halves the sets' characters belong to, each once, in the order of the sets.
std::vector<KeyHalf> HalvesOf(std::span<const std::u16string_view> sets);

// The focus keys the figures call for: the sets' graded halves, the weakest first; where fewer
// than five are graded, halves pressed too seldom to be graded fill the rest, in an order shuffled
// by the random source. Five of them.
std::vector<KeyHalf> PickFocusKeys(std::span<const std::u16string_view> sets, const KeyFigures& figures,
                                   ExerciseRandom& random);

// The chosen keys that the sets' characters belong to, in the chosen order.
std::vector<KeyHalf> KeysInSets(std::span<const KeyHalf> chosen, std::span<const std::u16string_view> sets);

// Fifteen characters around the focus keys: five positions, chosen at random, draw uniformly from
// the sets' distinct characters of the focus keys, the others as the mode draws; a draw that would
// put a character there a fourth time is drawn again. A focus position whose characters all stand
// three times already draws as the others do. Without focus keys the mode's own draw, character
// for character.
std::array<QChar, ExerciseLength> DrawAround(std::span<const KeyHalf> focus, std::span<const std::u16string_view> sets,
                                             ExerciseRandom& random);

}  // namespace WeakKeyDrawing
