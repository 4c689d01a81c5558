// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Course.h"
#include "ExerciseSource.h"
#include "KeyHalf.h"
#include "WeakKeyPractice.h"

#include <optional>
#include <vector>

// The Russian course as the trainer runs it, without its titles and keyboard marks: at START the
// course is read from the key log, the exercise drawn around its focus keys, and the line written
// with its level, focus keys and what it opened; once passed, the mode draws as the weak-key
// practice does.
class SimulatedCourse : public ExerciseSource {
public:
    DrawnExercise draw(const SourceContext& context) override;
    void describe(KeyLogRecord& line, const SourceContext& context) const override;

private:
    std::optional<Course> course_;
    std::vector<KeyHalf> focus_;
    WeakKeyPractice practice_{{}};
};
