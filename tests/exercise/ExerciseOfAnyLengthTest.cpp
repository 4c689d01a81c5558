// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exercise.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>

namespace {

// Types the exercise through with the clock at `seconds` before the first key, a press every 300 ms,
// the keys at `wrongAt` (counted from the first press) wrong.
void TypeThrough(Exercise& exercise, int seconds, std::initializer_list<int> wrongAt = {})
{
    exercise.addTime(seconds * TicksPerSecond);
    for (int press = 0; !exercise.complete(); ++press) {
        exercise.shown(press * 1000);
        const bool wrong = std::ranges::count(wrongAt, press) > 0;
        exercise.press(wrong ? QChar(u'\'') : exercise.onDisplay(), press * 1000 + 300);
    }
}

class AnyLength : public testing::TestWithParam<QString> {};

// The characters stand from the last down to the first; each press is noted in the order typed and
// the average is taken over the keys typed so far.
TEST_P(AnyLength, PresentsCountsAndAveragesEveryCharacter)
{
    const QString text = GetParam();
    Exercise exercise(int(text.size()));
    exercise.restart();
    exercise.setCharacters(text, ExerciseMode::Russian);
    ASSERT_EQ(exercise.Remaining(), text.size());
    exercise.addTime(6 * TicksPerSecond);
    exercise.press(exercise.onDisplay(), 0);
    EXPECT_EQ(exercise.AverageTime(), 6.0) << "the first key's average is the time on the clock";
    TypeThrough(exercise, 0, {0});
    EXPECT_TRUE(exercise.complete());
    EXPECT_EQ(exercise.errors(), text.size() > 1 ? 1 : 0);
    EXPECT_EQ(exercise.AverageTime(), 6.0 / double(text.size()));
    ASSERT_EQ(exercise.presses().size(), std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i)
        EXPECT_EQ(exercise.presses()[std::size_t(i)].shown, text[text.size() - 1 - i].unicode()) << "press " << i;
}

INSTANTIATE_TEST_SUITE_P(Lengths, AnyLength,
                         testing::Values(QStringLiteral("я"), QStringLiteral("абв"),
                                         QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю.")));

// The grade is the average's under the limits; the results log records 0 for an exercise typed
// before the clock's first tick, which the message graded 10.
TEST(ExerciseGrade, TheResultsLogRecordsNoGradeForAnExerciseTypedBeforeTheFirstTick)
{
    GradeLimits limits{};
    limits.fill(0.5);
    Exercise exercise(ExerciseLength);
    exercise.restart();
    exercise.setCharacters(QString(ExerciseLength, u'ж'), ExerciseMode::Russian);
    TypeThrough(exercise, 0);
    EXPECT_EQ(exercise.Grade(limits), 10);
    EXPECT_EQ(exercise.RecordedGrade(limits), 0);

    exercise.restart();
    TypeThrough(exercise, 9);
    EXPECT_EQ(exercise.AverageTime(), 0.6);
    EXPECT_EQ(exercise.Grade(limits), 1);
    EXPECT_EQ(exercise.RecordedGrade(limits), 1);
    const KeyLogRecord line = exercise.keyLogRecord();
    EXPECT_EQ(line.mode, ExerciseMode::Russian);
    EXPECT_TRUE(std::ranges::equal(line.keys, exercise.presses()));
}

}  // namespace
