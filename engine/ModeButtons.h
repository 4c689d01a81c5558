// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormControls.h"
#include "KeyLogRecord.h"
#include "WindowOps.h"

#include <array>
#include <optional>
#include <utility>

// The start window's mode buttons, in the order the program tests them, and the mode each chooses.
inline constexpr std::array<std::pair<ControlRef, ExerciseMode>, 4> ModeButtons{{
    {Form1Controls::LatinButton, ExerciseMode::Latin},
    {Form1Controls::RussianButton, ExerciseMode::Russian},
    {Form1Controls::SpecialButton, ExerciseMode::Special},
    {Form1Controls::MixedButton, ExerciseMode::Mixed},
}};

// The button that chooses the mode.
ControlRef ModeButton(ExerciseMode mode);
// The mode whose button is checked; none before a mode is chosen.
std::optional<ExerciseMode> CheckedMode(const WindowOps& ops);
