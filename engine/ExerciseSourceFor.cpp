// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseSourceFor.h"

#include "CourseSource.h"
#include "PlainDraw.h"
#include "WeakKeyPractice.h"

std::unique_ptr<ExerciseSource> ExerciseSourceFor(TrainerOptions options)
{
    if (options.course)
        return std::make_unique<CourseSource>(options.courseStart);
    if (options.weakKeys)
        return std::make_unique<WeakKeyPractice>(std::move(options.chosenKeys));
    return std::make_unique<PlainDraw>();
}
