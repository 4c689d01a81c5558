// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <vector>

// What the keyboard picture shows beyond its keys and legends: each key's face tinted by the finger
// that types it, the keys an exercise is drawn around, and the keys faded that the learner has not
// reached yet. The plain picture shows none of them.
struct KeyboardMarks {
    bool fingerZones = false;
    std::vector<KeyHalf> focus;
    std::vector<KeyHalf> faded;

    friend bool operator==(const KeyboardMarks&, const KeyboardMarks&) = default;
};
