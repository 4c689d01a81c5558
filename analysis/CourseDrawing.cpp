// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseDrawing.h"

#include "WeakKeyDrawing.h"

#include <algorithm>
#include <string>

namespace CourseDrawing {

namespace {

// Fewer presses first, then the weaker; stable, so ties keep the course's order.
bool NeedsPracticeMore(const KeyMastery& a, const KeyMastery& b)
{
    // Weakness is compared only at equal counts. Two keys without presses give 0 on both sides
    // there and tie.
    if (a.figure.presses != b.figure.presses)
        return a.figure.presses < b.figure.presses;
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
    // Without this, size() - 1 would wrap around and back() would have no element.
    if (open.empty())
        return {};
    std::vector<KeyMastery> others;
    // The newest key is left out here because it leads the focus keys anyway, mastered or not, and
    // would otherwise stand twice.
    std::ranges::copy_if(open.first(open.size() - 1), std::back_inserter(others),
                         [](const KeyMastery& key) { return !key.mastered(); });
    // Keys with 12, 3 and 7 presses become 3, 7, 12, and the first two join the newest.
    std::ranges::stable_sort(others, NeedsPracticeMore);
    std::vector<KeyHalf> focus{open.back().figure.half};
    for (std::size_t i = 0; i < std::min(others.size(), MoreFocusKeys); ++i)
        focus.push_back(others[i].figure.half);
    return focus;
}

std::array<QChar, ExerciseLength> Draw(std::span<const KeyHalf> open, std::span<const KeyHalf> focus,
                                       ExerciseRandom& random)
{
    // Neither string may be empty, since DrawFrom needs a character to pick. The focus keys'
    // characters are normally in both strings, so they can also turn up at the other positions.
    const std::u16string all = LowerCase(open);
    const std::u16string around = LowerCase(focus);
    const std::array<bool, ExerciseLength> focusAt = WeakKeyDrawing::PickFocusPositions(random);
    std::array<QChar, ExerciseLength> exercise{};
    for (int i = 0; i < ExerciseLength; ++i)
        exercise[i] = DrawFrom(focusAt[i] ? around : all, random);
    return exercise;
}

}  // namespace CourseDrawing
