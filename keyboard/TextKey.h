// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <QChar>

#include <optional>

// How a character of a text is typed in the layout the text is typed in, which is what its hint
// shows: the key, whether Shift is held, and whether the Russian layout is on. Unlike the trainer's
// key hints, every character of a Russian text is typed in the Russian layout: its "." and "," on
// the key right of «ю», its digits and the signs it shares with the Latin layout where they stand
// there.
struct TextKey {
    // As an index into KeyMap::keys(); none for the space bar.
    std::optional<quint8> key;
    bool shift = false;
    bool rus = false;

    friend constexpr bool operator==(const TextKey&, const TextKey&) = default;

    // None for a character that the layout does not type.
    static std::optional<TextKey> Of(QChar character, Layout layout);
    // Whether some key types the character in either layout.
    static bool Typed(QChar character);
};
