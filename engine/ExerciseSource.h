// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseLength.h"
#include "GradeLimits.h"
#include "KeyLogRecord.h"
#include "KeyboardMarks.h"
#include "ModeDraw.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// What a source decides from: the mode chosen, the learner's key log, the grade limits, the wall
// clock and the random source, seeded afresh for each exercise.
struct SourceContext {
    ExerciseMode mode;
    QString keyLogPath;
    const GradeLimits& gradeLimits;
    QDateTime now;
    ExerciseRandom& random;
};

// An exercise as its source draws it.
struct DrawnExercise {
    std::array<QChar, ExerciseLength> characters{};
    // The exercise window's title; none keeps the window's own caption.
    std::optional<QString> title;
    // What the keyboard picture shows beyond the plain picture while the exercise runs.
    KeyboardMarks marks;
    // Whether the window warns when the learner keeps typing in the other layout.
    bool layoutWarnings = false;
};

// Where the trainer's exercises come from and what they are called: the plain draw of the mode, the
// weak-key practice or the course, the one the command line asks for. The engine asks its one source at START
// and when an exercise is typed to its end, and never asks which source it is. What a source does
// not say is as the plain trainer has it.
class ExerciseSource {
public:
    virtual ~ExerciseSource() = default;

    // The start window's title; none keeps the window's own caption.
    virtual std::optional<QString> startWindowTitle() const { return std::nullopt; }
    // The start window's hint box when the mode is chosen; none shows the mode's section of help.txt.
    virtual std::optional<QString> modeHint(const SourceContext& /*context*/) const { return std::nullopt; }
    // The mode the start window opens with, chosen as if the learner had clicked it; none leaves the
    // choice to the learner.
    virtual std::optional<ExerciseMode> startMode() const { return std::nullopt; }
    // At START: the exercise's fifteen characters, its title and its keyboard marks.
    virtual DrawnExercise draw(const SourceContext& context) = 0;
    // The exercise drawn last is typed to its end: the source writes its own members into the
    // exercise's key-log line, which holds the mode and the presses.
    virtual void describe(KeyLogRecord& /*line*/, const SourceContext& /*context*/) const {}
    // Whether the source's next exercises go on from the key log's lines, so that an exercise whose
    // line cannot be written there is not counted.
    virtual bool goesOnFromKeyLog() const { return false; }
    // A last line for the result message of the exercise just described; none adds nothing.
    virtual std::optional<QString> resultLine(const KeyLogRecord& /*line*/) const { return std::nullopt; }
};
