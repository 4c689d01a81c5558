// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseDrawing.h"

#include "WeakKeyDrawing.h"

#include <algorithm>
#include <optional>
#include <string>

namespace CourseDrawing {

namespace {

// Fewer presses first, then the weaker; stable, so ties keep the course's order.
bool NeedsPracticeMore(const KeyMastery& a, const KeyMastery& b)
{
    if (a.figure.presses != b.figure.presses)
        return a.figure.presses < b.figure.presses;
    // Two keys without presses compare equal here, both products being 0, so the stable sort
    // leaves them in the course's order.
    return CompareWeakness(a.figure, b.figure) > 0;
}

std::u16string LowerCase(std::span<const KeyHalf> keys)
{
    std::u16string characters;
    for (const KeyHalf half : keys)
        characters += half.plain().unicode();
    return characters;
}

}  // namespace

std::vector<KeyHalf> PickFocusKeys(std::span<const KeyMastery> open)
{
    // The steps below take the last key and the ones before it, so there must be one.
    if (open.empty())
        return {};
    std::vector<KeyMastery> others;
    // The newest key is left out here because it leads the focus anyway, mastered or not.
    std::ranges::copy_if(open.first(open.size() - 1), std::back_inserter(others),
                         [](const KeyMastery& key) { return !key.mastered(); });
    std::ranges::stable_sort(others, NeedsPracticeMore);
    std::vector<KeyHalf> focus{open.back().figure.half};
    for (std::size_t i = 0; i < std::min(others.size(), CourseRules::MoreFocusKeys); ++i)
        focus.push_back(others[i].figure.half);
    return focus;
}

namespace {

using Characters = std::array<QChar, ExerciseLength>;

// Whether c may stand at position i after the characters drawn before it.
bool Fits(const Characters& exercise, int i, QChar c)
{
    // Only the first i characters are looked at; the later places are not drawn yet.
    const auto before = std::span(exercise).first(i);
    using namespace CourseRules;
    // The test of i comes first because last() may not ask for more characters than stand before
    // the position.
    const bool thirdInARow = i >= MostInARow && std::ranges::all_of(before.last(MostInARow), [c](QChar b) { return b == c; });
    return !thirdInARow && std::ranges::count(before, c) < MostRepeats;
}

// One try: none where a position finds no character of its keys that fits.
std::optional<Characters> TryDraw(std::u16string_view all, std::u16string_view around, ExerciseRandom& random)
{
    const std::array<bool, ExerciseLength> focusAt = WeakKeyDrawing::PickFocusPositions(random);
    Characters exercise{};
    for (int i = 0; i < ExerciseLength; ++i) {
        std::u16string fitting;
        // Filtering before the draw keeps the chances equal among the characters that fit, with no
        // redraw for a single position.
        std::ranges::copy_if(focusAt[i] ? around : all, std::back_inserter(fitting),
                             [&](char16_t c) { return Fits(exercise, i, QChar(c)); });
        // The earlier characters leave no choice here, so the whole try is given up, its focus
        // positions included.
        if (fitting.empty())
            return std::nullopt;
        exercise[i] = DrawFrom(fitting, random);
    }
    return exercise;
}

}  // namespace

Characters Draw(std::span<const KeyHalf> open, std::span<const KeyHalf> focus, ExerciseRandom& random)
{
    const std::u16string all = LowerCase(open);
    const std::u16string around = LowerCase(focus);
    // Only a complete exercise ends the loop, so the open keys must be enough to fill every
    // position within the limits.
    for (;;) {
        if (const std::optional<Characters> exercise = TryDraw(all, around, random))
            return *exercise;
    }
}

}  // namespace CourseDrawing
