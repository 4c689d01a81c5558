// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OtherLayoutRun.h"
#include "WindowOps.h"

#include <QChar>

// Shows the exercise window's warning that the other layout is on, as OtherLayoutRun calls for it.
class WrongLayoutWarning {
public:
    // The key typed while `shown` was on display.
    void pressed(WindowOps& ops, QChar shown, QChar typed);
    // No warning and nothing counted, as a new exercise starts.
    void reset(WindowOps& ops);
    // The character now on display: the warning covers the digit row, or the bottom row while a
    // digit-row key is to be typed, so that it never hides the key marked.
    void follow(WindowOps& ops, QChar onDisplay);

private:
    OtherLayoutRun run_;
    // The warning shown; empty while none is.
    QString shown_;
    bool overBottomRow_ = false;
};
