// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CourseLayout.h"
#include "KeyHalf.h"
#include "KeyMastery.h"
#include "Rules.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// What the key log tells of a layout's course: its latest course line, however old; how many course
// lines of the layout stand at that line's level; and the mastery window of the last
// RecentPractice::Days. Other layouts' lines, plain lines and the text program's lines count for
// the window only.
struct CourseHistory {
    struct CourseLine {
        int level = 0;
        std::optional<QString> opened;
    };

    std::optional<CourseLine> latest;
    // Counted back from the latest line to one at another level, up to CourseRules::ExercisesToOpen:
    // the course's levels only grow, so further back none stands at the latest's level.
    int linesAtLatestLevel = 0;
    MasteryWindow window;

    // Whether the line is a course exercise of the layout.
    static bool IsCourseLine(const KeyLogRecord& line, Layout layout);

    // Reads back from the log's end no further than these need: beyond the period, only this
    // layout's course lines are read, until the count is settled. Each exercise of the period is
    // also given to `inPeriod`, where there is one, as RecentKeyLog::ReadBackTo would give it.
    static CourseHistory Read(const QString& keyLogPath, Layout layout, const QDateTime& now,
                              const std::function<void(const KeyLogRecord&)>& inPeriod = {});
};
