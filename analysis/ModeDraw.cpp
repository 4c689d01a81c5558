// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeDraw.h"

#include "CharSets.h"

#include <array>

namespace {

// These arrays last as long as the program, so the spans ModeSets returns into them stay valid.
constexpr std::array<std::u16string_view, 1> LatinSets{CharSets::Lat};
constexpr std::array<std::u16string_view, 1> RussianSets{CharSets::Rus};
constexpr std::array<std::u16string_view, 1> SpecialSets{CharSets::Special};
constexpr std::array<std::u16string_view, 3> MixedSets{CharSets::Lat, CharSets::Rus, CharSets::Special};

}  // namespace

std::span<const std::u16string_view> ModeSets(ExerciseMode mode)
{
    // Indexed by the numeric value of ExerciseMode, so the order here must match the enumeration.
    // A value beyond the four makes at() throw.
    static constexpr std::array<std::span<const std::u16string_view>, 4> byMode{LatinSets, RussianSets, SpecialSets,
                                                                                  MixedSets};
    return byMode.at(std::size_t(mode));
}

QChar DrawFrom(std::u16string_view set, ExerciseRandom& random)
{
    // Both bounds are inclusive, hence the - 1; an empty set would wrap it around, so the set must
    // hold a character.
    std::uniform_int_distribution<std::size_t> index(0, set.size() - 1);
    return QChar(set[index(random)]);
}

QChar DrawModeCharacter(std::span<const std::u16string_view> sets, ExerciseRandom& random)
{
    if (sets.size() == 1)
        return DrawFrom(sets.front(), random);
    // Each of three sets gets a third of the draws whatever its length, so one of the 52 Latin
    // letters comes with a chance of 1 in 156.
    std::uniform_int_distribution<std::size_t> set(0, sets.size() - 1);
    return DrawFrom(sets[set(random)], random);
}

std::array<QChar, ExerciseLength> DrawModeExercise(std::span<const std::u16string_view> sets, ExerciseRandom& random)
{
    std::array<QChar, ExerciseLength> exercise{};
    // The draws are independent, so a character may repeat.
    for (QChar& c : exercise)
        c = DrawModeCharacter(sets, random);
    return exercise;
}
