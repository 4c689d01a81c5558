// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseOrder.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Each character of names must be the unshifted name of a half in this layout, because the
// lookup's result is dereferenced unchecked.
std::vector<KeyHalf> HalvesNamed(std::u16string_view names, Layout layout)
{
    std::vector<KeyHalf> halves;
    for (const char16_t name : names)
        halves.push_back(*KeyHalf::Named(QChar(name), layout));
    return halves;
}

}  // namespace

std::span<const KeyHalf> CourseOrder::Keys(Layout layout)
{
    static const std::vector<KeyHalf> latin = HalvesNamed(u"fjdkslaghetoinrcumwypvbxqz", Layout::Latin);
    static const std::vector<KeyHalf> russian = HalvesNamed(u"аовлыдфжпрэентикгсмушяьчбзйхюцщъё", Layout::Russian);
    return layout == Layout::Latin ? latin : russian;
}

int CourseOrder::LevelOf(KeyHalf key)
{
    const std::span<const KeyHalf> order = Keys(key.layout);
    // The place counts from 1 and is raised to FirstOpen: Latin "d" is third but gives 4, "s" is
    // fifth and gives 5.
    return std::max(FirstOpen, int(std::ranges::find(order, key) - order.begin()) + 1);
}
