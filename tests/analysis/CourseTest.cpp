// SPDX-License-Identifier: GPL-3.0-or-later
#include "Course.h"
#include "CourseLayout.h"
#include "CourseOrder.h"
#include "CourseSamples.h"
#include "KeyLogLine.h"
#include "PeriodEdge.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks what the course works out from the key log: its level, whether it is passed, what an
// exercise opens, and the open, next and focus keys. Small helpers build the lines, LogFile dates
// them and writes them to a temporary file, and Course::Read reads that file for one layout. Now
// is fixed and serves both for dating and for reading, so the results do not depend on the clock.
// The order of the lines matters, as later ones are dated closer to Now.
const QDateTime Now(QDate(2026, 12, 15), QTime(14, 20, 33), Qt::OffsetFromUTC, 3 * 3600);
constexpr qint64 Minute = 60'000;
constexpr qint64 Day = 24 * 60 * Minute;

// A line of the key log: an exercise, or bytes that read as none; `daysAgo` on top of the minutes
// that keep the lines in order.
struct Line {
    KeyLogRecord record;
    // Written in place of the record unless it is null.
    QByteArray damaged;
    // Tells presses that still count from those too old: a key mastered 29 days ago raises the
    // level and one mastered 31 days ago does not, while a course line sets the level even after a
    // year.
    int daysAgo = 0;
};

// A course exercise at the level, that opened what `opened` spells; its presses are all of "5".
Line CourseLine(int level, std::optional<QString> opened = std::nullopt, Layout layout = Layout::Russian,
                int daysAgo = 0)
{
    // The digit is no key of the course, so these lines act through their level and `opened` and
    // master nothing. The mode decides which layout's course they belong to.
    KeyLogRecord record = TypingExercise(u'5', {}, 0, LayoutMode(layout));
    record.kind = ExerciseKind::Course;
    record.course = level;
    record.opened = std::move(opened);
    return {record, {}, daysAgo};
}

// The line as a course exercise at the level.
Line AtLevel(Line line, int level)
{
    // The presses stay as they were, so a line that masters a key still does so under its new
    // level.
    line.record.kind = ExerciseKind::Course;
    line.record.course = level;
    return line;
}

std::vector<Line> Repeated(int count, const Line& line)
{
    return std::vector<Line>(std::size_t(count), line);
}

// A plain exercise that types the key 14 times, right, in 300 ms: enough to master it.
Line Masters(char16_t key, int daysAgo = 0)
{
    return {TypingExercise(QChar(key), {}), {}, daysAgo};
}

// A plain exercise that types the key so.
Line Types(char16_t key, Typing typing)
{
    // Typing holds the presses, the wrong ones among them and the milliseconds, so {9, 0, 1000} is
    // nine right but slow presses; what is left out keeps its default.
    return {TypingExercise(QChar(key), typing)};
}

// A plain exercise that masters no letter.
Line Plain(int daysAgo = 0)
{
    return {TypingExercise(u'5', {}), {}, daysAgo};
}

Line Damaged(QByteArray bytes)
{
    return {{}, std::move(bytes)};
}

std::vector<Line> Joined(std::initializer_list<std::vector<Line>> parts)
{
    std::vector<Line> lines;
    for (const std::vector<Line>& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// The lines written to a key log in a folder of its own, the last a minute before Now.
class LogFile {
public:
    explicit LogFile(std::vector<Line> lines)
    {
        // Local to the constructor, so the file is flushed and closed before course() reads it.
        QFile file(path);
        // An ASSERT cannot stand in a constructor, since it returns from the function.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const qint64 now = Now.toMSecsSinceEpoch();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines[i];
            // Null, not empty, is what marks a line as a record.
            if (!line.damaged.isNull()) {
                file.write(line.damaged + '\n');
                continue;
            }
            // Of three lines without daysAgo the first is dated 3 minutes before Now and the last
            // 1 minute. A damaged line takes up its minute too. A line with daysAgo keeps its
            // place in the file, so its date can be earlier than that of the line above it.
            line.record.at = now - line.daysAgo * Day - qint64(lines.size() - i) * Minute;
            file.write(KeyLogLine::Compose(line.record));
        }
    }

    Course course(Layout layout = Layout::Russian) const { return Course::Read(path, layout, Now, SampleLimits); }

    // Must be declared before `path`, which is built from it. The folder goes when the LogFile
    // does.
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("Klavishi.jsonl"));
};

