// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

#include <QString>
#include <QTypeInfo>

#include <cmath>
#include <optional>

// One finished exercise as the results log tells it.
struct ResultsRecord {
    // When it ended, in milliseconds since the epoch; none when its first line is no date.
    std::optional<qint64> time;
    // The first line as written, kept only when it is no date.
    QString unreadStamp;
    // As the record writes them, cut to tenths.
    double secondsPerCharacter = 0;
    int errors = 0;
    // The grade of an accepted exercise; none for one not accepted.
    std::optional<int> grade;
    // From the exercise's own key times, where the key log holds its line.
    std::optional<double> exactSecondsPerCharacter;
    // The mode that line names, and what drew the exercise (the mode's draw, the practice, the course); no mode
    // without a line.
    std::optional<ExerciseMode> mode;
    ExerciseKind kind = ExerciseKind::Plain;

    friend bool operator==(const ResultsRecord&, const ResultsRecord&) = default;

    bool accepted() const { return grade.has_value(); }
    bool exact() const { return exactSecondsPerCharacter.has_value(); }
    // The exact seconds per character where known, else those of the record.
    double seconds() const { return exactSecondsPerCharacter.value_or(secondsPerCharacter); }
    // Characters per minute; none when the seconds per character are 0 (or too few to divide by).
    std::optional<double> speed() const
    {
        const double perMinute = 60 / seconds();
        return std::isfinite(perMinute) ? std::optional<double>(perMinute) : std::nullopt;
    }
};

// Records move in memory as plain bytes when a list of a hundred thousand of them grows.
Q_DECLARE_TYPEINFO(ResultsRecord, Q_RELOCATABLE_TYPE);
