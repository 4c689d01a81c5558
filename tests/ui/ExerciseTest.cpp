// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiText.h"
#include "CharSets.h"
#include "FormControls.h"
#include "KeyLogLine.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace Form2Controls;
using Form1Controls::LatinButton;
using Form1Controls::RussianButton;
using Form1Controls::SpecialButton;
using Form1Controls::MixedButton;

// Runs typing exercises against a fake set of windows and checks what the learner sees. The first
// tests click a mode, set a seed and call GenerateExercise directly, then judge the drawn
// characters by membership and by frequency. The later ones go through create and start, push
// clock ticks and keys in, and read back labels, timers, message boxes and logs. Time moves by
// explicit ticks of a tenth of a second, so averages are exact: 120 ticks over 15 keys give 0.8 s.
// The parameterized suites for result messages and grades share finish, which plays an exercise to
// its end.
struct ModeCase {
    ControlRef button;
    std::u16string_view set;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so a failing case is reported by its
// button's name instead of as a dump of the struct's bytes.
void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << c.button.name;
}

class ModeDraws : public testing::TestWithParam<ModeCase> {};

// The two checks work in opposite directions: the one in the loop catches a character from outside
// the set, the comparison after it a character of the set that is never drawn.
TEST_P(ModeDraws, EveryCharacterComesFromTheModesSet)
{
    TestProgram t;
    t.windows.click(GetParam().button);
    std::set<char16_t> seen;
    for (quint64 seed = 1; seed <= 400; ++seed) {
        t.seed = seed;
        t.program.core.GenerateExercise();
        for (const QChar c : t.program.state.Exercise.characters()) {
            // The cast prints the character's code number on failure.
            EXPECT_NE(GetParam().set.find(c.unicode()), std::u16string_view::npos) << int(c.unicode());
            seen.insert(c.unicode());
        }
    }
    // 6000 draws reach every character of a set of at most 63.
    EXPECT_EQ(seen, std::set<char16_t>(GetParam().set.begin(), GetParam().set.end()));
}

// The sets as the learner meets them: Latin and Russian letters in both cases, though never the
// capitals Ъ, Ы and Ь; the digits and 27 signs, never the apostrophe, underscore, vertical bar or
// angle brackets.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeDraws,
    testing::Values(ModeCase{LatinButton, u"qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM"},
                    ModeCase{RussianButton, u"йцукенгшщзхъфывапролджэячсмитьбюЙЦУКЕНГШЩЗХФВАПРОЛДЖЭЯЧСМИТБЮёЁ"},
                    ModeCase{SpecialButton, u"1234567890`~!@#$%^&*()[-+=\\}/\"];:?.,{"}));

// In the mixed mode a position picks its set first (1/3 each), then a character of it: each Latin
// letter comes with probability 1/156, each Russian one 1/189, each special one 1/114 (% 2/114).
TEST(MixedMode, CharacterFrequenciesFollowTheTwoStepDraw)
{
    TestProgram t;
    t.windows.click(MixedButton);
    std::map<char16_t, int> counts;
    constexpr int exercises = 20000;
    for (quint64 seed = 1; seed <= exercises; ++seed) {
        // Multiplying by 7919 spreads the seeds apart instead of using neighbours, and still gives
        // a different seed for each exercise.
        t.seed = seed * 7919;
        t.program.core.GenerateExercise();
        for (const QChar c : t.program.state.Exercise.characters())
            ++counts[c.unicode()];
    }
    // The sums use += because a character listed twice must get both shares: % stands twice in the
    // special set and so ends at 2/114. The denominators are three times the set sizes: 3 * 52 =
    // 156, 3 * 63 = 189, 3 * 38 = 114.
    std::map<char16_t, double> probability;
    for (const char16_t c : CharSets::Lat)
        probability[c] += 1.0 / 156;
    for (const char16_t c : CharSets::Rus)
        probability[c] += 1.0 / 189;
    for (const char16_t c : CharSets::Special)
        probability[c] += 1.0 / 114;
    // 20000 exercises of 15 characters make 300000 draws, so a Latin letter is expected about 1923
    // times and a Russian one about 1587 times.
    const double draws = exercises * ExerciseLength;
    double chiSquare = 0;
    for (const auto& [c, p] : probability) {
        const double expected = draws * p;
        // counts[c] inserts a zero for a character that was never drawn. Such a character adds its
        // whole expected count to the sum, at least 1587, which is far over the limit of 220.
        chiSquare += (counts[c] - expected) * (counts[c] - expected) / expected;
    }
    // The loop above has given each expected character an entry, so the sizes differ exactly when
    // a character outside the three sets was drawn.
    EXPECT_EQ(counts.size(), probability.size());
    // 151 degrees of freedom: 220 lies far beyond the 0.1 % quantile (about 205).
    EXPECT_LT(chiSquare, 220.0);
    // The doubled share of % is about 0.0175. A single share would be about 0.0088, well outside
    // the tolerance.
    EXPECT_NEAR(counts[u'%'] / draws, 2.0 / 114, 0.002);
}

