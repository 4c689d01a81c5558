// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterPairs.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// "ст 5 400": a pair told, its presses and median.
QStringList Told(const std::vector<LetterPairFigure>& pairs)
{
    // Keeps the order of `pairs`, so comparing with an expected list checks the sorting as well.
    QStringList told;
    for (const LetterPairFigure& pair : pairs)
        told.append(QStringLiteral("%1 %2 %3").arg(pair.letters).arg(pair.presses).arg(pair.medianMilliseconds()));
    return told;
}

// An exercise showing `shown`, filled up with "-" (no letter), typed as `typed` where it is given
// and right beyond it, each press in 400 ms but those of `slow`.
KeyLogRecord Exercise(std::u16string_view shown, std::u16string_view typed = {},
                      std::initializer_list<std::pair<std::size_t, quint32>> slow = {})
{
    KeyLogRecord record;
    for (std::size_t i = 0; i < std::size_t(ExerciseLength); ++i) {
        // Characters beyond ExerciseLength would be dropped without notice, so `shown` has to fit.
        const char16_t c = i < shown.size() ? shown[i] : u'-';
        record.keys.append({c, i < typed.size() ? typed[i] : c, 400});
    }
    // The index is the press's place in the exercise, counted from 0, and must be below
    // ExerciseLength.
    for (const auto& [index, milliseconds] : slow)
        record.keys[index].milliseconds = milliseconds;
    return record;
}

struct PairCase {
    const char* name;
    // Built while the table is set up, then added several times by the same test.
    KeyLogRecord exercise;
    // What five such exercises tell.
    QStringList told;
};

void PrintTo(const PairCase& c, std::ostream* out)
{
    *out << c.name;
}

class Pairs : public testing::TestWithParam<PairCase> {};

TEST_P(Pairs, AreTwoRightLettersOfOneLayoutTheSecondTimed)
{
    LetterPairsBuilder builder;
    // A pair needs five presses to be told, so a pair found once in the exercise just reaches the
    // count. Where it occurs three times, as in CaseAside, 15 presses are expected.
    for (int i = 0; i < 5; ++i)
        builder.add(GetParam().exercise);
    EXPECT_EQ(Told(builder.finish()), GetParam().told);
}

