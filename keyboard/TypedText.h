// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <vector>

// A text as the keyboard types it, each character with the layout it is typed in.
//
// Typography becomes what the keys type: «» „ “ ” become ", ‘ ’ become ', — and – become -, …
// becomes ...; every run of white space (line ends, tabs, non-breaking spaces) becomes one space,
// and none stands at the start or the end. Characters that no key types in either layout are left
// out and counted; a left-out character between spaces leaves one space.
//
// A Cyrillic letter is typed in the Russian layout and a Latin one in the Latin layout. Every other
// character takes the layout of the last letter before it, or, before the first letter, the layout
// of the first letter; a text without letters is Russian. A character that only the other layout
// types ("№" in a Latin text, "@" in a Russian one) is typed in that layout.
struct TypedText {
    struct Character {
        QChar character;
        Layout layout = Layout::Russian;

        friend bool operator==(const Character&, const Character&) = default;
    };

    std::vector<Character> characters;
    // Characters of the source left out, each counted once (a pair of UTF-16 units is one).
    qsizetype leftOut = 0;

    static TypedText From(QStringView source);
    // The characters alone, as the text is shown.
    QString text() const;
};