// --- the level at START

struct LevelCase {
    const char* name;
    std::vector<Line> lines;
    // Also the place of the newest open key in the order: in Russian ы, д, ф, ж, п and р are the
    // keys 5 to 10.
    int level;
    bool passed = false;
    Layout layout = Layout::Russian;
};

void PrintTo(const LevelCase& c, std::ostream* out)
{
    *out << c.name;
}

class CourseLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(CourseLevel, IsFoundFromTheKeyLogAlone)
{
    const LevelCase& c = GetParam();
    // The temporary LogFile and its folder are gone after this statement, so the checks below rest
    // on what Read has already taken in.
    const Course course = LogFile(c.lines).course(c.layout);
    EXPECT_EQ(course.level(), c.level);
    EXPECT_EQ(course.passed(), c.passed);
    // From here on the checks are rules for any level: as many keys are open as the level says,
    // open and closed ones make up the whole order, and the newest is the last open one.
    EXPECT_EQ(int(course.openKeys().size()), c.level);
    EXPECT_EQ(course.openKeys().size() + course.closedKeys().size(), CourseOrder::Keys(c.layout).size());
    EXPECT_EQ(course.newestKey(), course.openKeys().back());
}

// What `opened` holds on a line that passed the course; a line that opened a key names it instead,
// as in "rж".
const QString Passed = QStringLiteral("все");
// A run of plain lines longer than the piece the log is read back in.
const std::vector<Line> ManyPlain = Repeated(300, Plain());

