// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseSource.h"

#include "CourseDrawing.h"
#include "CourseLayout.h"
#include "CourseModeHint.h"
#include "CourseOrder.h"
#include "FingerHint.h"
#include "WindowCaptions.h"

#include <QList>

namespace {

// Draws the trainer's exercises from the course and words what the windows say about it. draw()
// reads the course from the key log into course_; describe() and resultLine() then speak from that
// same reading, so they must follow the draw() of their exercise. modeHint() takes a reading of
// its own and leaves course_ alone. Where the mode has no course, or the course is passed,
// practice_ draws the exercise and words its result.
const QString CourseSuffix = QStringLiteral(" — курс");

QString ExerciseWindowTitle(const QString& tail)
{
    return QString::fromUtf8(ExerciseWindowCaption) + CourseSuffix + tail;
}

// "Пальцебег V2.2 — курс: 5 из 33, новая «ы»"
QString LevelTitle(const Course& course)
{
    return ExerciseWindowTitle(QStringLiteral(": %1 из %2, новая %3")
                                   .arg(course.level())
                                   .arg(int(CourseOrder::Keys(course.layout()).size()))
                                   .arg(QuotedName(course.newestKey())));
}

// The picture a learner finds the keys by: tinted by finger, the finger named for each character.
void ShowFingers(KeyboardMarks& marks)
{
    marks.fingerZones = true;
    marks.fingerHints = true;
}

}  // namespace

// The start is held twice because startKey_ is dropped once used, while start_ keeps answering
// startMode().
CourseSource::CourseSource(std::optional<CourseStart> start)
    : start_(start), startKey_(start ? start->from : std::nullopt)
{
}

std::optional<QString> CourseSource::startWindowTitle() const
{
    return QString::fromUtf8(StartWindowCaption) + CourseSuffix;
}

std::optional<QString> CourseSource::modeHint(const SourceContext& context) const
{
    const std::optional<Course> course = courseOf(context);
    if (!course)
        return std::nullopt;
    return CourseModeHint(*course);
}

std::optional<ExerciseMode> CourseSource::startMode() const
{
    if (!start_)
        return std::nullopt;
    return LayoutMode(start_->layout);
}

std::optional<Course> CourseSource::courseOf(const SourceContext& context,
                                             const std::function<void(const KeyLogRecord&)>& inPeriod) const
{
    const std::optional<Layout> layout = CourseLayout(context.mode);
    if (!layout)
        return std::nullopt;
    // A start key counts only for its own layout; the other layout's course is read without a
    // level.
    const bool fromStartKey = startKey_ && startKey_->layout == *layout;
    return Course::Read(context.keyLogPath, *layout, context.now, context.gradeLimits,
                        fromStartKey ? std::optional(CourseOrder::LevelOf(*startKey_)) : std::nullopt, inPeriod);
}

DrawnExercise CourseSource::draw(const SourceContext& context)
{
    // The practice after a passed course picks its focus from the same reading of the key log.
    PracticeFocus fromKeyLog;
    // The callback fills fromKeyLog during the reading. In a mode without a course courseOf()
    // returns before it reads, so the practice is then called without this focus.
    course_ = courseOf(context, [&fromKeyLog](const KeyLogRecord& exercise) { fromKeyLog.add(exercise); });
    if (!course_)
        return practice_.draw(context);
    DrawnExercise drawn;
    if (course_->passed()) {
        drawn = practice_.draw(context, std::move(fromKeyLog));
        drawn.title = ExerciseWindowTitle(QStringLiteral(" пройден"));
    } else {
        const std::vector<KeyHalf> focus = course_->focusKeys();
        const std::span<const KeyHalf> closed = course_->closedKeys();
        drawn = {CourseDrawing::Draw(course_->openKeys(), focus, context.random), LevelTitle(*course_),
                 {.faded = {closed.begin(), closed.end()}, .focus = focus}};
    }
    // Set after both branches, so the exercises of a passed course show the fingers as well.
    ShowFingers(drawn.marks);
    drawn.layoutWarnings = true;
    return drawn;
}

void CourseSource::describe(KeyLogRecord& line, const SourceContext& context) const
{
    // Runs before the course's fields are set, so that the kind and level written below stand
    // whatever the practice put in the line.
    if (!course_ || course_->passed())
        practice_.describe(line, context);
    if (!course_)
        return;
    line.kind = ExerciseKind::Course;
    line.course = course_->level();
    // Dropped at the first line described in its layout, after which courseOf() passes no level; a
    // start key of the other layout waits for a line of its own.
    if (startKey_ && startKey_->layout == course_->layout())
        startKey_.reset();
    // For a passed course the line's focus stays as the practice left it.
    if (!course_->passed()) {
        const std::vector<KeyHalf> focus = course_->focusKeys();
        line.focus = QList<KeyHalf>(focus.begin(), focus.end());
    }
    // A passed course stays so: each of its lines says it again.
    if (const std::optional<CourseOpening> opening = course_->openedBy(line))
        line.opened = opening->spelled();
}

std::optional<QString> CourseSource::resultLine(const KeyLogRecord& line) const
{
    // The practice that follows a passed course says what the practice says.
    if (!course_ || course_->passed() || !line.opened)
        return practice_.resultLine(line);
    // course_ dates from before the exercise, so the line that completes the course still gets
    // here, while the exercises after it go to the practice above. The marker is tested first
    // because the code below takes any other text for a key's spelling.
    if (*line.opened == CoursePassed)
        return QStringLiteral("Курс пройден.");
    const KeyHalf opened = *KeyHalf::FromSpelling(*line.opened);
    return QStringLiteral("Новая клавиша: %1, %2.").arg(QuotedName(opened), FingerOf(opened));
}
