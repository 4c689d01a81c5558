// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Course.h"
#include "ExerciseSource.h"
#include "PracticeArgument.h"
#include "WeakKeyPractice.h"

#include <functional>
#include <optional>

// The course from zero. In the Latin and the Russian mode the exercises are drawn from the keys the
// layout's course has opened, around its focus keys, on a keyboard picture tinted by finger with
// the keys not open yet faded, the space bar naming the finger for each character. The key log
// alone keeps the course: each START reads the level from it, and each exercise's line says what
// it opened. A passed layout, the special characters and the mixed mode are drawn as the weak-key
// practice draws them.
class CourseSource : public ExerciseSource {
public:
    // A start with a layout opens in its mode; one from a key draws that layout's exercises at the
    // key's level until one of them is typed to its end, whose line carries the level into the log.
    explicit CourseSource(std::optional<CourseStart> start = std::nullopt);

    // "Обучающая программа — курс"
    std::optional<QString> startWindowTitle() const override;
    // In the Latin and the Russian mode, the course as the next START will find it: see CourseModeHint.
    std::optional<QString> modeHint(const SourceContext& context) const override;
    std::optional<ExerciseMode> startMode() const override;
    // Titled "Пальцебег V2.2 — курс: 5 из 33, новая «ы»", or "Пальцебег V2.2 — курс пройден" once
    // the layout's course is passed.
    DrawnExercise draw(const SourceContext& context) override;
    // The level, the focus keys and what the exercise opened.
    void describe(KeyLogRecord& line, const SourceContext& context) const override;
    bool goesOnFromKeyLog() const override { return true; }
    // "Новая клавиша: «ы», левый безымянный палец." where the exercise opened a key, "Курс пройден."
    // where it passed the course.
    std::optional<QString> resultLine(const KeyLogRecord& line) const override;

private:
    // The course of the mode's layout as the key log leaves it, or at the start key's level; none
    // in the modes without a layout of their own. `inPeriod`: see CourseHistory::Read.
    std::optional<Course> courseOf(const SourceContext& context,
                                   const std::function<void(const KeyLogRecord&)>& inPeriod = {}) const;

    std::optional<CourseStart> start_;
    // The start's key, until an exercise of its layout is described: from then on the key log
    // holds the level.
    mutable std::optional<KeyHalf> startKey_;
    WeakKeyPractice practice_{{}};
    // The course of the mode's layout as the exercise drawn last found it; none in the modes
    // without a layout of their own.
    std::optional<Course> course_;
};
