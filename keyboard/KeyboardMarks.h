// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <QString>

#include <vector>

// What the keyboard picture shows beyond the plain keyboard, for a learner still finding the keys:
// which finger types each key, which letters are not open yet, which keys the exercise dwells on,
// and in words which fingers type the character on display. Nothing beyond the plain picture when
// default-constructed.
struct KeyboardMarks {
    // Each key's face tinted by the finger that types it, and the home-row keys' bumps drawn.
    bool fingerZones = false;
    // Halves whose legends are faded: the letters a learner has not met yet.
    std::vector<KeyHalf> faded;
    // Halves whose key carries a small dot: the keys the exercise dwells on.
    std::vector<KeyHalf> focus;
    // Written on the space bar: "левый указательный + правый Shift".
    QString fingerHint;
    // Whether the exercise names the finger for each character on display: the engine writes
    // fingerHint anew for every character, and "Shift" stands on the Shift key of the other hand
    // than the character's key, as the hint says.
    bool fingerHints = false;
    // The Russian layout's signs printed in red beside its letters, where they differ from the Latin
    // ones in the same place: "." and "," on the key right of «ю», the digit row's signs. A Russian
    // text is typed with them; the trainer's own exercises hint the Latin places.
    bool russianPunctuation = false;

    friend bool operator==(const KeyboardMarks&, const KeyboardMarks&) = default;
};
