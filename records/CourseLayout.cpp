// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseLayout.h"

// Maps modes to layouts and back: every layout gives a mode, but only Latin and Russian modes give
// a layout.
std::optional<Layout> CourseLayout(ExerciseMode mode)
{
    if (mode == ExerciseMode::Latin)
        return Layout::Latin;
    if (mode == ExerciseMode::Russian)
        return Layout::Russian;
    return std::nullopt;
}

ExerciseMode LayoutMode(Layout layout)
{
    return layout == Layout::Latin ? ExerciseMode::Latin : ExerciseMode::Russian;
}
