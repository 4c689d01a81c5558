// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number of characters of every exercise: the count a results record states and the presses a
// key-log line holds.
inline constexpr int ExerciseLength = 15;
