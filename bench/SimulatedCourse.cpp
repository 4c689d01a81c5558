// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedCourse.h"

#include "CourseDrawing.h"

// Rereads the course from the key log at each draw and keeps it with its focus keys, so describe,
// which dereferences that course, must follow a draw.
DrawnExercise SimulatedCourse::draw(const SourceContext& context)
{
    course_ = Course::Read(context.keyLogPath, Layout::Russian, context.now, context.gradeLimits);
    if (course_->passed())
        return practice_.draw(context);
    focus_ = course_->focusKeys();
    return {CourseDrawing::Draw(course_->openKeys(), focus_, context.random)};
}

void SimulatedCourse::describe(KeyLogRecord& line, const SourceContext& context) const
{
    if (course_->passed())
        practice_.describe(line, context);
    else
        line.focus = QList<KeyHalf>(focus_.begin(), focus_.end());
    // Set after the branch, so a line described by the weak-key practice also counts as the
    // course's.
    line.kind = ExerciseKind::Course;
    line.course = course_->level();
    if (const std::optional<CourseOpening> opened = course_->openedBy(line))
        line.opened = opened->spelled();
}
