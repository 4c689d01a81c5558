// SPDX-License-Identifier: GPL-3.0-or-later
#include "PseudoWords.h"
#include "WordSamples.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace WordSamples;

// Checks the words made up from the letter sequences of a word list. A PseudoWords holds the list
// and the offensive words to avoid; generate takes the allowed letters and a random source, and
// gives a word or nothing. Fixed seeds make the draws repeatable, so a failure comes back on the
// next run. The constant is the number of words drawn in a loop, all from one source with a single
// seed.
constexpr int Seeds = 500;

struct LettersCase {
    const char* name;
    QString letters;
};

// Prints the row's name instead of its raw bytes when a test fails.
void PrintTo(const LettersCase& c, std::ostream* out)
{
    *out << c.name;
}

class PseudoWordLetters : public testing::TestWithParam<LettersCase> {};

TEST_P(PseudoWordLetters, AreOfTheAllowedLettersTwoToEightLongAndNeverOffensive)
{
    const LetterSet allowed(GetParam().letters);
    // Made once outside the loop: each draw moves it on, while a new one per draw would start from
    // the same state and repeat the same word.
    ExerciseRandom random(7);
    std::set<QString> distinct;
    for (int i = 0; i < Seeds; ++i) {
        const std::optional<QString> word = RussianPseudoWords().generate(allowed, random);
        // Even the narrowest row must yield a word on each draw, and the checks below dereference
        // it.
        ASSERT_TRUE(word);
        EXPECT_GE(word->size(), PseudoWords::ShortestLength) << word->toStdString();
        EXPECT_LE(word->size(), PseudoWords::LongestLength) << word->toStdString();
        EXPECT_TRUE(allowed.containsAll(*word)) << word->toStdString();
        EXPECT_FALSE(Offensive().IsOffensive(*word)) << word->toStdString();
        distinct.insert(*word);
    }
    // The checks in the loop would also pass for a generator that repeats one good word, so
    // variety is asked for separately.
    EXPECT_GT(distinct.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Table, PseudoWordLetters,
                         testing::Values(LettersCase{"first course level", RussianCourseLetters(CourseOrder::FirstOpen)},
                                         LettersCase{"eight letters", RussianCourseLetters(8)},
                                         LettersCase{"rare letters only", QStringLiteral("щъёюэ")},
                                         LettersCase{"all letters", RussianCourseLetters(33)}));

// The chain follows the list: from «мама» alone, «м» starts a word, «а» follows it, and after
// «ма» comes «м» or the end.
TEST(PseudoWords, FollowTheLettersOfTheList)
{
    const PseudoWords pseudoWords(ListOf({QStringLiteral("мама")}), OffensiveWords());
    // «п» is allowed but does not occur in the list, so it must not turn up in a word.
    const LetterSet allowed(u"мап");
    std::set<QString> made;
    // A new seed for each word gives a hundred independent starts.
    for (quint64 seed = 1; seed <= 100; ++seed) {
        ExerciseRandom random(seed);
        made.insert(*pseudoWords.generate(allowed, random));
    }
    // A word can end only after «ма», so the lengths are even, from 2 up to the longest of 8. The
    // sets must be equal: all four words have to turn up within the hundred draws, and no other.
    EXPECT_EQ(made, (std::set<QString>{QStringLiteral("ма"), QStringLiteral("мама"), QStringLiteral("мамама"),
                                       QStringLiteral("мамамама")}));
}

// Words the chain makes often are left out when a crafted list calls them offensive; where every
// word it could make is, it makes none.
TEST(PseudoWords, LeaveOutWhatACraftedListCallsOffensive)
{
    const LetterSet allowed(RussianCourseLetters(CourseOrder::FirstOpen));
    const OffensiveWords crafted = OffensiveWords::Parse("ал\n^во\nло$\n^ова$\n");
    // The same list both steers the generator and judges its words in the loop.
    const PseudoWords pseudoWords(Russian(), crafted);
    ExerciseRandom random(3);
    for (int i = 0; i < Seeds; ++i) {
        const std::optional<QString> word = pseudoWords.generate(allowed, random);
        ASSERT_TRUE(word);
        EXPECT_FALSE(crafted.IsOffensive(*word)) << word->toStdString();
    }
    const PseudoWords none(Russian(), OffensiveWords::Parse("а\nо\nв\nл\n"));
    // With no word left to give, generate must come back with an empty result and not go on
    // drawing for ever.
    EXPECT_FALSE(none.generate(allowed, random));
}

TEST(PseudoWords, NoneWhereNoAllowedLetterIsTheLists)
{
    ExerciseRandom random(1);
    // The list is Russian and the allowed letters are Latin, so there is no letter to start from.
    EXPECT_FALSE(RussianPseudoWords().generate(LetterSet(u"abc"), random));
}

TEST(PseudoWords, TheSameSeedMakesTheSameWords)
{
    const LetterSet allowed(RussianCourseLetters(10));
    const auto words = [&](quint64 seed) {
        // Made inside the lambda, so a second call with the same seed starts from the same state.
        ExerciseRandom random(seed);
        QStringList made;
        for (int i = 0; i < 20; ++i)
            made.append(*RussianPseudoWords().generate(allowed, random));
        return made;
    };
    EXPECT_EQ(words(11), words(11));
    // Compares twenty words at once, as single words from two seeds could well be equal by chance.
    EXPECT_NE(words(11), words(12));
}

}  // namespace
