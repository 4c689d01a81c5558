// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeButtons.h"

// Asks the buttons in the table's order; the first one checked decides.
std::optional<ExerciseMode> CheckedMode(const WindowOps& ops)
{
    for (const auto& [button, mode] : ModeButtons) {
        if (ops.isChecked(button))
            return mode;
    }
    return std::nullopt;
}
