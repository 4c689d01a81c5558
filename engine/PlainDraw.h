// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseSource.h"

// The trainer's own exercises: each character drawn as the mode draws one, under the windows' own
// titles, on the plain keyboard picture.
class PlainDraw : public ExerciseSource {
public:
    DrawnExercise draw(const SourceContext& context) override;
};
