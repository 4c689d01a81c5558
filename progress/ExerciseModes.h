// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"
#include "ResultsRecord.h"

#include <QString>

#include <array>
#include <optional>

// The exercises' modes as the window names them and chooses among them. Only an exercise's line in
// the key log tells its mode: one without a line belongs to "Все" alone.
namespace ExerciseModes {

// "латинские", "русские", "спецсимволы", "смешанный".
QString Name(ExerciseMode mode);
// How the exercise was drawn, as its key-log line tells: the mode's name, followed by
// ", слабые клавиши" for the weak-key practice's, ", курс" for the course's and ", текст" for a
// line of the text program; "—" without a line.
QString DrawnIn(const ResultsRecord& record);

// One of the choices: all exercises, those of one mode, or the text program's lines of either
// layout.
struct Choice {
    std::optional<ExerciseMode> mode;
    bool texts = false;

    QString name() const;
    bool holds(const ResultsRecord& record) const;
    bool holds(const KeyLogRecord& exercise) const;
};

inline constexpr std::array<Choice, 6> Choices{{
    {std::nullopt},
    {ExerciseMode::Latin},
    {ExerciseMode::Russian},
    {ExerciseMode::Special},
    {ExerciseMode::Mixed},
    {std::nullopt, true},
}};

}  // namespace ExerciseModes
