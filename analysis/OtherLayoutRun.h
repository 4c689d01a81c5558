// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <QString>

#include <optional>

// Whether to tell the learner that the other layout is on: after three presses in a row that typed
// the wanted key in the other layout, which layout is on and which to switch to, until the next
// right press. A wrong press of another kind starts the count afresh and leaves the warning as it
// is. The trainer's exercise window and the text window both warn by it.
class OtherLayoutRun {
public:
    static constexpr int PressesInARow = 3;

    // A press at a character of the wanted key (none for the space bar); the warning then shown,
    // empty for none.
    const QString& pressed(std::optional<KeyHalf> wanted, QChar typed, bool right);
    // No warning and nothing counted, as another exercise or text starts.
    void reset();
    const QString& text() const { return text_; }

private:
    int inARow_ = 0;
    QString text_;
};