TEST(Exercise, EachExerciseIsDrawnAfterAFreshSeed)
{
    TestProgram t;
    t.windows.click(RussianButton);
    t.program.core.GenerateExercise();
    const auto first = t.program.state.Exercise.characters();
    t.seed += 1;
    t.program.core.GenerateExercise();
    EXPECT_NE(first, t.program.state.Exercise.characters());
    // Going back to the first seed after another exercise has been drawn shows that no generator
    // state carries over from one draw to the next.
    t.seed -= 1;
    t.program.core.GenerateExercise();
    EXPECT_EQ(first, t.program.state.Exercise.characters()) << "the same seed draws the same exercise";
}

TEST(Exercise, StartShowsTheExerciseWindowWithFreshCounters)
{
    TestProgram t;
    t.create();
    // A stale average is put in the label first, so that the 0,0 expected below proves that
    // starting resets it.
    t.windows.setText(AverageLabel, QStringLiteral("9,9"));
    t.start(LatinButton);
    EXPECT_FALSE(t.windows.isFormVisible(FormId::Form1));
    EXPECT_TRUE(t.windows.isFormVisible(FormId::Form2));
    EXPECT_EQ(t.text(RemainingLabel), QStringLiteral("15"));
    EXPECT_EQ(t.text(ErrorsLabel), QStringLiteral("0"));
    EXPECT_EQ(t.text(AverageLabel), QStringLiteral("0,0"));
    EXPECT_EQ(t.text(ClockLabel), QStringLiteral("0")) << "the clock's label keeps its text until the first tick";
    EXPECT_TRUE(t.windows.isTimerEnabled(ClockTimer));
    // An exercise is presented from its end, so the first character on display is the one at index
    // 14.
    EXPECT_EQ(t.shown(), QString(t.program.state.Exercise.characters()[14]));
}

TEST(Exercise, PresentsTheCharactersFromTheLastDownToTheFirst)
{
    TestProgram t;
    t.create();
    t.start(MixedButton);
    const auto exercise = t.program.state.Exercise.characters();
    // i is the number of characters left, which is also one more than the index on display: with
    // 15 left, exercise[14] is shown.
    for (int i = ExerciseLength; i >= 1; --i) {
        EXPECT_EQ(t.shown(), QString(exercise[i - 1])) << "position " << i;
        EXPECT_EQ(t.text(RemainingLabel), QString::number(i));
        t.typeShown();
    }
}

TEST(Exercise, TheClockShowsTenthsAndTheKeyTheAverage)
{
    TestProgram t;
    t.create();
    t.start(LatinButton);
    // 25 ticks are 2.5 s. The clock's label changes with the ticks, the average with the keys: 2.5
    // s over one key is 2,5, and 3.0 s over two keys is 1,5.
    t.tick(25);
    EXPECT_EQ(t.text(ClockLabel), QStringLiteral("2,5"));
    t.typeShown();
    EXPECT_EQ(t.text(AverageLabel), QStringLiteral("2,5"));
    EXPECT_EQ(t.text(RemainingLabel), QStringLiteral("14"));
    t.tick(5);
    EXPECT_EQ(t.text(ClockLabel), QStringLiteral("3,0"));
    t.typeShown();
    EXPECT_EQ(t.text(AverageLabel), QStringLiteral("1,5"));
}

