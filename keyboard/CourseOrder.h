// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <span>

// The order in which the course opens a layout's lower-case letters: the home row first, outward
// from the index fingers, then the rest by how often the language uses them.
namespace CourseOrder {

// The course opens with this many keys.
inline constexpr int FirstOpen = 4;

// Russian: а о в л ы д ф ж п р э е н т и к г с м у ш я ь ч б з й х ю ц щ ъ ё (33);
// Latin: f j d k s l a g h e t o i n r c u m w y p v b x q z (26).
std::span<const KeyHalf> Keys(Layout layout);

// The level at which the key of the layout's order is the newest open one: its place in the order,
// FirstOpen for the keys the course opens with.
int LevelOf(KeyHalf key);

}  // namespace CourseOrder
