// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseHistory.h"
#include "KeyLogLine.h"
#include "PeriodEdge.h"
#include "RecentKeyLog.h"
#include "Rules.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks reading a key log from its end back to a point in time. Each case describes its log as a
// list of Line values, which Bytes turns into file contents and LogFile writes to a temporary
// folder; the reader then hands its records to a callback, newest line first. Times are whole
// minutes before this fixed moment, so no result depends on the clock. The same table also checks
// that CourseHistory passes on the records a direct read would visit.
constexpr qint64 Now = 1'800'000'000'000;
constexpr qint64 Minute = 60'000;

// A line of the log: an exercise that many minutes before Now, or bytes that read as none.
struct Line {
    int minutesAgo = 0;
    // Null marks an exercise, any other value the bytes to write; `minutesAgo` is then not used.
    QByteArray unreadable;
};

Line Exercise(int minutesAgo)
{
    return {minutesAgo, {}};
}

Line Unreadable(QByteArray bytes)
{
    return {0, std::move(bytes)};
}

QByteArray Bytes(const Line& line)
{
    // Tests for null and not for empty, so that a line without bytes can be written too, as a bare
    // line feed.
    if (!line.unreadable.isNull())
        return line.unreadable + '\n';
    // Minute is 64 bits wide, which the product needs: the minutes of YearsAgo in milliseconds
    // would overflow an int.
    KeyLogRecord record{Now - line.minutesAgo * Minute, 3 * 3600, ExerciseMode::Russian};
    // The remainder keeps the press time under a second however old the line is, and lets
    // neighbouring lines differ in more than their date.
    record.keys.fill({u'ж', u'ж', quint32(line.minutesAgo % 1000)}, ExerciseLength);
    return KeyLogLine::Compose(record);
}

struct ReadCase {
    const char* name;
    std::vector<Line> lines;
    int sinceMinutesAgo;
    // The exercises visited, in the order visited.
    std::vector<int> visited;
    // Cuts the final line feed, as in a log whose last line was not finished with one.
    bool lastLineEndless = false;
};

void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadBack : public testing::TestWithParam<ReadCase> {};

// The log of the lines in a fresh folder.
class LogFile {
public:
    explicit LogFile(const std::vector<Line>& lines, bool lastLineEndless = false)
    {
        QByteArray bytes;
        for (const Line& line : lines)
            bytes += Bytes(line);
        if (lastLineEndless)
            bytes.chop(1);
        // The file is local to the constructor, so its destructor has flushed and closed it before
        // a test reads the log.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Must be declared before `path`, which is initialised from it. The folder is deleted together
    // with this object, so the LogFile has to outlive the reading.
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("Klavishi.jsonl"));
};

TEST_P(ReadBack, VisitsTheRecentLinesFromTheLast)
{
    const ReadCase& c = GetParam();
    const LogFile log(c.lines, c.lastLineEndless);
    const QString& path = log.path;

    std::vector<int> visited;
    const int count = RecentKeyLog::ReadBackTo(path, Now - c.sinceMinutesAgo * Minute, [&](const KeyLogRecord& r) {
        // The division is exact, as the records were dated in whole minutes before Now.
        visited.push_back(int((Now - r.at) / Minute));
    });
    EXPECT_EQ(visited, c.visited);
    // The return value has to count the records visited, without the lines skipped.
    EXPECT_EQ(count, int(visited.size()));
}

// The course, reading the key log at START, hands the practice that follows a passed course the
// exercises the practice would read itself.
TEST_P(ReadBack, TheCourseGivesThePeriodsExercisesAsThePracticeReadsThem)
{
    const ReadCase& c = GetParam();
    const LogFile log(c.lines, c.lastLineEndless);
    std::vector<qint64> read;
    // Reads back over the practice's own period; the row's `sinceMinutesAgo` plays no part in this
    // test.
    RecentKeyLog::ReadBackTo(log.path, Now - RecentPractice::Milliseconds,
                             [&](const KeyLogRecord& r) { read.push_back(r.at); });
    std::vector<qint64> given;
    CourseHistory::Read(log.path, Layout::Russian, QDateTime::fromMSecsSinceEpoch(Now),
                        [&](const KeyLogRecord& r) { given.push_back(r.at); });
    // Compares dates and order, so a record given twice, left out or out of turn fails.
    EXPECT_EQ(given, read);
}

// Lines one a minute, the last `count` minutes, oldest first: about 400 bytes each, so a long run
// crosses the pieces the log is read in.
std::vector<Line> Run(int count, std::vector<Line> before = {})
{
    // Counts down to 0, so the last line is dated Now and the file ends on its newest line. Lines
    // passed in `before` stay in front.
    for (int ago = count - 1; ago >= 0; --ago)
        before.push_back(Exercise(ago));
    return before;
}

// About 2001 as seen from Now: a clock set wrong.
constexpr int YearsAgo = 26 * 365 * 24 * 60;