// Ten exercises at one level raise it: 5 and 5 at level 7 with other lines between give 8, but 5
// at level 6 and 5 at 7 stay at 7. Mastered keys place further ahead, over at most three in a row
// that cannot be judged. With ы mastered and д, ф and ж at 5 presses, a mastered п gives 9; if п
// has 5 presses as well and only р is mastered, four stand in a row and the level stays at 5. One
// old line does not end the month, a run of OldLinesToEnd does.
INSTANTIATE_TEST_SUITE_P(
    Table, CourseLevel,
    testing::Values(
        LevelCase{"no key log", {}, 4},
        LevelCase{"the latest course line's level", {CourseLine(5), CourseLine(7)}, 7},
        LevelCase{"one more where it opened a key", {CourseLine(7, QStringLiteral("rж"))}, 8},
        LevelCase{"a course line opened «все»: passed", {CourseLine(33, Passed)}, 33, true},
        LevelCase{"the Latin course is passed at 26", {CourseLine(26, Passed, Layout::Latin)}, 26, true, Layout::Latin},
        LevelCase{"9 exercises at a level", Repeated(9, CourseLine(7)), 7},
        LevelCase{"10 exercises at a level", Repeated(10, CourseLine(7)), 8},
        LevelCase{"10 exercises at the last level: passed", Repeated(10, CourseLine(33)), 33, true},
        LevelCase{"10 exercises, but 5 of them at the level before",
                  Joined({Repeated(5, CourseLine(6)), Repeated(5, CourseLine(7))}), 7},
        LevelCase{"10 exercises at a level among the other layout's and plain ones",
                  Joined({Repeated(5, CourseLine(7)), Repeated(5, CourseLine(7, {}, Layout::Latin)), {Plain()},
                          Repeated(5, CourseLine(7))}),
                  8},
        LevelCase{"a line that opened a key counts no exercises",
                  Joined({Repeated(9, CourseLine(4)), {CourseLine(4, QStringLiteral("rы"))}}), 5},
        LevelCase{"the other layout's course", {CourseLine(7), CourseLine(12, {}, Layout::Latin)}, 12, false, Layout::Latin},
        LevelCase{"every open key mastered", {CourseLine(4), Masters(u'а'), Masters(u'о'), Masters(u'в'), Masters(u'л')}, 5},
        LevelCase{"all but one open key mastered", {CourseLine(4), Masters(u'а'), Masters(u'о'), Masters(u'л')}, 4},
        LevelCase{"placed ahead without a course line", {Masters(u'ы')}, 5},
        LevelCase{"placed ahead over several keys, not over one without presses",
                  {Masters(u'ы'), Masters(u'д'), Masters(u'ж'), Masters(u'п')}, 6},
        LevelCase{"placed ahead over a key with too few presses, right and fast",
                  {Masters(u'ы'), Types(u'д', {9}), Masters(u'ф')}, 7},
        LevelCase{"placed ahead over three keys it cannot judge",
                  {Masters(u'ы'), Types(u'д', {5}), Types(u'ф', {5}), Types(u'ж', {5}), Masters(u'п')}, 9},
        LevelCase{"no further than before the fourth key it cannot judge",
                  {Masters(u'ы'), Types(u'д', {5}), Types(u'ф', {5}), Types(u'ж', {5}), Types(u'п', {5}), Masters(u'р')}, 5},
        LevelCase{"placed ahead over a key with too few presses to grade", {Masters(u'ы'), Types(u'д', {1}), Masters(u'ф')}, 7},
        LevelCase{"not over keys it cannot judge with none mastered after them", {Types(u'ы', {9}), Types(u'д', {9})}, 4},
        LevelCase{"stopped by a key whose few presses show two errors", {Masters(u'ы'), Types(u'д', {9, 2}), Masters(u'ф')}, 5},
        LevelCase{"stopped by a key whose few presses are slow",
                  {Masters(u'ы'), Types(u'д', {9, 0, 1000}), Masters(u'ф')}, 5},
        LevelCase{"stopped by a slow key it could judge", {Masters(u'ы'), Types(u'д', {14, 0, 1000}), Masters(u'ф')}, 5},
        LevelCase{"placed ahead after a line's level", {CourseLine(7, QStringLiteral("rж")), Masters(u'п'), Masters(u'р')}, 10},
        LevelCase{"placed ahead after 10 exercises", Joined({Repeated(10, CourseLine(4)), {Masters(u'д')}}), 6},
        LevelCase{"a key mastered more than 30 days ago", {Masters(u'ы', 31)}, 4},
        LevelCase{"a key mastered 29 days ago", {Masters(u'ы', 29)}, 5},
        LevelCase{"a course line a year old", Joined({{CourseLine(9, {}, Layout::Russian, 365)}, ManyPlain}), 9},
        LevelCase{"10 exercises at a level a year ago",
                  Joined({Repeated(10, CourseLine(9, {}, Layout::Russian, 365)), ManyPlain}), 10},
        // About 2001: a clock set wrong once, a line pasted in.
        LevelCase{"a line dated years back in the month hides nothing", {Masters(u'ы'), Plain(9000), Plain()}, 5},
        LevelCase{"a last line dated years back hides nothing", {Masters(u'ы'), Plain(9000)}, 5},
        LevelCase{"a run of old lines ends the month",
                  Joined({{Masters(u'ы')}, Repeated(PeriodEdge::OldLinesToEnd, Plain(9000)), {Plain()}}), 4},
        LevelCase{"a course line beyond the layout's levels counts its presses, not its level",
                  {CourseLine(10), AtLevel(Masters(u'ы'), 999)}, 10},
        LevelCase{"a line beyond the layout's levels that masters the next key places ahead",
                  {AtLevel(Masters(u'ы'), 999)}, 5},
        LevelCase{"a course line at level 0 counts for nothing", {CourseLine(10), CourseLine(0)}, 10},
        LevelCase{"a course line that passed the course below its last level counts for its level only",
                  {CourseLine(10), CourseLine(12, Passed)}, 12},
        LevelCase{"damaged lines are skipped",
                  {CourseLine(7), Damaged(R"({"at":"2026-12-15T14:00:00+03:00","course":9,"mode":"rus+course")"),
                   Damaged("\xff\xfe"), Damaged(R"({"course":12,"mode":"rus+course","v":1})")},
                  7}));

// --- what an exercise opens

struct OpeningCase {
    const char* name;
    std::vector<Line> lines;
    // The exercise just typed.
    Line exercise;
    // As the key log's "opened" spells it; empty for none.
    const char* opened;
};

void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << c.name;
}

class CourseOpens : public testing::TestWithParam<OpeningCase> {};