TEST(Exercise, WrongKeysCountAsErrorsAndStillAdvance)
{
    TestProgram t;
    t.create();
    t.start(RussianButton);
    const auto exercise = t.program.state.Exercise.characters();
    t.typeWrong();
    t.windows.type(ExerciseForm, QChar(27));  // Escape
    t.windows.type(ExerciseForm, QChar(8));   // Backspace
    // Three keys have used up indexes 14, 13 and 12, so exercise[11] is on display. Typing the
    // same letter in its other case must count as the fourth error.
    t.windows.type(ExerciseForm,
                   exercise[11].toUpper() == exercise[11] ? exercise[11].toLower() : exercise[11].toUpper());
    EXPECT_EQ(t.text(ErrorsLabel), QStringLiteral("4"));
    EXPECT_EQ(t.text(RemainingLabel), QStringLiteral("11"));
    EXPECT_EQ(t.shown(), QString(exercise[10]));
    // A right key after the errors must leave their count alone.
    t.typeShown();
    EXPECT_EQ(t.text(ErrorsLabel), QStringLiteral("4"));
}

// The counts live in the running exercise: the labels show them and are never read back, and both
// logs take the errors from the one count.
TEST(Exercise, TheLabelsShowTheCountsAndAreNeverReadBack)
{
    TestProgram t;
    t.create();
    t.start(LatinButton);
    t.tick(30);
    // These texts disagree with the running counts on purpose. Were the labels read back, the next
    // wrong key would make 8 errors and leave 2 characters instead of 1 and 14.
    t.windows.setText(RemainingLabel, QStringLiteral("3"));
    t.windows.setText(ErrorsLabel, QStringLiteral("7"));
    t.windows.setText(CharacterDisplay, QStringLiteral("'"));
    t.typeWrong();
    EXPECT_EQ(t.text(ErrorsLabel), QStringLiteral("1")) << "the apostrophe is wrong whatever the display shows";
    EXPECT_EQ(t.text(RemainingLabel), QStringLiteral("14"));
    // The loop starts at 1 because the wrong key above has already used one of the fifteen
    // positions.
    for (int i = 1; i < ExerciseLength; ++i)
        t.typeShown();
    ASSERT_EQ(t.windows.messages.size(), 1) << "fifteen keys end the exercise";
    EXPECT_EQ(t.windows.messages.front(),
              QStringLiteral("Средняя скорость на один символ: 0,2 секунд\rДопущенно ошибок: 1"));
    EXPECT_TRUE(t.log().contains(AnsiText::Encode(QStringLiteral("Допущенно 1 ошибок."))));
    const std::optional<KeyLogRecord> line = KeyLogLine::Parse(t.keyLog().trimmed());
    ASSERT_TRUE(line);
    // The key log has no error count of its own to compare, so the errors are counted as presses
    // whose typed character differs from the shown one.
    EXPECT_EQ(std::ranges::count_if(line->keys, [](const KeyPress& press) { return press.typed != press.shown; }), 1);
}

// Finishes an exercise after the given clock ticks, typing `errors` wrong keys first.
void finish(TestProgram& t, ControlRef mode, int ticks, int errors)
{
    t.create();
    t.start(mode);
    // The ticks all pass before the first key, so the final average is ticks / 150 seconds: 45
    // ticks give 0.3.
    t.tick(ticks);
    for (int i = 0; i < ExerciseLength; ++i) {
        if (i < errors)
            t.typeWrong();
        else
            t.typeShown();
    }
}

// ticks are tenths of a second that pass before the first key, and message is the whole expected
// text in UTF-8.
struct ResultCase {
    ControlRef mode;
    int ticks;
    int errors;
    const char* message;
};

void PrintTo(const ResultCase& c, std::ostream* out)
{
    *out << c.mode.name << ", " << c.ticks << " ticks, " << c.errors << " errors";
}

class ResultMessages : public testing::TestWithParam<ResultCase> {};

TEST_P(ResultMessages, TellTheAverageAndTheGradeOnlyInTheMixedMode)
{
    TestProgram t;
    finish(t, GetParam().mode, GetParam().ticks, GetParam().errors);
    ASSERT_EQ(t.windows.messages.size(), 1);
    EXPECT_EQ(t.windows.messages.front(), QString::fromUtf8(GetParam().message));
}