std::vector<Line> Misdated(int count)
{
    return std::vector<Line>(std::size_t(count), Exercise(YearsAgo));
}

std::vector<Line> Joined(std::initializer_list<std::vector<Line>> parts)
{
    std::vector<Line> lines;
    for (const std::vector<Line>& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

std::vector<int> Minutes(int from, int to)
{
    std::vector<int> minutes;
    // Both ends are included: Minutes(0, 300) has 301 entries.
    for (int m = from; m <= to; ++m)
        minutes.push_back(m);
    return minutes;
}

// The filling alone has MaxLength bytes, so the text around it takes the line over the limit.
const QByteArray TooLong = "{\"at\":\"" + QByteArray(KeyLogLine::MaxLength, 'x') + "\"}";

// A single old line does not end the reading, as a wrong clock may have dated it; OldLinesToEnd of
// them in a row do. In that row the exercise 3 minutes old is inside the period but lies behind
// the run, so just {1} is visited. With one old line fewer the reading gets through to it.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadBack,
    testing::Values(
        ReadCase{"the line dated exactly `since` is read, the one before it is not",
                 {Exercise(11), Exercise(10), Exercise(3)}, 10, {3, 10}},
        ReadCase{"a line dated years back in the middle hides nothing",
                 {Exercise(9), Exercise(8), Exercise(YearsAgo), Exercise(2), Exercise(1)}, 10, {1, 2, 8, 9}},
        ReadCase{"a last line dated years back hides nothing", {Exercise(3), Exercise(2), Exercise(YearsAgo)}, 10, {2, 3}},
        ReadCase{"a run of lines dated years back shorter than the edge's hides nothing",
                 Joined({{Exercise(3)}, Misdated(PeriodEdge::OldLinesToEnd - 1), {Exercise(1)}}), 10, {1, 3}},
        ReadCase{"a run of old lines as long as the edge's stops the reading",
                 Joined({{Exercise(3)}, Misdated(PeriodEdge::OldLinesToEnd), {Exercise(1)}}), 10, {1}},
        ReadCase{"unreadable lines are skipped, not taken for old",
                 {Exercise(4), Unreadable("{\"at\":"), Unreadable(""), Unreadable("[1,2]"), Exercise(1)}, 10, {1, 4}},
        ReadCase{"a last line without its line feed", {Exercise(2), Exercise(1)}, 10, {1, 2}, true},
        ReadCase{"the whole file when nothing is old", Run(3), 10, {0, 1, 2}},
        ReadCase{"many pieces back to the first old line", Run(500, {Exercise(9999)}), 1000, Minutes(0, 499)},
        ReadCase{"a long log stops early", Run(2000), 300, Minutes(0, 300)},
        ReadCase{"a line too long to read spans pieces and is skipped",
                 Run(300, {Exercise(700), Unreadable(TooLong), Exercise(600), Unreadable(TooLong + TooLong)}), 1000,
                 [] {
                     // The expected minutes have a gap, so the two older exercises are added by
                     // hand: 600 before 700, as the reading goes backwards.
                     std::vector<int> m = Minutes(0, 299);
                     m.push_back(600);
                     m.push_back(700);
                     return m;
                 }()},
        ReadCase{"a first line too long to read", Run(2, {Unreadable(TooLong)}), 10, {0, 1}},
        ReadCase{"an empty log", {}, 10, {}}));

TEST(ReadBack, GivesTheLinesThemselvesUntilTold)
{
    const LogFile log(
        {Exercise(4), Unreadable("{\"at\":"), Unreadable(""), Unreadable(TooLong), Exercise(2), Exercise(1)});
    std::vector<std::string> visited;
    RecentKeyLog::ReadLinesBack(log.path, [&](QByteArrayView line) {
        visited.push_back(line.toByteArray().toStdString());
        // Returning false ends the reading. The bytes come as they stand in the file, so even a
        // line that holds no record is handed over.
        return line != "{\"at\":";
    });
    // The lines come without their line feed, hence chopped(1). The overlong line is passed over,
    // and the exercise 4 minutes old lies beyond the line that stopped the reading.
    EXPECT_EQ(visited, (std::vector<std::string>{Bytes(Exercise(1)).chopped(1).toStdString(),
                                                 Bytes(Exercise(2)).chopped(1).toStdString(), "{\"at\":"}));
}

TEST(ReadBack, AMissingLogHasNoExercises)
{
    QTemporaryDir directory;
    int visited = 0;
    // With a limit of 0 no record would be too old, so the zero comes from the missing file alone;
    // it counts as an empty log.
    EXPECT_EQ(RecentKeyLog::ReadBackTo(directory.filePath(QStringLiteral("none.jsonl")), 0,
                                       [&](const KeyLogRecord&) { ++visited; }),
              0);
    EXPECT_EQ(visited, 0);
}

}  // namespace
