// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseHistory.h"

#include "KeyLogLine.h"
#include "PeriodEdge.h"
#include "RecentKeyLog.h"
#include "Rules.h"

#include <string>
#include <string_view>

namespace {

// Counts the layout's course lines at the latest level, taking them the latest first, until the count
// is settled: a line at another level, or enough to open the next key.
class LatestLevelCount {
public:
    explicit LatestLevelCount(CourseHistory& history) : history_(history) {}

    void take(const KeyLogRecord& line)
    {
        if (settled())
            return;
        if (!history_.latest) {
            history_.latest = CourseHistory::CourseLine{*line.course, line.opened};
            history_.linesAtLatestLevel = 1;
        } else if (*line.course == history_.latest->level) {
            ++history_.linesAtLatestLevel;
        } else {
            otherLevel_ = true;
        }
    }

    bool settled() const
    {
        return history_.latest && (otherLevel_ || history_.linesAtLatestLevel >= CourseRules::ExercisesToOpen);
    }

private:
    CourseHistory& history_;
    bool otherLevel_ = false;
};

}  // namespace

bool CourseHistory::IsCourseLine(const KeyLogRecord& line, Layout layout)
{
    return line.kind == ExerciseKind::Course && line.mode == LayoutMode(layout) && line.course;
}

CourseHistory CourseHistory::Read(const QString& keyLogPath, Layout layout, const QDateTime& now,
                                  const std::function<void(const KeyLogRecord&)>& inPeriod)
{
    const ExerciseMode mode = LayoutMode(layout);
    // Every course line of the layout holds its mode word; other lines need not be read at all.
    // (std::string_view finds it twice as fast as QByteArrayView in a long log.)
    const std::string courseWord = ModeWord{mode, ExerciseKind::Course}.text().toStdString();
    const qint64 since = now.toMSecsSinceEpoch() - RecentPractice::Milliseconds;
    CourseHistory history;
    LatestLevelCount latestLevel(history);
    PeriodEdge edge(since);
    RecentKeyLog::ReadLinesBack(keyLogPath, [&](QByteArrayView bytes) {
        if (edge.passed() && std::string_view(bytes.data(), std::size_t(bytes.size())).find(courseWord) == std::string_view::npos)
            return true;
        const std::optional<KeyLogRecord> line = KeyLogLine::Parse(bytes);
        if (!line)
            return true;
        if (edge.take(*line)) {
            history.window.addOlder(*line);
            if (inPeriod)
                inPeriod(*line);
        }
        if (IsCourseLine(*line, layout))
            latestLevel.take(*line);
        return !edge.passed() || !latestLevel.settled();
    });
    return history;
}