// In "-ст" the «с» is at index 1 and the «т» at index 2. Only the time of the second press belongs
// to the pair: 5001 ms at index 2 drops it, 5000 ms there becomes the median, and 9000 ms at index
// 1 or at the exercise's start changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Pairs,
    testing::Values(PairCase{"Russian", Exercise(u"-ст"), {u"ст 5 400"_s}},
                    PairCase{"Latin", Exercise(u"-th"), {u"th 5 400"_s}},
                    PairCase{"LettersOfTwoLayouts", Exercise(u"-sт-тs"), {}},
                    PairCase{"NotLetters", Exercise(u"-с1т-с т"), {}},
                    // «Ст», «сТ» and «СТ» are «ст».
                    PairCase{"CaseAside", Exercise(u"-Ст-сТ-СТ"), {u"ст 15 400"_s}},
                    PairCase{"AWrongFirstBreaksIt", Exercise(u"-ст", u"-ыт"), {}},
                    PairCase{"AWrongSecondBreaksIt", Exercise(u"-ст", u"-сы"), {}},
                    PairCase{"AnUpperCaseSlipIsWrong", Exercise(u"-ст", u"-сТ"), {}},
                    PairCase{"ASecondOverFiveSecondsIsAPause", Exercise(u"-ст", {}, {{2, 5001}}), {}},
                    PairCase{"FiveSecondsIsNoPause", Exercise(u"-ст", {}, {{2, 5000}}), {u"ст 5 5000"_s}},
                    PairCase{"APauseMayBeFirst", Exercise(u"-ст", {}, {{1, 9000}}), {u"ст 5 400"_s}},
                    PairCase{"TheExercisesFirstPressMayBeFirst", Exercise(u"ст", {}, {{0, 9000}}), {u"ст 5 400"_s}},
                    // Each exercise ends on «с» and begins with «т».
                    PairCase{"NeverAcrossExercises", Exercise(u"т-------------с"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pairs, AreToldFromFivePresses)
{
    LetterPairsBuilder builder;
    // Two exercises with the pair twice make four presses, one short of being told.
    for (int i = 0; i < 2; ++i)
        builder.add(Exercise(u"-ст-ст"));
    EXPECT_EQ(Told(builder.finish()), QStringList{});
    // Repeats the same four presses in a new builder, so the fifth is the only difference between
    // the two results.
    LetterPairsBuilder five;
    for (int i = 0; i < 2; ++i)
        five.add(Exercise(u"-ст-ст"));
    five.add(Exercise(u"-ст"));
    EXPECT_EQ(Told(five.finish()), QStringList{u"ст 5 400"_s});
}

// Five pairs of five presses each, at the times given.
KeyLogRecord Timed(std::u16string_view pair, std::array<quint32, 5> times)
{
    // Five times a dash and two letters is 15 characters, a whole exercise without filler. The
    // dashes also keep the end of one pair from forming a pair with the start of the next.
    KeyLogRecord record = Exercise(u"-" + std::u16string(pair) + u"-" + std::u16string(pair) + u"-" + std::u16string(pair) +
                                   u"-" + std::u16string(pair) + u"-" + std::u16string(pair));
    for (std::size_t i = 0; i < times.size(); ++i)
        record.keys[3 * i + 2].milliseconds = times[i];
    return record;
}

TEST(Pairs, TheFiveSlowestByMedianFirstTiesByName)
{
    LetterPairsBuilder builder;
    // Medians: «ре» 390, «ст» 420, «no» 300 over six presses (250 and 350 in the middle), «ыв» and
    // «on» and «ав» 300, «ка» 200.
    builder.add(Timed(u"ре", {390, 100, 2000, 390, 390}));
    builder.add(Timed(u"ст", {420, 420, 420, 100, 5000}));
    builder.add(Timed(u"no", {250, 250, 100, 350, 350}));
    // Adds a sixth press to «no». Sorted, they are 100, 250, 250, 350, 350 and 4000, so the middle
    // two give (250 + 350) ÷ 2 = 300, a tie with three other pairs.
    builder.add(Exercise(u"-no", {}, {{2, 4000}}));
    builder.add(Timed(u"ыв", {300, 300, 300, 300, 300}));
    builder.add(Timed(u"on", {300, 300, 300, 300, 300}));
    builder.add(Timed(u"ав", {300, 300, 300, 300, 300}));
    builder.add(Timed(u"ка", {200, 200, 200, 200, 200}));
    // Seven pairs are ready but five are told. The ties at 300 go by name, Latin before Cyrillic,
    // which leaves out «ыв»; «ка» is faster than the rest and is left out too.
    EXPECT_EQ(Told(builder.finish()),
              (QStringList{u"ст 5 420"_s, u"ре 5 390"_s, u"no 6 300"_s, u"on 5 300"_s, u"ав 5 300"_s}));
}

TEST(Pairs, AnEvenCountsMedianIsRoundedHalfUp)
{
    LetterPairsBuilder builder;
    builder.add(Timed(u"ст", {400, 400, 401, 401, 401}));
    // The sixth press makes the count even: 100, 400, 400, 401, 401, 401. The middle two sum to
    // 801, half of which is 400.5, shown as 401.
    builder.add(Exercise(u"-ст", {}, {{2, 100}}));
    const std::vector<LetterPairFigure> pairs = builder.finish();
    // Stops the test before pairs[0] is read from an empty list.
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].twiceMedian, 801);
    EXPECT_EQ(pairs[0].medianMilliseconds(), 401);
}

}  // namespace
