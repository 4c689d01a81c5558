// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMap.h"

#include "KeyboardGeometry.h"

#include <algorithm>
#include <array>

namespace {

using namespace KeyboardGeometry;

// Marker top and left; the columns: Latin, Latin + Shift, Russian, Russian + Shift.
constexpr std::array<KeyboardKey, 47> keyTable{{
    {DigitRowTop, 6, {u'`', u'~', u'ё', u'Ё'}},
    {DigitRowTop, 39, {u'1', u'!', 0, 0}},
    {DigitRowTop, 74, {u'2', u'@', 0, 0}},
    {DigitRowTop, 108, {u'3', u'#', 0, u'№'}},
    {DigitRowTop, 142, {u'4', u'$', 0, 0}},
    {DigitRowTop, 176, {u'5', u'%', 0, 0}},
    {DigitRowTop, 210, {u'6', u'^', 0, 0}},
    {DigitRowTop, 243, {u'7', u'&', 0, 0}},
    {DigitRowTop, 277, {u'8', u'*', 0, 0}},
    {DigitRowTop, 311, {u'9', u'(', 0, 0}},
    {DigitRowTop, 345, {u'0', u')', 0, 0}},
    {DigitRowTop, 379, {u'-', u'_', 0, 0}},
    {DigitRowTop, 413, {u'=', u'+', 0, 0}},
    {DigitRowTop, 447, {u'\\', u'|', 0, 0}},

    {UpperRowTop, 57, {u'q', u'Q', u'й', u'Й'}},
    {UpperRowTop, 91, {u'w', u'W', u'ц', u'Ц'}},
    {UpperRowTop, 125, {u'e', u'E', u'у', u'У'}},
    {UpperRowTop, 159, {u'r', u'R', u'к', u'К'}},
    {UpperRowTop, 193, {u't', u'T', u'е', u'Е'}},
    {UpperRowTop, 227, {u'y', u'Y', u'н', u'Н'}},
    {UpperRowTop, 261, {u'u', u'U', u'г', u'Г'}},
    {UpperRowTop, 295, {u'i', u'I', u'ш', u'Ш'}},
    {UpperRowTop, 329, {u'o', u'O', u'щ', u'Щ'}},
    {UpperRowTop, 363, {u'p', u'P', u'з', u'З'}},
    {UpperRowTop, 397, {u'[', u'{', u'х', u'Х'}},
    {UpperRowTop, 431, {u']', u'}', u'ъ', u'Ъ'}},

    {HomeRowTop, 63, {u'a', u'A', u'ф', u'Ф'}},
    {HomeRowTop, 97, {u's', u'S', u'ы', u'Ы'}},
    {HomeRowTop, 131, {u'd', u'D', u'в', u'В'}},
    {HomeRowTop, 165, {u'f', u'F', u'а', u'А'}},
    {HomeRowTop, 199, {u'g', u'G', u'п', u'П'}},
    {HomeRowTop, 233, {u'h', u'H', u'р', u'Р'}},
    {HomeRowTop, 267, {u'j', u'J', u'о', u'О'}},
    {HomeRowTop, 301, {u'k', u'K', u'л', u'Л'}},
    {HomeRowTop, 335, {u'l', u'L', u'д', u'Д'}},
    {HomeRowTop, 369, {u';', u':', u'ж', u'Ж'}},
    {HomeRowTop, 403, {0, u'"', u'э', u'Э'}},

    {LowerRowTop, 79, {u'z', u'Z', u'я', u'Я'}},
    {LowerRowTop, 113, {u'x', u'X', u'ч', u'Ч'}},
    {LowerRowTop, 147, {u'c', u'C', u'с', u'С'}},
    {LowerRowTop, 181, {u'v', u'V', u'м', u'М'}},
    {LowerRowTop, 215, {u'b', u'B', u'и', u'И'}},
    {LowerRowTop, 249, {u'n', u'N', u'т', u'Т'}},
    {LowerRowTop, 283, {u'm', u'M', u'ь', u'Ь'}},
    {LowerRowTop, 317, {u',', u'<', u'б', u'Б'}},
    {LowerRowTop, 351, {u'.', u'>', u'ю', u'Ю'}},
    {LowerRowTop, 385, {u'/', u'?', 0, 0}},
}};

// Each column of the table sets the flags of the characters in it.
struct Column {
    char16_t KeyCharacters::*character;
    bool shift;
    bool rus;
};

constexpr std::array<Column, 4> columns{{
    {&KeyCharacters::latin, false, false},
    {&KeyCharacters::latinShift, true, false},
    {&KeyCharacters::russian, false, true},
    {&KeyCharacters::russianShift, true, true},
}};

template <typename Visit>
constexpr void forEachCharacter(Visit visit)
{
    for (std::size_t index = 0; index < keyTable.size(); ++index) {
        const KeyboardKey& key = keyTable[index];
        for (const Column& column : columns) {
            if (const char16_t character = key.characters.*column.character)
                visit(KeyMap::Entry{character, {key.top, key.left, column.shift, column.rus}, quint8(index)});
        }
    }
}

constexpr std::size_t countCharacters()
{
    std::size_t count = 0;
    forEachCharacter([&](const KeyMap::Entry&) { ++count; });
    return count;
}

constexpr bool byCharacter(const KeyMap::Entry& a, const KeyMap::Entry& b)
{
    return a.character < b.character;
}

constexpr auto buildMap()
{
    std::array<KeyMap::Entry, countCharacters()> map{};
    std::size_t next = 0;
    forEachCharacter([&](const KeyMap::Entry& entry) { map[next++] = entry; });
    std::sort(map.begin(), map.end(), byCharacter);
    return map;
}

constexpr auto keyMap = buildMap();

constexpr bool sameCharacter(const KeyMap::Entry& a, const KeyMap::Entry& b)
{
    return a.character == b.character;
}

// A character typed by two keys would make its hint depend on the order of the table.
static_assert(std::adjacent_find(keyMap.begin(), keyMap.end(), sameCharacter) == keyMap.end());

}  // namespace

std::span<const KeyboardKey> KeyMap::keys()
{
    return keyTable;
}

std::span<const KeyMap::Entry> KeyMap::entries()
{
    return keyMap;
}

const KeyMap::Entry* KeyMap::entry(QChar character)
{
    const Entry wanted{character.unicode(), {}};
    const auto found = std::lower_bound(keyMap.begin(), keyMap.end(), wanted, byCharacter);
    if (found == keyMap.end() || found->character != wanted.character)
        return nullptr;
    return &*found;
}

std::optional<KeyHint> KeyMap::find(QChar character)
{
    const Entry* found = entry(character);
    return found ? std::optional<KeyHint>(found->hint) : std::nullopt;
}
