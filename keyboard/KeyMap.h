// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Finger.h"

#include <QChar>

#include <optional>
#include <span>

// The characters a key types, by layout and Shift; u'\0' where it types none in that column.
struct KeyCharacters {
    char16_t latin;
    char16_t latinShift;
    char16_t russian;
    char16_t russianShift;
};

// One key of the keyboard picture: the marker's top and left when it frames the key, in the
// exercise window's client coordinates, the characters the key types, and the finger that types it.
struct KeyboardKey {
    int top;
    int left;
    KeyCharacters characters;
    Finger finger;
    // The home-row keys of the index fingers carry a bump, by which the hands find their place unseen.
    bool bump = false;

    constexpr Hand hand() const { return HandOf(finger); }
    // The Shift a touch typist holds for a character on this key: the other hand's, so the hand
    // that types the key keeps its place.
    constexpr Hand shiftHand() const { return OtherHand(hand()); }
};

// What the exercise window shows for a character: where the marker goes, whether Shift must be
// held and whether the Russian layout is needed.
struct KeyHint {
    int top = 0;
    int left = 0;
    bool shift = false;
    bool rus = false;

    friend constexpr bool operator==(const KeyHint&, const KeyHint&) = default;
};

// The key hints: a table of 47 keys written once, and the map of every character they type,
// derived from it. The keyboard picture is painted from the same table, so the two cannot drift.
class KeyMap {
public:
    struct Entry {
        char16_t character = 0;
        KeyHint hint;
        // The key that types it, as an index into keys().
        quint8 key = 0;
    };

    // Digit row, upper letter row, home row, lower row; each left to right.
    static std::span<const KeyboardKey> keys();
    // Every character the keys type, in ascending order.
    static std::span<const Entry> entries();
    // Nothing for a character no key types.
    static std::optional<KeyHint> find(QChar character);
    // Null for a character no key types.
    static const Entry* entry(QChar character);
};
