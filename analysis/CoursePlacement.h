// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GradeLimits.h"
#include "KeyHalf.h"
#include "KeyMastery.h"
#include "Rules.h"

#include <span>

// How far the key log places a learner ahead of the course's level: past the next keys in the
// course's order up to the last one it shows mastered, over at most PlacementRules::MostPassedOver
// keys between them that it shows typed, too few times to judge, and not weak (a rare key such as
// «ъ»). Any other key stops the placement: one shown weak by its errors or its grade, or one never
// typed; and a key is passed over only where a mastered one follows, so a beginner's log places
// nobody ahead.
namespace CoursePlacement {

// The number of keys open: `level`, one more for each key of `closed` (the keys not open yet, in
// the course's order) up to the last the window shows mastered.
int PlacedLevel(int level, std::span<const KeyHalf> closed, const MasteryWindow& window, const GradeLimits& gradeLimits);

}  // namespace CoursePlacement
