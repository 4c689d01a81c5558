// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMap.h"
#include "TextKey.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace {

// Checks TextKey::Of, which finds the key, Shift state and Russian flag for a character in a text
// of a given layout, or nothing if that layout does not type it. Two tables fix exact places and a
// third lists characters without a key. Two loops then go over the whole key map, one comparing
// with the hints of its entries and the other counting what the keys type without Shift. The
// tables name a key by its Latin Shift character, so they do not depend on the order of
// KeyMap::keys().
constexpr Layout Latin = Layout::Latin;
constexpr Layout Russian = Layout::Russian;
// Shift and Rus stand for true in the rows below, so that two adjacent flags are not easily
// swapped; the opposite state is a plain false.
constexpr bool Shift = true;
constexpr bool Rus = true;

// A key named by the character it types in the Latin layout with Shift, which every key has.
quint8 KeyTyping(char16_t latinShift)
{
    for (quint8 key = 0; key < KeyMap::keys().size(); ++key) {
        if (KeyMap::keys()[key].characters.latinShift == latinShift)
            return key;
    }
    // Records the failure without leaving the function, so the 0 returned next only completes the
    // call: the test has failed even if key 0 happens to match.
    ADD_FAILURE() << "no key types " << QString(QChar(latinShift)).toStdString() << " with Shift";
    return 0;
}

struct PlaceCase {
    char16_t character;
    Layout layout;
    // The key's Latin Shift character; 0 for the space bar.
    char16_t key;
    bool shift;
    bool rus;
};

// These suites have no name generator, so GoogleTest numbers their cases, and this text tells
// which one failed.
void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << QString(QChar(c.character)).toStdString() << (c.layout == Russian ? " in a Russian text" : " in a Latin text");
}

class TextKeyPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(TextKeyPlaces, AreTheLayoutsOwn)
{
    const PlaceCase& c = GetParam();
    // The space bar has no index in KeyMap, so its place is a TextKey with an empty key. That
    // differs from an empty result of Of, which means that the character cannot be typed.
    const std::optional<quint8> key = c.key ? std::optional<quint8>(KeyTyping(c.key)) : std::nullopt;
    // The outer parentheses are needed: braces do not keep the preprocessor from splitting macro
    // arguments at the commas.
    EXPECT_EQ(TextKey::Of(c.character, c.layout), (TextKey{key, c.shift, c.rus}));
}

// The Russian layout's punctuation, its digits and the signs it shares with the Latin layout, and
// the same characters in a Latin text.
INSTANTIATE_TEST_SUITE_P(Russian, TextKeyPlaces, testing::Values(
    PlaceCase{u'.', Russian, u'?', false, Rus},
    PlaceCase{u',', Russian, u'?', Shift, Rus},
    PlaceCase{u'"', Russian, u'@', Shift, Rus},
    PlaceCase{u'№', Russian, u'#', Shift, Rus},
    PlaceCase{u';', Russian, u'$', Shift, Rus},
    PlaceCase{u':', Russian, u'^', Shift, Rus},
    PlaceCase{u'?', Russian, u'&', Shift, Rus},
    PlaceCase{u'!', Russian, u'!', Shift, Rus},
    PlaceCase{u'(', Russian, u'(', Shift, Rus},
    PlaceCase{u')', Russian, u')', Shift, Rus},
    PlaceCase{u'-', Russian, u'_', false, Rus},
    PlaceCase{u'1', Russian, u'!', false, Rus},
    PlaceCase{u'2', Russian, u'@', false, Rus},
    PlaceCase{u'3', Russian, u'#', false, Rus},
    PlaceCase{u'4', Russian, u'$', false, Rus},
    PlaceCase{u'5', Russian, u'%', false, Rus},
    PlaceCase{u'6', Russian, u'^', false, Rus},
    PlaceCase{u'7', Russian, u'&', false, Rus},
    PlaceCase{u'8', Russian, u'*', false, Rus},
    PlaceCase{u'9', Russian, u'(', false, Rus},
    PlaceCase{u'0', Russian, u')', false, Rus},
    PlaceCase{u' ', Russian, 0, false, Rus},
    PlaceCase{u'ж', Russian, u':', false, Rus},
    PlaceCase{u'Ё', Russian, u'~', Shift, Rus},
    PlaceCase{u'/', Russian, u'|', Shift, Rus}));

