// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharSets.h"
#include "KeyMap.h"
#include "SimulatedLearner.h"
#include "WrongPress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

// Checks the simulated learner from two sides: which keys its slips land on, and how its times
// follow the model. The slip tests gather NeighbourTyped's results over many draws, comparing them
// with the expected neighbours or passing them to the key log's own classifier. The last test runs
// a whole exercise and recomputes each press from the same model.
KeyHalf Rus(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Russian);
}

std::set<char16_t> NeighboursTyped(QChar shown)
{
    std::mt19937_64 random(1);
    std::set<char16_t> typed;
    // Enough draws to meet every neighbour: with six equally likely, a given one stays out with
    // chance (5/6)^200, about 10^-16, and the fixed seed repeats the same draws each run.
    for (int i = 0; i < 200; ++i) {
        const std::optional<QChar> character = NeighbourTyped(shown, random);
        EXPECT_TRUE(character) << QString(shown).toStdString();
        // When nothing was typed the shown character goes in, so the set comparison fails too.
        typed.insert(character.value_or(shown).unicode());
    }
    return typed;
}

TEST(SimulatedLearner, SlipsOntoEveryKeyAroundWithTheSameShift)
{
    EXPECT_EQ(NeighboursTyped(u'п'), (std::set<char16_t>{u'е', u'н', u'а', u'р', u'м', u'и'}));
    EXPECT_EQ(NeighboursTyped(u'П'), (std::set<char16_t>{u'Е', u'Н', u'А', u'Р', u'М', u'И'}));
    // The digit row types its digits in either layout.
    EXPECT_EQ(NeighboursTyped(u'ё'), (std::set<char16_t>{u'1'}));
}

TEST(SimulatedLearner, SlipsOfEveryRussianCharacterAreReadAsNeighboursWithTheSameShift)
{
    for (const char16_t shown : CharSets::Rus) {
        for (const char16_t typed : NeighboursTyped(shown)) {
            SCOPED_TRACE(QString(QChar(shown)).toStdString() + " → " + QString(QChar(typed)).toStdString());
            EXPECT_EQ(ClassifyWrongPress(*KeyHalf::Of(QChar(shown)), QChar(typed)), WrongPress::Neighbour);
            EXPECT_EQ(KeyMap::find(QChar(typed))->shift, KeyMap::find(QChar(shown))->shift);
        }
    }
}

// Without noise each press takes the model's time for its key's presses so far, a capital's
// counted with its letter's, and a key always missed is missed onto a neighbour.
TEST(SimulatedLearner, LearnsEachKeyByItsOwnPresses)
{
    LearnerModel model{.firstWrongChance = 0, .noise = 0};
    model.steadyWrongChanceOf[Rus(u'о')] = 1;
    Exercise exercise(ExerciseLength);
    exercise.restart();
    exercise.setCharacters(QStringLiteral("оаАоаоАааоАаоаА"), ExerciseMode::Russian);
    // A new learner has no earlier presses, so the counts below also start empty.
    const qint64 end = SimulatedLearner(model, 1).type(exercise, 1000);

    std::map<KeyHalf, int> earlier;
    qint64 sum = 0;
    for (const KeyPress& press : exercise.presses()) {
        const KeyHalf half = *KeyHalf::Of(QChar(press.shown));
        // The count is passed before it is raised, as the learner does: a key's first press is
        // timed with 0.
        EXPECT_EQ(press.milliseconds, std::llround(1000 * model.seconds(half, earlier[half]++)));
        EXPECT_EQ(press.typed != press.shown, half == Rus(u'о'));
        sum += press.milliseconds;
    }
    // Six small and four capital letters share one count.
    EXPECT_EQ(earlier[Rus(u'а')], 10);
    EXPECT_EQ(end, 1000 + sum);
}

}  // namespace