// One error still lets a mixed exercise be graded, two void it, and the other modes report their
// errors without a grade. 123 ticks average 0.82 s, which is shown as 0,8. The test sets no grade
// limits, and the graded case gets 1.
INSTANTIATE_TEST_SUITE_P(
    Modes, ResultMessages,
    testing::Values(
        ResultCase{MixedButton, 120, 1, "Средняя скорость на один символ: 0,8 сек.\rВаша оценка: 1"},
        ResultCase{MixedButton, 120, 2, "Результат не засчитан, у вас больше одной ошибки. Попробуйте ещё..."},
        ResultCase{LatinButton, 123, 0, "Средняя скорость на один символ: 0,8 секунд\rДопущенно ошибок: 0"},
        ResultCase{SpecialButton, 45, 7, "Средняя скорость на один символ: 0,3 секунд\rДопущенно ошибок: 7"},
        ResultCase{RussianButton, 0, 0, "Средняя скорость на один символ: 0,0 секунд\rДопущенно ошибок: 0"}));

// The mode is the one the exercise was drawn in, whatever button is checked by its end.
TEST(Exercise, TheResultAndTheKeyLogTellTheModeItWasStartedIn)
{
    TestProgram t;
    t.create();
    t.start(MixedButton);
    t.tick(120);
    // Switching to Latin in mid-exercise must not change the outcome: the message still has the
    // mixed mode's wording with a grade, and the key log still says Mixed.
    t.windows.click(LatinButton);
    for (int i = 0; i < ExerciseLength; ++i)
        t.typeShown();
    ASSERT_EQ(t.windows.messages.size(), 1);
    EXPECT_EQ(t.windows.messages.front(), QStringLiteral("Средняя скорость на один символ: 0,8 сек.\rВаша оценка: 1"));
    const std::optional<KeyLogRecord> line = KeyLogLine::Parse(t.keyLog().trimmed());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->mode, ExerciseMode::Mixed);
}

TEST(Exercise, FinishingStopsTheClockSwapsTheWindowsAndBlinksStart)
{
    TestProgram t;
    bool exerciseWindowShownDuringTheBox = false;
    // The hook must be set before finish, because the box opens inside it. The flag starts false,
    // so a box that never opens fails the test too.
    t.windows.whileMessageOpen = [&](const QString&) {
        exerciseWindowShownDuringTheBox = t.windows.isFormVisible(FormId::Form2);
    };
    finish(t, LatinButton, 30, 0);
    EXPECT_TRUE(exerciseWindowShownDuringTheBox);
    EXPECT_FALSE(t.windows.isTimerEnabled(ClockTimer));
    EXPECT_TRUE(t.windows.isFormVisible(FormId::Form1));
    EXPECT_FALSE(t.windows.isFormVisible(FormId::Form2));
    EXPECT_TRUE(t.windows.isTimerEnabled(Form1Controls::BlinkTimer));
    EXPECT_EQ(t.text(RemainingLabel), QStringLiteral("0"));
    EXPECT_EQ(t.text(ClockLabel), QStringLiteral("3,0"));
}

// limits[g - 1] is the longest average that earns grade g, so the last element belongs to grade
// 10.
struct GradeCase {
    GradeLimits limits;
    int ticks;
    int grade;
};

void PrintTo(const GradeCase& c, std::ostream* out)
{
    *out << "limit 10 at " << c.limits[9] << ", " << c.ticks << " ticks";
}

class Grading : public testing::TestWithParam<GradeCase> {};

TEST_P(Grading, TakesTheStrictestLimitTheAverageMeets)
{
    TestProgram t;
    // The limits are set before finish calls create, and must still be in force when the exercise
    // is graded.
    t.program.state.GradeLimits = GetParam().limits;
    finish(t, MixedButton, GetParam().ticks, 0);
    ASSERT_EQ(t.windows.messages.size(), 1);
    // The label is part of the compared ending, so a message with grade 10 cannot pass for grade
    // 1.
    EXPECT_TRUE(t.windows.messages.front().endsWith(QStringLiteral("Ваша оценка: ") + QString::number(GetParam().grade)))
        << t.windows.messages.front().toStdString();
}

