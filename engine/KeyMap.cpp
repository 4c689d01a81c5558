// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMap.h"

#include <algorithm>
#include <array>

namespace {

// Marker tops: 110 the digit row, 145 the upper letter row, 180 the home row, 215 the lower row.
// Columns: Latin, Latin + Shift, Russian, Russian + Shift.
constexpr std::array<KeyboardKey, 47> keyTable{{
    {110, 6, {u'`', u'~', u'ё', u'Ё'}},
    {110, 39, {u'1', u'!', 0, 0}},
    {110, 74, {u'2', u'@', 0, 0}},
    {110, 108, {u'3', u'#', 0, u'№'}},
    {110, 142, {u'4', u'$', 0, 0}},
    {110, 176, {u'5', u'%', 0, 0}},
    {110, 210, {u'6', u'^', 0, 0}},
    {110, 243, {u'7', u'&', 0, 0}},
    {110, 277, {u'8', u'*', 0, 0}},
    {110, 311, {u'9', u'(', 0, 0}},
    {110, 345, {u'0', u')', 0, 0}},
    {110, 379, {u'-', u'_', 0, 0}},
    {110, 413, {u'=', u'+', 0, 0}},
    {110, 447, {u'\\', u'|', 0, 0}},

    {145, 57, {u'q', u'Q', u'й', u'Й'}},
    {145, 91, {u'w', u'W', u'ц', u'Ц'}},
    {145, 125, {u'e', u'E', u'у', u'У'}},
    {145, 159, {u'r', u'R', u'к', u'К'}},
    {145, 193, {u't', u'T', u'е', u'Е'}},
    {145, 227, {u'y', u'Y', u'н', u'Н'}},
    {145, 261, {u'u', u'U', u'г', u'Г'}},
    {145, 295, {u'i', u'I', u'ш', u'Ш'}},
    {145, 329, {u'o', u'O', u'щ', u'Щ'}},
    {145, 363, {u'p', u'P', u'з', u'З'}},
    {145, 397, {u'[', u'{', u'х', u'Х'}},
    {145, 431, {u']', u'}', u'ъ', u'Ъ'}},

    {180, 63, {u'a', u'A', u'ф', u'Ф'}},
    {180, 97, {u's', u'S', u'ы', u'Ы'}},
    {180, 131, {u'd', u'D', u'в', u'В'}},
    {180, 165, {u'f', u'F', u'а', u'А'}},
    {180, 199, {u'g', u'G', u'п', u'П'}},
    {180, 233, {u'h', u'H', u'р', u'Р'}},
    {180, 267, {u'j', u'J', u'о', u'О'}},
    {180, 301, {u'k', u'K', u'л', u'Л'}},
    {180, 335, {u'l', u'L', u'д', u'Д'}},
    {180, 369, {u';', u':', u'ж', u'Ж'}},
    {180, 403, {0, u'"', u'э', u'Э'}},

    {215, 79, {u'z', u'Z', u'я', u'Я'}},
    {215, 113, {u'x', u'X', u'ч', u'Ч'}},
    {215, 147, {u'c', u'C', u'с', u'С'}},
    {215, 181, {u'v', u'V', u'м', u'М'}},
    {215, 215, {u'b', u'B', u'и', u'И'}},
    {215, 249, {u'n', u'N', u'т', u'Т'}},
    {215, 283, {u'm', u'M', u'ь', u'Ь'}},
    {215, 317, {u',', u'<', u'б', u'Б'}},
    {215, 351, {u'.', u'>', u'ю', u'Ю'}},
    {215, 385, {u'/', u'?', 0, 0}},
}};

// Each column of the table sets the flags of the characters in it.
struct Column {
    // Points to one of a key's four characters, so a single loop can read every column.
    char16_t KeyCharacters::*character;
    bool shift;
    bool rus;
};

// In the order of the table's columns. The flags say what must be held or switched on to type a
// character of that column.
constexpr std::array<Column, 4> columns{{
    {&KeyCharacters::latin, false, false},
    {&KeyCharacters::latinShift, true, false},
    {&KeyCharacters::russian, false, true},
    {&KeyCharacters::russianShift, true, true},
}};

// Visits the characters key by key, skipping the zeros that stand for no character. The key of 3
// gives three entries, all at top 110 and left 108: "3" plain, "#" with shift, "№" with shift and
// rus.
template <typename Visit>
constexpr void forEachCharacter(Visit visit)
{
    for (const KeyboardKey& key : keyTable) {
        for (const Column& column : columns) {
            if (const char16_t character = key.characters.*column.character)
                visit(KeyMap::Entry{character, {key.top, key.left, column.shift, column.rus}});
        }
    }
}

// The array in buildMap() needs its size as a constant, so the characters are counted in a pass of
// their own: 47 keys with 4 places each, less 28 zeros, make 160.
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

// Both passes go through forEachCharacter(), so the count and the entries written always agree and
// no place is left over. Sorting by character is what lets find() search by halves.
constexpr auto buildMap()
{
    std::array<KeyMap::Entry, countCharacters()> map{};
    std::size_t next = 0;
    forEachCharacter([&](const KeyMap::Entry& entry) { map[next++] = entry; });
    std::sort(map.begin(), map.end(), byCharacter);
    return map;
}

// Built while compiling, so a faulty table stops the build and the map needs no set-up at run
// time.
constexpr auto keyMap = buildMap();

constexpr bool sameCharacter(const KeyMap::Entry& a, const KeyMap::Entry& b)
{
    return a.character == b.character;
}

// A character typed by two keys would make its hint depend on the order of the table.
static_assert(std::adjacent_find(keyMap.begin(), keyMap.end(), sameCharacter) == keyMap.end());

}  // namespace

// In the table's order, row by row. The view stays valid for the whole run, as the table is a
// constant of the program.
std::span<const KeyboardKey> KeyMap::keys()
{
    return keyTable;
}

// Sorted by character code, not in keyboard order.
std::span<const KeyMap::Entry> KeyMap::entries()
{
    return keyMap;
}

// A binary search over the sorted map. For "ы" it gives top 180, left 97, no shift, with rus.
std::optional<KeyHint> KeyMap::find(QChar character)
{
    // The hint stays empty because byCharacter() compares characters alone.
    const Entry wanted{character.unicode(), {}};
    const auto found = std::lower_bound(keyMap.begin(), keyMap.end(), wanted, byCharacter);
    // The search stops at the first entry not below the one wanted, which may be another
    // character. A space stops at "!" and gives none; a character above "№", the highest in the
    // map, stops at the end.
    if (found == keyMap.end() || found->character != wanted.character)
        return std::nullopt;
    return found->hint;
}
