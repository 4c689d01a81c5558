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
// ", слабые клавиши" for the weak-key practice's; "—" without a line.
QString DrawnIn(const ResultsRecord& record);

// One of the choices: all exercises, or those of one mode.
struct Choice {
    std::optional<ExerciseMode> mode;

    QString name() const;
    bool holds(const ResultsRecord& record) const;
    bool holds(const KeyLogRecord& exercise) const;
};

inline constexpr std::array<Choice, 5> Choices{{
    {std::nullopt},
    {ExerciseMode::Latin},
    {ExerciseMode::Russian},
    {ExerciseMode::Special},
    {ExerciseMode::Mixed},
}};

}  // namespace ExerciseModes