constexpr GradeLimits example{2.0, 1.8, 1.6, 1.4, 1.2, 1.0, 0.9, 0.8, 0.7, 0.6};

// 123 ticks average 0.82 s, which misses the 0.8 of grade 8 but meets the 0.9 of grade 7. 400
// ticks average about 2.67 s, beyond even the first limit of 2.0, and still grade 1: there is no
// grade below it.
INSTANTIATE_TEST_SUITE_P(
    Limits, Grading,
    testing::Values(
        // The graded average is the one shown, ElapsedTime / 15: 12.0 s gives 0.8, grade 8.
        GradeCase{example, 120, 8}, GradeCase{example, 123, 7}, GradeCase{example, 90, 10},
        GradeCase{example, 91, 9}, GradeCase{example, 400, 1}, GradeCase{example, 270, 2},
        // Limits not loaded: any time grades 1, but all keys before the first tick grade 10.
        GradeCase{{}, 1, 1}, GradeCase{{}, 0, 10}));

// Every limit at L: an average of exactly L earns 10, a tenth of a second more earns 1. Each L is
// one that two roundings in a row would miss (10.8 s / 15 giving 0.72000000000000008).
constexpr GradeLimits allAt(double limit)
{
    GradeLimits limits{};
    limits.fill(limit);
    return limits;
}

// 108 ticks are 10.8 s and average exactly 0.72. 109 ticks average about 0.727, miss the one
// shared limit and drop straight to 1.
INSTANTIATE_TEST_SUITE_P(
    ExactlyOnTheLimit, Grading,
    testing::Values(GradeCase{allAt(0.72), 108, 10}, GradeCase{allAt(0.72), 109, 1},
                    GradeCase{allAt(0.82), 123, 10}, GradeCase{allAt(0.96), 144, 10},
                    GradeCase{allAt(1.14), 171, 10}, GradeCase{allAt(1.44), 216, 10},
                    GradeCase{allAt(1.92), 288, 10}, GradeCase{allAt(1.92), 289, 1}));

TEST(Exercise, ClosingTheWindowAbandonsTheExercise)
{
    TestProgram t;
    t.create();
    t.start(SpecialButton);
    t.tick(7);
    t.typeShown();
    t.windows.close(FormId::Form2);
    EXPECT_TRUE(t.windows.isFormVisible(FormId::Form1));
    EXPECT_FALSE(t.windows.isFormVisible(FormId::Form2));
    EXPECT_TRUE(t.windows.isTimerEnabled(Form1Controls::BlinkTimer));
    EXPECT_TRUE(t.windows.isTimerEnabled(ClockTimer)) << "the clock goes on unseen";
    EXPECT_TRUE(t.windows.messages.isEmpty());

    // The unseen clock runs on from 0.7 s to 1.0 s. Start then resets the elapsed time but not the
    // label, so 1,0 stays until the next tick shows 0,1.
    t.tick(3);
    t.windows.click(Form1Controls::StartButton);
    EXPECT_EQ(t.text(RemainingLabel), QStringLiteral("15"));
    EXPECT_EQ(t.text(ClockLabel), QStringLiteral("1,0")) << "the last text the unseen clock wrote";
    t.tick();
    EXPECT_EQ(t.text(ClockLabel), QStringLiteral("0,1"));
}

TEST(Exercise, FifteenKeysBeforeAnyTickAverageZero)
{
    TestProgram t;
    finish(t, LatinButton, 0, 0);
    EXPECT_EQ(t.program.state.AverageTime, 0.0);
    EXPECT_EQ(t.text(AverageLabel), QStringLiteral("0,0"));
}

TEST(Exercise, APeriodLocaleShowsPeriodsNeverAFalseTenth)
{
    // The locale decides the decimal separator of both labels; the tests with the default locale
    // expect a comma.
    TestProgram t(1, QLocale(QLocale::English, QLocale::UnitedStates));
    t.create();
    t.start(LatinButton);
    EXPECT_EQ(t.text(AverageLabel), QStringLiteral("0.0"));
    t.tick(15);
    EXPECT_EQ(t.text(ClockLabel), QStringLiteral("1.5"));
    t.typeShown();
    EXPECT_EQ(t.text(AverageLabel), QStringLiteral("1.5"));
}

}  // namespace
