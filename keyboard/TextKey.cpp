// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextKey.h"

#include "KeyMap.h"

#include <algorithm>
#include <vector>

namespace {

struct Placed {
    char16_t character;
    TextKey key;
};

// A layout as a text is typed in it: each key's characters as its half types them, completed where
// the half leaves a column empty by what the keyboard types there all the same. Without Shift that
// is the half's name: the Latin apostrophe, the Russian layout's digits, "-" and "="; with Shift,
// the Russian layout keeps the Latin signs of the digit row that it does not replace.
std::vector<Placed> LayoutKeys(Layout layout)
{
    const bool rus = layout == Layout::Russian;
    std::vector<Placed> placed{{u' ', {std::nullopt, false, rus}}};
    for (quint8 key = 0; key < KeyMap::keys().size(); ++key) {
        const KeyHalf half{key, layout};
        const QChar plain = half.plain().isNull() ? half.name() : half.plain();
        const QChar shifted = half.shifted().isNull() ? half.otherLayout().shifted() : half.shifted();
        placed.push_back({plain.unicode(), {key, false, rus}});
        if (!shifted.isNull())
            placed.push_back({shifted.unicode(), {key, true, rus}});
    }
    std::ranges::sort(placed, {}, &Placed::character);
    return placed;
}

const std::vector<Placed>& KeysOf(Layout layout)
{
    static const std::vector<Placed> latin = LayoutKeys(Layout::Latin);
    static const std::vector<Placed> russian = LayoutKeys(Layout::Russian);
    return layout == Layout::Latin ? latin : russian;
}

}  // namespace

std::optional<TextKey> TextKey::Of(QChar character, Layout layout)
{
    const std::vector<Placed>& keys = KeysOf(layout);
    const auto found = std::ranges::lower_bound(keys, character.unicode(), {}, &Placed::character);
    if (found == keys.end() || found->character != character.unicode())
        return std::nullopt;
    return found->key;
}

bool TextKey::Typed(QChar character)
{
    return Of(character, Layout::Latin) || Of(character, Layout::Russian);
}