TEST_P(CourseOpens, TheNextKeyAfterTheExercise)
{
    const OpeningCase& c = GetParam();
    // The exercise is handed over apart from the file, which holds the earlier lines only: 9 lines
    // at level 7 and this one make the ten that open ж.
    const std::optional<CourseOpening> opening = LogFile(c.lines).course().openedBy(c.exercise.record);
    EXPECT_EQ(opening ? opening->spelled().toStdString() : "", c.opened);
}

// After 10 lines at level 7 the course already stands at 8, so the exercise given is the first at
// level 8 and opens nothing. A plain exercise can open a key too: the one that masters л completes
// the four open keys and brings ы.
INSTANTIATE_TEST_SUITE_P(
    Table, CourseOpens,
    testing::Values(
        OpeningCase{"the 9th exercise at a level", Repeated(8, CourseLine(7)), CourseLine(7), ""},
        OpeningCase{"the 10th exercise at a level", Repeated(9, CourseLine(7)), CourseLine(7), "rж"},
        OpeningCase{"the first at a level START raised", Repeated(10, CourseLine(7)), CourseLine(8), ""},
        OpeningCase{"the exercise masters the last open key",
                    {CourseLine(4), Masters(u'а'), Masters(u'о'), Masters(u'в')}, Masters(u'л'), "rы"},
        OpeningCase{"an open key still not mastered",
                    {CourseLine(4), Masters(u'а'), Masters(u'о'), Masters(u'в')}, Types(u'л', {9}), ""},
        OpeningCase{"the 10th exercise at the last level", Repeated(9, CourseLine(33)), CourseLine(33), "все"},
        OpeningCase{"a passed course stays passed", {CourseLine(33, Passed)}, CourseLine(33), "все"}));

// --- what the progress window and the draw are told

TEST(Course, NamesTheOpenKeysNotMasteredWithTheFirstReason)
{
    // The three keys fall short in different ways: о has too few presses, в has enough but 2
    // wrong, and л has enough, all right, but at 1000 ms each.
    const Course course = LogFile({CourseLine(4), Masters(u'а'), Types(u'о', {7}), Types(u'в', {12, 2}),
                                   Types(u'л', {12, 0, 1000})})
                              .course();
    QStringList reasons;
    for (const KeyMastery& key : course.notMastered())
        reasons.append(QStringLiteral("«%1» (%2)").arg(key.figure.half.name(), ShortfallText(key)));
    EXPECT_EQ(reasons.join(QStringLiteral(", ")).toStdString(),
              "«о» (нажатий 7 из 10), «в» (ошибок 2 из 12), «л» (оценка 6)");
    EXPECT_TRUE(course.begun());
    EXPECT_EQ(course.nextKey(), Rus(u'ы'));
    // л leads as the newest; о with 7 presses then goes before в with 12.
    EXPECT_EQ(course.focusKeys(), (std::vector<KeyHalf>{Rus(u'л'), Rus(u'о'), Rus(u'в')}));
}

TEST(Course, StartsWithTheFirstFourKeys)
{
    // Without lines the file is still created, so the course is read from an empty log.
    const Course course = LogFile({}).course();
    EXPECT_FALSE(course.begun());
    EXPECT_EQ(std::vector<KeyHalf>(course.openKeys().begin(), course.openKeys().end()),
              (std::vector<KeyHalf>{Rus(u'а'), Rus(u'о'), Rus(u'в'), Rus(u'л')}));
    EXPECT_EQ(course.nextKey(), Rus(u'ы'));
    // No key has presses, so after the newest the tie falls to the order's first two.
    EXPECT_EQ(course.focusKeys(), (std::vector<KeyHalf>{Rus(u'л'), Rus(u'а'), Rus(u'о')}));
}

TEST(Course, HasNoNextKeyOnceAllAreOpen)
{
    // One exercise at the last level leaves all 26 keys open but the course not passed, so having
    // no next key must not be taken for having passed.
    const Course course = LogFile({CourseLine(26, {}, Layout::Latin)}).course(Layout::Latin);
    EXPECT_EQ(course.level(), 26);
    EXPECT_FALSE(course.passed());
    EXPECT_EQ(course.nextKey(), std::nullopt);
    EXPECT_EQ(course.newestKey(), *KeyHalf::Named(u'z', Layout::Latin));
}

}  // namespace
