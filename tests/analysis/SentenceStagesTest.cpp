// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentenceStages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using SentenceStages::TypedLine;

// Table-driven checks of two rules: when the lines typed so far open the next stage, and which
// sentences fit a stage and layout. A table row is the parameter of one test, whose body makes a
// single call and compares the result with the flag in the row. Lines and operator+ build the
// typed history oldest first, so a row can put good or bad lines ahead of the twenty that count.
// The PrintTo overloads name the row in a failure message.
struct OpeningCase {
    const char* name;
    std::vector<TypedLine> lines;
    bool opens;
};

void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << c.name;
}

// `count` lines of 50 presses, the errors spread over them as evenly as can be.
std::vector<TypedLine> Lines(int count, int errors)
{
    std::vector<TypedLine> lines(count, TypedLine{50, 0});
    // Errors are dealt out in turn: Lines(20, 21) puts two on the first line and one on each
    // other, Lines(5, 200) puts 40 on each. With errors to deal, count must be above zero because
    // of the modulo.
    for (int i = 0; i < errors; ++i)
        ++lines[i % count].errors;
    return lines;
}

std::vector<TypedLine> operator+(std::vector<TypedLine> earlier, const std::vector<TypedLine>& later)
{
    earlier.insert(earlier.end(), later.begin(), later.end());
    return earlier;
}

class StageOpening : public testing::TestWithParam<OpeningCase> {};

// The share is taken over the twenty lines together, so one line with 20 wrong of 50 still passes
// among nineteen clean ones. The longer histories would give the opposite answer if counted whole:
// 220 errors in 1 250 presses, and 21 in 3 000, which is 0.7 %.
TEST_P(StageOpening, TakesTheLastTwentyLinesAtMostTwoPercentWrong)
{
    EXPECT_EQ(SentenceStages::NextStageOpens(GetParam().lines), GetParam().opens);
}

// 20 lines of 50 presses: 1 000 presses, so 20 errors are 2 % and 21 are 2.1 %.
INSTANTIATE_TEST_SUITE_P(
    Table, StageOpening,
    testing::Values(OpeningCase{"no lines", {}, false},
                    OpeningCase{"nineteen lines without an error are too few", Lines(19, 0), false},
                    OpeningCase{"twenty lines at 2 %", Lines(20, 20), true},
                    OpeningCase{"twenty lines at 2.1 %", Lines(20, 21), false},
                    OpeningCase{"one line full of errors among twenty at 2 %", Lines(19, 0) + std::vector{TypedLine{50, 20}}, true},
                    OpeningCase{"bad lines before the last twenty do not count", Lines(5, 200) + Lines(20, 20), true},
                    OpeningCase{"good lines before the last twenty do not count", Lines(40, 0) + Lines(20, 21), false}));

struct FitCase {
    const char* sentence;
    int stage;
    Layout layout;
    bool fits;
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.sentence << " at stage " << c.stage;
}

class StageFit : public testing::TestWithParam<FitCase> {};

TEST_P(StageFit, TakesTheSignsOfTheStageAndThoseBefore)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(SentenceStages::Fits(QString::fromUtf8(c.sentence), c.stage, c.layout), c.fits);
}

// Neighbouring rows change one thing at a time: the comma needs stage 2, № stage 4, and guillemets
// fail at stage 3 where straight quotes pass. Stages 0 and 5 refuse even a plain sentence.
INSTANTIATE_TEST_SUITE_P(
    Table, StageFit,
    testing::Values(FitCase{"Мама мыла раму.", 1, Layout::Russian, true},
                    FitCase{"Ёжик съел гриб. Ъ и Ы тоже буквы.", 1, Layout::Russian, true},
                    FitCase{"Мама мыла раму.", 4, Layout::Russian, true},
                    FitCase{"Мама, мыла раму.", 1, Layout::Russian, false},
                    FitCase{"Мама, мыла раму.", 2, Layout::Russian, true},
                    FitCase{"Кто там?", 2, Layout::Russian, false},
                    FitCase{"Кто там? «Я»: не знаю; нет-нет! \"Да\".", 3, Layout::Russian, false},
                    FitCase{"Кто там? Я: не знаю; нет-нет! \"Да\".", 3, Layout::Russian, true},
                    FitCase{"Дом № 15.", 3, Layout::Russian, false},
                    FitCase{"Дом № 15.", 4, Layout::Russian, true},
                    FitCase{"Mother washed the frame.", 1, Layout::Russian, false},
                    FitCase{"Mother washed the frame.", 1, Layout::Latin, true},
                    FitCase{"Мама мыла раму.", 1, Layout::Latin, false},
                    FitCase{"Табуляция\tне знак.", 4, Layout::Russian, false},
                    FitCase{"Мама.", 0, Layout::Russian, false},
                    FitCase{"Мама.", 5, Layout::Russian, false}));

}  // namespace