// The same character can move between layouts: the comma is typed without Shift on the "<" key
// here, but with Shift on the "?" key in a Russian text, where the full stop is that key's plain
// character.
INSTANTIATE_TEST_SUITE_P(Latin, TextKeyPlaces, testing::Values(
    PlaceCase{u'.', Latin, u'>', false, false},
    PlaceCase{u',', Latin, u'<', false, false},
    PlaceCase{u'"', Latin, u'"', Shift, false},
    PlaceCase{u'\'', Latin, u'"', false, false},
    PlaceCase{u';', Latin, u':', false, false},
    PlaceCase{u':', Latin, u':', Shift, false},
    PlaceCase{u'?', Latin, u'?', Shift, false},
    PlaceCase{u'!', Latin, u'!', Shift, false},
    PlaceCase{u'(', Latin, u'(', Shift, false},
    PlaceCase{u')', Latin, u')', Shift, false},
    PlaceCase{u'-', Latin, u'_', false, false},
    PlaceCase{u'1', Latin, u'!', false, false},
    PlaceCase{u'5', Latin, u'%', false, false},
    PlaceCase{u'0', Latin, u')', false, false},
    PlaceCase{u' ', Latin, 0, false, false},
    PlaceCase{u'Q', Latin, u'Q', Shift, false}));

struct UntypedCase {
    char16_t character;
    Layout layout;
};

void PrintTo(const UntypedCase& c, std::ostream* out)
{
    *out << QString(QChar(c.character)).toStdString() << (c.layout == Russian ? " in Russian" : " in Latin");
}

class UntypedInLayout : public testing::TestWithParam<UntypedCase> {};

TEST_P(UntypedInLayout, HasNoKey)
{
    EXPECT_EQ(TextKey::Of(GetParam().character, GetParam().layout), std::nullopt);
}

// A character typed only in the other layout has no key either: Of does not switch layouts, so "@"
// in Russian and "№" in Latin give nothing. The guillemet is in neither layout.
INSTANTIATE_TEST_SUITE_P(Characters, UntypedInLayout, testing::Values(
    UntypedCase{u'№', Latin}, UntypedCase{u'ж', Latin}, UntypedCase{u'@', Russian}, UntypedCase{u'\'', Russian},
    UntypedCase{u'q', Russian}, UntypedCase{u'«', Russian}, UntypedCase{u'«', Latin}, UntypedCase{u'\n', Latin}));

// A Latin text is hinted where the trainer hints its characters, and so are the Russian letters.
TEST(TextKey, AgreesWithTheTrainersHintsForLatinCharactersAndRussianLetters)
{
    for (const KeyMap::Entry& entry : KeyMap::entries()) {
        // Signs hinted in the Russian layout are left out, so what is compared is every entry
        // hinted in Latin and the Russian letters.
        if (entry.hint.rus && !QChar(entry.character).isLetter())
            continue;
        const Layout layout = entry.hint.rus ? Russian : Latin;
        EXPECT_EQ(TextKey::Of(entry.character, layout), (TextKey{entry.key, entry.hint.shift, entry.hint.rus}))
            << QString(QChar(entry.character)).toStdString();
    }
}

// Every key types a character of its own in each layout without Shift: no character is typed by
// two keys in one layout.
TEST(TextKey, EachKeyTypesItsOwnCharacterInEachLayout)
{
    for (const Layout layout : {Latin, Russian}) {
        // Of names one key for a character, so if two keys shared one, the key not named would add
        // nothing and the set would be smaller than the number of keys.
        std::set<char16_t> plain;
        for (quint8 key = 0; key < KeyMap::keys().size(); ++key) {
            // The range takes in ASCII and the Cyrillic block. "№" lies beyond it but needs Shift,
            // so it would not count anyway. The space is found, yet its empty key equals no index.
            for (char16_t character = 0x20; character < 0x500; ++character) {
                const std::optional<TextKey> found = TextKey::Of(character, layout);
                if (found && found->key == key && !found->shift)
                    plain.insert(character);
            }
        }
        EXPECT_EQ(plain.size(), KeyMap::keys().size()) << int(layout);
    }
}

}  // namespace
