// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMap.h"

#include "KeyboardGeometry.h"

#include <algorithm>
#include <array>

namespace {

using namespace KeyboardGeometry;
using enum Finger;

// Holds the table of keys and derives from it, at compile time, a map sorted by character.
// forEachCharacter is the one walk over the table and runs twice, first to count the characters
// for the array's size and then to fill it. entry finds a character by binary search and find
// copies out its hint. Both arrays are constants, so the spans and pointers handed out stay valid
// for the whole run. A key is known by its place in the table, so moving a row changes the index
// that entries carry.
constexpr bool Bump = true;

// Marker top and left; the characters: Latin, Latin + Shift, Russian, Russian + Shift; the finger
// that types the key, and its bump.
constexpr std::array<KeyboardKey, 47> keyTable{{
    {DigitRowTop, 6, {u'`', u'~', u'ё', u'Ё'}, LeftLittle},
    {DigitRowTop, 39, {u'1', u'!', 0, 0}, LeftLittle},
    {DigitRowTop, 74, {u'2', u'@', 0, 0}, LeftRing},
    {DigitRowTop, 108, {u'3', u'#', 0, u'№'}, LeftMiddle},
    {DigitRowTop, 142, {u'4', u'$', 0, 0}, LeftIndex},
    {DigitRowTop, 176, {u'5', u'%', 0, 0}, LeftIndex},
    {DigitRowTop, 210, {u'6', u'^', 0, 0}, RightIndex},
    {DigitRowTop, 243, {u'7', u'&', 0, 0}, RightIndex},
    {DigitRowTop, 277, {u'8', u'*', 0, 0}, RightMiddle},
    {DigitRowTop, 311, {u'9', u'(', 0, 0}, RightRing},
    {DigitRowTop, 345, {u'0', u')', 0, 0}, RightLittle},
    {DigitRowTop, 379, {u'-', u'_', 0, 0}, RightLittle},
    {DigitRowTop, 413, {u'=', u'+', 0, 0}, RightLittle},
    {DigitRowTop, 447, {u'\\', u'|', 0, 0}, RightLittle},

    {UpperRowTop, 57, {u'q', u'Q', u'й', u'Й'}, LeftLittle},
    {UpperRowTop, 91, {u'w', u'W', u'ц', u'Ц'}, LeftRing},
    {UpperRowTop, 125, {u'e', u'E', u'у', u'У'}, LeftMiddle},
    {UpperRowTop, 159, {u'r', u'R', u'к', u'К'}, LeftIndex},
    {UpperRowTop, 193, {u't', u'T', u'е', u'Е'}, LeftIndex},
    {UpperRowTop, 227, {u'y', u'Y', u'н', u'Н'}, RightIndex},
    {UpperRowTop, 261, {u'u', u'U', u'г', u'Г'}, RightIndex},
    {UpperRowTop, 295, {u'i', u'I', u'ш', u'Ш'}, RightMiddle},
    {UpperRowTop, 329, {u'o', u'O', u'щ', u'Щ'}, RightRing},
    {UpperRowTop, 363, {u'p', u'P', u'з', u'З'}, RightLittle},
    {UpperRowTop, 397, {u'[', u'{', u'х', u'Х'}, RightLittle},
    {UpperRowTop, 431, {u']', u'}', u'ъ', u'Ъ'}, RightLittle},

    {HomeRowTop, 63, {u'a', u'A', u'ф', u'Ф'}, LeftLittle},
    {HomeRowTop, 97, {u's', u'S', u'ы', u'Ы'}, LeftRing},
    {HomeRowTop, 131, {u'd', u'D', u'в', u'В'}, LeftMiddle},
    {HomeRowTop, 165, {u'f', u'F', u'а', u'А'}, LeftIndex, Bump},
    {HomeRowTop, 199, {u'g', u'G', u'п', u'П'}, LeftIndex},
    {HomeRowTop, 233, {u'h', u'H', u'р', u'Р'}, RightIndex},
    {HomeRowTop, 267, {u'j', u'J', u'о', u'О'}, RightIndex, Bump},
    {HomeRowTop, 301, {u'k', u'K', u'л', u'Л'}, RightMiddle},
    {HomeRowTop, 335, {u'l', u'L', u'д', u'Д'}, RightRing},
    {HomeRowTop, 369, {u';', u':', u'ж', u'Ж'}, RightLittle},
    {HomeRowTop, 403, {0, u'"', u'э', u'Э'}, RightLittle},

    {LowerRowTop, 79, {u'z', u'Z', u'я', u'Я'}, LeftLittle},
    {LowerRowTop, 113, {u'x', u'X', u'ч', u'Ч'}, LeftRing},
    {LowerRowTop, 147, {u'c', u'C', u'с', u'С'}, LeftMiddle},
    {LowerRowTop, 181, {u'v', u'V', u'м', u'М'}, LeftIndex},
    {LowerRowTop, 215, {u'b', u'B', u'и', u'И'}, LeftIndex},
    {LowerRowTop, 249, {u'n', u'N', u'т', u'Т'}, RightIndex},
    {LowerRowTop, 283, {u'm', u'M', u'ь', u'Ь'}, RightIndex},
    {LowerRowTop, 317, {u',', u'<', u'б', u'Б'}, RightMiddle},
    {LowerRowTop, 351, {u'.', u'>', u'ю', u'Ю'}, RightRing},
    {LowerRowTop, 385, {u'/', u'?', 0, 0}, RightLittle},
}};

// Each column of the table sets the flags of the characters in it.
struct Column {
    // A pointer to one of the four members, so that one loop can read every column.
    char16_t KeyCharacters::*character;
    bool shift;
    bool rus;
};

// For the key of "ж" the rows yield ";" with no flag, ":" with Shift, "ж" with Russian and "Ж"
// with both.
constexpr std::array<Column, 4> columns{{
    {&KeyCharacters::latin, false, false},
    {&KeyCharacters::latinShift, true, false},
    {&KeyCharacters::russian, false, true},
    {&KeyCharacters::russianShift, true, true},
}};

// Visits key by key in table order, and within a key in the order of the columns. The index fits a
// quint8, since the table has 47 rows.
template <typename Visit>
constexpr void forEachCharacter(Visit visit)
{
    for (std::size_t index = 0; index < keyTable.size(); ++index) {
        const KeyboardKey& key = keyTable[index];
        for (const Column& column : columns) {
            // A zero marks an empty column and makes no entry: the "1" key yields two entries, the
            // key of "й" four.
            if (const char16_t character = key.characters.*column.character)
                visit(KeyMap::Entry{character, {key.top, key.left, column.shift, column.rus}, quint8(index)});
        }
    }
}

// An array's size must be a constant, so the characters are counted before the map exists. The
// table gives 160: 93 Latin and 67 Russian.
constexpr std::size_t countCharacters()
{
    std::size_t count = 0;
    forEachCharacter([&](const KeyMap::Entry&) { ++count; });
    return count;
}

// Compares UTF-16 code units and nothing else. The sort and the search must both use this order,
// or lookups would miss characters that are there.
constexpr bool byCharacter(const KeyMap::Entry& a, const KeyMap::Entry& b)
{
    return a.character < b.character;
}

constexpr auto buildMap()
{
    std::array<KeyMap::Entry, countCharacters()> map{};
    std::size_t next = 0;
    // Filling repeats the walk that did the counting, so the last entry lands exactly in the last
    // slot.
    forEachCharacter([&](const KeyMap::Entry& entry) { map[next++] = entry; });
    std::sort(map.begin(), map.end(), byCharacter);
    return map;
}

// Being constexpr, the map is built by the compiler, which also lets the check below stop the
// build. It runs from "!" to "№".
constexpr auto keyMap = buildMap();

// Comparing neighbours finds every duplicate only because the map is sorted. The Latin "c" and the
// Russian "с" look alike but have different codes, so they do not clash.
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
    // Only the character counts in the search, so the hint is left at its defaults.
    const Entry wanted{character.unicode(), {}};
    const auto found = std::lower_bound(keyMap.begin(), keyMap.end(), wanted, byCharacter);
    // lower_bound stops at the first entry not below the wanted one, which for an absent character
    // is the next larger one or the end. A space, for example, lands on "!" and must be turned
    // away here.
    if (found == keyMap.end() || found->character != wanted.character)
        return nullptr;
    return &*found;
}

std::optional<KeyHint> KeyMap::find(QChar character)
{
    const Entry* found = entry(character);
    // The hint is copied, so the caller holds no pointer into the map.
    return found ? std::optional<KeyHint>(found->hint) : std::nullopt;
}
