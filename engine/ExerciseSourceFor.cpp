// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseSourceFor.h"

#include "CourseSource.h"
#include "PlainDraw.h"
#include "WeakKeyPractice.h"

namespace {

// Builds the one ExerciseSource the engine draws from. The visit picks the overload by the
// alternative the options hold, so each kind of trainer needs its own overload here.
struct SourceOf {
    std::unique_ptr<ExerciseSource> operator()(const PlainTrainer&) const { return std::make_unique<PlainDraw>(); }
    std::unique_ptr<ExerciseSource> operator()(WeakKeyTrainer& practice) const
    {
        return std::make_unique<WeakKeyPractice>(std::move(practice.chosenKeys));
    }
    std::unique_ptr<ExerciseSource> operator()(const CourseTrainer& course) const
    {
        return std::make_unique<CourseSource>(course.start);
    }
};

}  // namespace

std::unique_ptr<ExerciseSource> ExerciseSourceFor(TrainerOptions options)
{
    // The options are this function's own copy and not const, which lets the weak-key overload
    // move the chosen keys out.
    return std::visit(SourceOf{}, options);
}
