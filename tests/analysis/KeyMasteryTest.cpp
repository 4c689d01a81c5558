// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseHistory.h"
#include "CourseSamples.h"
#include "KeyLog.h"
#include "KeyMastery.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ranges>

namespace {

// Checks when a key counts as mastered, and which shortfall is named when it does not. Exercises
// go into a MasteryWindow from the newest back with addOlder, or at the new end with addNewer, and
// mastery then judges one key half by its latest counted presses under the grade limits given. The
// table runs through both ways of filling the window, which must agree. The last test takes the
// whole way round, from records written to a key log file to the window that CourseHistory reads
// back.
const KeyHalf A = *KeyHalf::Named(u'а', Layout::Russian);

struct MasteryCase {
    // The table is given no name function, so spaces and apostrophes are allowed here; the text
    // appears through PrintTo.
    const char* name;
    // The exercises that type «а», in the order typed.
    std::vector<Typing> typed;
    MasteryShortfall shortfall;
    // Compared as UTF-8 with the text made for the shortfall; empty where the key is mastered.
    const char* text;
    // False judges the row with empty limits, under which no key is mastered, whatever its grade.
    bool help = true;
};

void PrintTo(const MasteryCase& c, std::ostream* out)
{
    *out << c.name;
}

class Mastery : public testing::TestWithParam<MasteryCase> {
protected:
    // Shared by both table tests, so a row has one expected result however its window was filled.
    void expect(const MasteryWindow& window) const
    {
        const MasteryCase& c = GetParam();
        const KeyMastery mastery = window.mastery(A, c.help ? SampleLimits : GradeLimits{});
        EXPECT_EQ(mastery.figure.half, A);
        EXPECT_EQ(mastery.shortfall, c.shortfall);
        // Being mastered and having a shortfall must exclude each other.
        EXPECT_EQ(mastery.mastered(), c.shortfall == MasteryShortfall::None);
        EXPECT_EQ(ShortfallText(mastery).toStdString(), c.text);
    }
};

TEST_P(Mastery, JudgesTheLastTwentyCountedPresses)
{
    MasteryWindow window;
    // The rows list exercises oldest first while addOlder expects each one to be older than the
    // last, hence the reversal.
    for (const Typing& typing : GetParam().typed | std::views::reverse)
        window.addOlder(TypingExercise(u'а', typing));
    expect(window);
}

TEST_P(Mastery, TakesTheExerciseJustTypedAsTheNewest)
{
    const std::vector<Typing>& typed = GetParam().typed;
    MasteryWindow window;
    // Everything but the last typing goes in from newest to oldest. A row needs at least one
    // typing: with none, size() - 1 would wrap round and back() would have nothing to refer to.
    for (const Typing& typing : typed | std::views::take(typed.size() - 1) | std::views::reverse)
        window.addOlder(TypingExercise(u'а', typing));
    window.addNewer(TypingExercise(u'а', typed.back()));
    expect(window);
}

using enum MasteryShortfall;

// The shortfalls are tried in the order few presses, many errors, slow. The error limit is a
// number and not a share: 1 of 10 passes, yet 2 of 20 does not. One error at 750 ms weighs as 750
// × 12 ÷ 10 = 900 ms, just within grade 7. In "older errors drop out" the last twenty are the 6
// and the 14 right presses, so the 14 wrong ones before them no longer matter.
INSTANTIATE_TEST_SUITE_P(
    Table, Mastery,
    testing::Values(MasteryCase{"ten presses", {{10, 0, 500}}, None, ""},
                    MasteryCase{"nine presses", {{9, 0, 500}}, FewPresses, "нажатий 9 из 10"},
                    MasteryCase{"one error at grade 7's limit", {{10, 1, 750}}, None, ""},
                    MasteryCase{"two errors", {{12, 2, 300}}, ManyErrors, "ошибок 2 из 12"},
                    MasteryCase{"grade 7 at its limit", {{10, 0, 900}}, None, ""},
                    MasteryCase{"grade 6", {{10, 0, 901}}, Slow, "оценка 6"},
                    MasteryCase{"too few before too many errors", {{9, 5, 300}}, FewPresses, "нажатий 9 из 10"},
                    MasteryCase{"too many errors before too slow", {{12, 2, 2000}}, ManyErrors, "ошибок 2 из 12"},
                    MasteryCase{"5000 ms counts", {{10, 0, 5000}}, Slow, "оценка 1"},
                    MasteryCase{"over 5000 ms does not", {{10, 0, 5001}}, FewPresses, "нажатий 0 из 10"},
                    MasteryCase{"older errors drop out", {{14, 14, 300}, {14, 0, 300}, {6, 0, 300}}, None, ""},
                    MasteryCase{"older slow presses drop out", {{14, 0, 4000}, {14, 0, 300}, {6, 0, 300}}, None, ""},
                    MasteryCase{"two errors among the last 20", {{14, 0, 300}, {14, 0, 300}, {6, 2, 300}}, ManyErrors,
                                "ошибок 2 из 20"},
                    MasteryCase{"no help.txt", {{14, 0, 300}}, Slow, "оценка 1", false},
                    // Only a damaged log times presses at 0 ms, which even a limit of 0 would grade 10.
                    MasteryCase{"no help.txt, 0 ms", {{14, 0, 0}}, Slow, "оценка 10", false}));

// Whether a key's presses show it weak, however few there are.
TEST(Mastery, ShowsAKeyWeakByErrorsOrGradeOnFewPresses)
{
    const struct {
        const char* name;
        Typing typing;
        // Independent of the shortfall: nine presses are too few for mastery, but two errors or a
        // grade of 6 among them already show the key weak. Four presses get no grade, so slowness
        // alone cannot show it.
        bool shownWeak;
    } cases[] = {
        {"nine right and fast", {9, 0, 500}, false},
        {"nine, two wrong", {9, 2, 300}, true},
        {"nine at grade 6", {9, 0, 901}, true},
        {"four at grade 6's pace are not graded", {4, 0, 2000}, false},
        {"ten at grade 6", {10, 0, 901}, true},
        {"ten, one wrong", {10, 1, 500}, false},
    };
    for (const auto& c : cases) {
        MasteryWindow window;
        window.addOlder(TypingExercise(u'а', c.typing));
        EXPECT_EQ(window.mastery(A, SampleLimits).shownWeak, c.shownWeak) << c.name;
    }
}

TEST(Mastery, CountsEachKeyOnItsOwn)
{
    MasteryWindow window;
    window.addOlder(TypingExercise(u'а', {14, 0, 300}));
    EXPECT_TRUE(window.mastery(A, SampleLimits).mastered());
    // A key that was not typed still gets a figure, with no presses, and falls short by its count.
    const KeyMastery other = window.mastery(*KeyHalf::Named(u'о', Layout::Russian), SampleLimits);
    EXPECT_EQ(other.figure.presses, 0);
    EXPECT_EQ(ShortfallText(other).toStdString(), "нажатий 0 из 10");
}

// The course's mastery counts the presses of every mode read from the key log, a text line's of any
// number among them, and leaves out a line's first press, as an exercise's; the course's own
// lines do not include text lines.
TEST(Mastery, CountsTheTextLinesOfTheKeyLog)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Klavishi.jsonl"));
    const QDateTime now(QDate(2026, 12, 15), QTime(12, 0), Qt::OffsetFromUTC, 3 * 3600);
    // The older record comes first, as a log grows at its end. It types «о», so it adds nothing to
    // the figure of «а» checked below.
    KeyLogRecord course = TypingExercise(u'о', {14, 0, 300}, now.addSecs(-120).toMSecsSinceEpoch());
    course.kind = ExerciseKind::Course;
    course.course = 8;
    KeyLog(path).append(course);
    KeyLogRecord text{now.addSecs(-60).toMSecsSinceEpoch(), 3 * 3600, ExerciseMode::Russian, ExerciseKind::Text};
    // Eleven presses, of which the first is left out, give the ten expected.
    text.keys.fill({u'а', u'а', 300}, 11);
    // Index 1 is the first press that counts; an error at index 0 would not show up in the figure.
    text.keys[1].typed = u'о';
    text.text = TextMaterial::Words;
    KeyLog(path).append(text);

    const CourseHistory history = CourseHistory::Read(path, Layout::Russian, now);
    const KeyMastery mastery = history.window.mastery(A, SampleLimits);
    EXPECT_EQ(mastery.figure.presses, 10);
    EXPECT_EQ(mastery.figure.wrong, 1);
    ASSERT_TRUE(history.latest);
    // The text line is the newer record, yet the latest level still comes from the course record
    // before it.
    EXPECT_EQ(history.latest->level, 8);
    EXPECT_EQ(history.linesAtLatestLevel, 1);
}

}  // namespace
