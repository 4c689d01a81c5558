// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseLength.h"
#include "KeyLogRecord.h"

#include <QChar>

#include <array>
#include <random>
#include <span>
#include <string_view>

// The random source of an exercise, seeded afresh for each one.
using ExerciseRandom = std::mt19937_64;

// The character sets a mode draws from: its own, or in the mixed mode the Latin, the Russian and
// the special set, in that order.
std::span<const std::u16string_view> ModeSets(ExerciseMode mode);

// A character drawn uniformly from one set.
QChar DrawFrom(std::u16string_view set, ExerciseRandom& random);

// A character drawn as the mode draws one: with several sets a set first, each as likely, then a
// character of it.
QChar DrawModeCharacter(std::span<const std::u16string_view> sets, ExerciseRandom& random);

// The fifteen characters of an exercise, each drawn as the mode draws one.
std::array<QChar, ExerciseLength> DrawModeExercise(std::span<const std::u16string_view> sets, ExerciseRandom& random);
