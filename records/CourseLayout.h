// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"
#include "KeyLogRecord.h"

#include <optional>

// The two modes that type one layout's letters, each with that layout's course.

// The layout a mode's course teaches; none for the special characters and the mixed mode.
std::optional<Layout> CourseLayout(ExerciseMode mode);
// The mode whose exercises type the layout's letters.
ExerciseMode LayoutMode(Layout layout);
