// SPDX-License-Identifier: GPL-3.0-or-later
#include "Course.h"

#include "CourseDrawing.h"
#include "CourseOrder.h"
#include "CoursePlacement.h"

#include <algorithm>

// Works out where a learner stands in a layout's course from what CourseHistory gathered, and what
// one more exercise would open. The constructor settles level_ first, from the chosen level or
// through findLevel, and only then fills open_, because openKeys() is cut from the course's order
// at level_. Nothing here changes a course after that; the public methods only read it. openedBy
// applies the same opening rule as findLevel, but to a copy of the mastery window, so asking
// leaves the course as it was.
QString CourseOpening::spelled() const
{
    return key ? key->spelling() : CoursePassed.toString();
}

Course::Course(Layout layout, CourseHistory history, const GradeLimits& gradeLimits, std::optional<int> chosenLevel)
    : layout_(layout), history_(std::move(history)), gradeLimits_(gradeLimits), level_(CourseOrder::FirstOpen)
{
    // A chosen level skips findLevel, so passed_ stays false. The clamp keeps level_ within the
    // order, which openKeys() and closedKeys() need to split it.
    if (chosenLevel)
        level_ = std::clamp(*chosenLevel, CourseOrder::FirstOpen, int(CourseOrder::Keys(layout_).size()));
    else
        findLevel();
    for (const KeyHalf half : openKeys())
        open_.push_back(mastery(history_.window, half));
}

void Course::findLevel()
{
    const int keys = int(CourseOrder::Keys(layout_).size());
    if (const std::optional<CourseHistory::CourseLine>& latest = history_.latest) {
        // A latest line at level 10 that opened a key gives 11; the minimum holds the level at the
        // last key.
        level_ = latest->level;
        if (latest->opened && *latest->opened == CoursePassed)
            passed_ = true;
        else if (latest->opened)
            level_ = std::min(level_ + 1, keys);
        else if (allMastered(history_.window) || history_.linesAtLatestLevel >= CourseRules::ExercisesToOpen)
            openNext();
    }
    // Placement comes last, since closedKeys() must start after the keys opened above.
    if (!passed_)
        level_ = CoursePlacement::PlacedLevel(level_, closedKeys(), history_.window, gradeLimits_);
}

Course Course::Read(const QString& keyLogPath, Layout layout, const QDateTime& now,
                    const GradeLimits& gradeLimits, std::optional<int> chosenLevel,
                    const std::function<void(const KeyLogRecord&)>& inPeriod)
{
    return Course(layout, CourseHistory::Read(keyLogPath, layout, now, inPeriod), gradeLimits, chosenLevel);
}

std::span<const KeyHalf> Course::openKeys() const
{
    return CourseOrder::Keys(layout_).first(std::size_t(level_));
}

std::span<const KeyHalf> Course::closedKeys() const
{
    return CourseOrder::Keys(layout_).subspan(std::size_t(level_));
}

std::optional<KeyHalf> Course::nextKey() const
{
    if (closedKeys().empty())
        return std::nullopt;
    return closedKeys().front();
}

std::vector<KeyMastery> Course::notMastered() const
{
    std::vector<KeyMastery> keys;
    std::ranges::copy_if(open_, std::back_inserter(keys), [](const KeyMastery& key) { return !key.mastered(); });
    return keys;
}

const KeyMastery* Course::openKey(KeyHalf half) const
{
    // The pointer leads into open_, so it must not outlive this course.
    const auto found = std::ranges::find(open_, half, [](const KeyMastery& key) { return key.figure.half; });
    return found == open_.end() ? nullptr : &*found;
}

const KeyMastery* Course::FindOpenKey(const std::vector<Course>& courses, KeyHalf half)
{
    for (const Course& course : courses) {
        if (const KeyMastery* key = course.openKey(half))
            return key;
    }
    return nullptr;
}

std::vector<KeyHalf> Course::focusKeys() const
{
    return CourseDrawing::PickFocusKeys(open_);
}

std::optional<CourseOpening> Course::openedBy(const KeyLogRecord& exercise) const
{
    if (passed_)
        return CourseOpening{};
    MasteryWindow window = history_.window;
    window.addNewer(exercise);
    // Just after a key opened, the latest line stands at a lower level, so the count starts again
    // with this exercise as 1.
    const bool atLatestLevel = history_.latest && history_.latest->level == level_;
    const int exercisesAtLevel = (atLatestLevel ? history_.linesAtLatestLevel : 0) + 1;
    if (!allMastered(window) && exercisesAtLevel < CourseRules::ExercisesToOpen)
        return std::nullopt;
    return CourseOpening{nextKey()};
}

bool Course::allMastered(const MasteryWindow& window) const
{
    // Judged from the window, not from open_, which is still empty while findLevel runs.
    return std::ranges::all_of(openKeys(), [&](KeyHalf half) { return mastery(window, half).mastered(); });
}

KeyMastery Course::mastery(const MasteryWindow& window, KeyHalf half) const
{
    return window.mastery(half, gradeLimits_);
}

void Course::openNext()
{
    if (nextKey())
        ++level_;
    else
        passed_ = true;
}
