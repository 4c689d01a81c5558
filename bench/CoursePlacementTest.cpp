// SPDX-License-Identifier: GPL-3.0-or-later
// Where the course places learners whose key logs the simulated learner wrote in plain Russian
// exercises, judged under the shipped help.txt.
#include "CourseOrder.h"
#include "HelpFile.h"
#include "LearningRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int PlainExercises = 40;
const LearnerModel Beginner;
const LearnerModel Experienced{.firstSeconds = 0.5, .firstWrongChance = 0.02};

KeyHalf Rus(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Russian);
}

// The course's level at its first START after the learner's plain exercises.
int PlacedLevel(const LearnerModel& model, quint64 seed)
{
    static const GradeLimits gradeLimits = [] {
        GradeLimits limits{};
        HelpFile(QStringLiteral(PALTSEBEG_ASSETS "/help.txt")).LoadGradeLimits(limits);
        return limits;
    }();
    const QTemporaryDir folder;
    return *LearningRun{model, seed, PlainExercises, Way::Course, 1}.run(folder.path(), gradeLimits).firstLevel;
}

// The key's place in the course's order: the level once it is open.
int LevelOpening(char16_t key)
{
    const std::span<const KeyHalf> order = CourseOrder::Keys(Layout::Russian);
    return int(std::ranges::find(order, Rus(key)) - order.begin()) + 1;
}

LearnerModel ExperiencedSlowOn(char16_t key)
{
    LearnerModel model = Experienced;
    model.firstSecondsOf[Rus(key)] = 6;
    return model;
}

LearnerModel ExperiencedMissing(char16_t key)
{
    LearnerModel model = Experienced;
    model.steadyWrongChanceOf[Rus(key)] = 0.3;
    return model;
}

struct PlacementCase {
    const char* name;
    LearnerModel model;
    // The key that stops the placement, not open at the first START; the experienced typist's
    // log of the same seed opens it.
    char16_t stoppedBy;
};

void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlacementAfterPlainExercises : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementAfterPlainExercises, StopsAtAKeyShownWeak)
{
    const PlacementCase& c = GetParam();
    for (const quint64 seed : {FirstSeed, FirstSeed + 1, FirstSeed + 2}) {
        SCOPED_TRACE(seed);
        EXPECT_LT(PlacedLevel(c.model, seed), LevelOpening(c.stoppedBy));
        EXPECT_GE(PlacedLevel(Experienced, seed), LevelOpening(c.stoppedBy));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlacementAfterPlainExercises,
    testing::Values(PlacementCase{"a beginner starts at the first level", Beginner, u'ы'},
                    PlacementCase{"an experienced typist slow on «д»", ExperiencedSlowOn(u'д'), u'д'},
                    PlacementCase{"an experienced typist missing «д»", ExperiencedMissing(u'д'), u'д'}));

// The plain set has no capital Ы, Ь or Ъ, so those keys often have too few presses to judge.
TEST(PlacementAfterPlainExercises, PlacesAnExperiencedTypistFarAheadInNineSeedsOfTen)
{
    constexpr int Seeds = 50;
    int ahead = 0;
    for (quint64 seed = FirstSeed; seed < FirstSeed + Seeds; ++seed)
        ahead += PlacedLevel(Experienced, seed) >= 20;
    EXPECT_GE(ahead, 45) << ahead << " of " << Seeds;
}

}  // namespace
