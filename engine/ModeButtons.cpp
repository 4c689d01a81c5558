// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeButtons.h"

#include <algorithm>

// Reads the ModeButtons table both ways; a mode must have a row there, because the search result
// is dereferenced untested.
ControlRef ModeButton(ExerciseMode mode)
{
    return std::ranges::find(ModeButtons, mode, &std::pair<ControlRef, ExerciseMode>::second)->first;
}

std::optional<ExerciseMode> CheckedMode(const WindowOps& ops)
{
    for (const auto& [button, mode] : ModeButtons) {
        if (ops.isChecked(button))
            return mode;
    }
    return std::nullopt;
}
