// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseSource.h"
#include "TrainerOptions.h"

#include <memory>

// The source the command line asks for: the course, the weak-key practice, or else the plain draw
// of the mode.
std::unique_ptr<ExerciseSource> ExerciseSourceFor(TrainerOptions options);
