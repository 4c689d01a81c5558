// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseSource.h"
#include "TrainerOptions.h"

#include <memory>

// The source of the kind of trainer the command line asks for: the plain draw of the mode, the
// weak-key practice or the course.
std::unique_ptr<ExerciseSource> ExerciseSourceFor(TrainerOptions options);
