// SPDX-License-Identifier: GPL-3.0-or-later
#include "OtherLayoutRun.h"

#include "WrongPress.h"

// Counts consecutive presses classed as the other layout; once set, the warning outlasts other
// wrong presses and clears only on a right press or reset.
const QString& OtherLayoutRun::pressed(std::optional<KeyHalf> wanted, QChar typed, bool right)
{
    if (right) {
        reset();
    } else if (!wanted || ClassifyWrongPress(*wanted, typed) != WrongPress::OtherLayout) {
        inARow_ = 0;
    } else if (++inARow_ >= PressesInARow) {
        text_ = WrongLayoutWarningText(wanted->layout);
    }
    return text_;
}

void OtherLayoutRun::reset()
{
    inARow_ = 0;
    text_.clear();
}
