// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainDraw.h"

// Fills in the characters alone, leaving title and marks at their defaults.
DrawnExercise PlainDraw::draw(const SourceContext& context)
{
    return {DrawModeExercise(ModeSets(context.mode), context.random)};
}
