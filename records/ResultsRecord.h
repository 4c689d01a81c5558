// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    double secondsPerCharacter = 0;
    int errors = 0;
    // The grade of an accepted exercise; none for one not accepted.
    std::optional<int> grade;

    friend bool operator==(const ResultsRecord&, const ResultsRecord&) = default;

    bool accepted() const { return grade.has_value(); }
    // Characters per minute; none when the seconds per character are 0 (or too few to divide by).
    std::optional<double> speed() const
    {
        const double perMinute = 60 / secondsPerCharacter;
        return std::isfinite(perMinute) ? std::optional<double>(perMinute) : std::nullopt;
    }
};

// Records move in memory as plain bytes when a list of a hundred thousand of them grows.
Q_DECLARE_TYPEINFO(ResultsRecord, Q_RELOCATABLE_TYPE);
