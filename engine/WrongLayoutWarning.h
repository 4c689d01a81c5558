// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowOps.h"

#include <QChar>

// Tells the learner that the other layout is on: after three presses in a row that typed the shown
// character's key in the other layout, the exercise window says which layout is on and which one
// to switch to, until the next right press. A wrong press of another kind starts the count afresh
// and leaves the warning as it is.
class WrongLayoutWarning {
public:
    static constexpr int PressesInARow = 3;

    // The key typed while `shown` was on display.
    void pressed(WindowOps& ops, QChar shown, QChar typed);
    // No warning and nothing counted: at a right press, and as a new exercise starts.
    void reset(WindowOps& ops);
    // The character now on display: the warning covers the digit row, or the bottom row while a
    // digit-row key is to be typed, so that it never hides the key marked.
    void follow(WindowOps& ops, QChar onDisplay);

private:
    int inARow_ = 0;
    bool showing_ = false;
    bool overBottomRow_ = false;
};
