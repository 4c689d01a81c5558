// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharSets.h"
#include "Rules.h"
#include "WeakKeyDrawing.h"

#include <gtest/gtest.h>

#include <map>
#include <ranges>
#include <set>

namespace {

using namespace WeakKeyDrawing;

// Checks how the focus keys are picked from typing figures, how chosen keys are narrowed to a
// mode's sets, and how an exercise is drawn around the focus. For the pick, a table row gives
// figures for a few keys, FiguresFor completes them, and PickFocusKeys is run with many seeds,
// because the random source settles what the figures leave open. The drawing tests pass their
// focus keys straight to DrawAround and count the characters that come out, per exercise for the
// limits and over all exercises for the average.
KeyHalf Rus(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Russian);
}

// The result is dereferenced unchecked, here as in Rus, so the name must be one that
// KeyHalf::Named knows in that layout.
KeyHalf Lat(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Latin);
}

std::string Names(std::span<const KeyHalf> halves)
{
    QString names;
    for (const KeyHalf half : halves)
        names += half.label() + u' ';
    return names.toStdString();
}

// --- which keys are the focus

// A key's figures: presses that count, wrong ones among them, the median in milliseconds.
struct Figure {
    KeyHalf half;
    int presses;
    int wrong;
    // Given in plain milliseconds; FiguresFor doubles it when it fills a KeyFigure, so 1900 here
    // is stored as 3800.
    qint64 median;
};

struct FocusCase {
    const char* name;
    ExerciseMode mode;
    std::vector<Figure> figures;
    // Whether every other key of the mode's sets has 20 presses, none wrong, a median of 300 ms,
    // or none at all.
    bool othersPressed;
    // The graded keys that come first, in this order.
    std::vector<KeyHalf> weakest;
};

void PrintTo(const FocusCase& c, std::ostream* out)
{
    *out << c.name;
}

// Goes through the mode's keys first, giving each its own figures or the common ones, then adds
// the listed keys that are still absent.
KeyFigures FiguresFor(const FocusCase& c)
{
    KeyFigures figures;
    for (const KeyHalf half : HalvesOf(ModeSets(c.mode))) {
        // Being listed is what keeps a key from the common 20 presses. One listed with zero
        // presses matches neither branch below and is left to the second loop.
        const auto given = std::ranges::find(c.figures, half, &Figure::half);
        // The 600 is the common median of 300 ms, doubled like the others.
        if (given == c.figures.end() && c.othersPressed)
            figures.keys.push_back({half, 20, 0, 600});
        else if (given != c.figures.end() && given->presses > 0)
            figures.keys.push_back({half, given->presses, given->wrong, 2 * given->median});
    }
    // Keys of other sets than the mode's count for nothing.
    for (const Figure& f : c.figures) {
        // Besides keys of other sets, this adds a key of the mode listed with zero presses, which
        // so gets an entry of 0 presses.
        if (!figures.find(f.half))
            figures.keys.push_back({f.half, f.presses, f.wrong, 2 * f.median});
    }
    return figures;
}

// A key without any figure counts as not graded, the same as one with too few presses.
bool Graded(const KeyFigures& figures, KeyHalf half)
{
    const KeyFigure* figure = figures.find(half);
    return figure && figure->graded();
}

class FocusPick : public testing::TestWithParam<FocusCase> {};

// The graded keys the case names come first, in its order, then any other graded keys (alike);
// only where fewer than five are graded do keys pressed fewer than five times fill the rest.
TEST_P(FocusPick, TheWeakestGradedFirstThenKeysWithFewerPresses)
{
    const FocusCase& c = GetParam();
    const KeyFigures figures = FiguresFor(c);
    const std::vector<KeyHalf> halves = HalvesOf(ModeSets(c.mode));
    // Only keys of the mode are counted. A graded key of another set must not raise the number of
    // graded keys expected in the focus.
    const auto graded = std::size_t(std::ranges::count_if(halves, [&](KeyHalf half) { return Graded(figures, half); }));
    // What the row fixes must hold whatever the seed; the order of the remaining keys may differ
    // from one seed to the next.
    for (quint64 seed = 1; seed <= 20; ++seed) {
        ExerciseRandom random(seed);
        const std::vector<KeyHalf> focus = PickFocusKeys(ModeSets(c.mode), figures, random);
        ASSERT_EQ(focus.size(), PracticeRules::FocusKeys) << Names(focus);
        EXPECT_EQ(std::set<KeyHalf>(focus.begin(), focus.end()).size(), focus.size()) << Names(focus);
        EXPECT_TRUE(std::ranges::all_of(focus, [&](KeyHalf half) { return std::ranges::count(halves, half) > 0; }))
            << Names(focus);
        // With two keys graded, places 0 and 1 must hold graded keys and places 2 to 4 ungraded
        // ones. With five or more graded, all five places must.
        const std::size_t gradedFirst = std::min(graded, PracticeRules::FocusKeys);
        for (std::size_t i = 0; i < focus.size(); ++i)
            EXPECT_EQ(Graded(figures, focus[i]), i < gradedFirst) << i << ": " << Names(focus);
        // A row names only the keys whose order its figures settle. The comparison stops there,
        // since the other graded keys share the same figures and may come in any order.
        const std::size_t named = std::min(c.weakest.size(), focus.size());
        EXPECT_EQ(std::vector<KeyHalf>(focus.begin(), focus.begin() + named),
                  std::vector<KeyHalf>(c.weakest.begin(), c.weakest.begin() + named))
            << Names(focus);
    }
}

// The figures sit close to the limits. Six keys are slow in the first row, so ф with 800 ms just
// misses the five. Errors lift д from 700 ms to 700 × (10 + 2 × 1) / 10 = 840 ms, still third.
// Five presses grade ж while four leave й ungraded. In the Latin row «;» is far slower than l but
// belongs to another set, so it must not appear.
INSTANTIATE_TEST_SUITE_P(
    Table, FocusPick,
    testing::Values(
        FocusCase{"the five slowest, slowest first",
                  ExerciseMode::Russian,
                  {{Rus(u'ю'), 200, 0, 900}, {Rus(u'ж'), 200, 0, 1900}, {Rus(u'ъ'), 200, 0, 1500},
                   {Rus(u'э'), 200, 0, 1800}, {Rus(u'х'), 200, 0, 1100}, {Rus(u'ф'), 200, 0, 800}},
                  true,
                  {Rus(u'ж'), Rus(u'э'), Rus(u'ъ'), Rus(u'х'), Rus(u'ю')}},
        // ж: 500 ms × (10 + 2 × 5) / 10 = 1000 ms, as slow as э's 1000 ms without errors.
        FocusCase{"errors slow a key down; a tie goes to the larger error share",
                  ExerciseMode::Russian,
                  {{Rus(u'э'), 10, 0, 1000}, {Rus(u'ж'), 10, 5, 500}, {Rus(u'д'), 10, 1, 700}},
                  true,
                  {Rus(u'ж'), Rus(u'э'), Rus(u'д')}},
        FocusCase{"graded keys come before keys pressed fewer than five times",
                  ExerciseMode::Russian,
                  {{Rus(u'й'), 4, 0, 200}, {Rus(u'ё'), 0, 0, 0}, {Rus(u'ж'), 5, 0, 1900}, {Rus(u'э'), 50, 0, 700}},
                  true,
                  {Rus(u'ж'), Rus(u'э')}},
        FocusCase{"two graded keys: then three of those with fewer presses",
                  ExerciseMode::Russian,
                  {{Rus(u'й'), 4, 0, 200}, {Rus(u'ж'), 5, 0, 1900}, {Rus(u'э'), 50, 0, 700}},
                  false,
                  {Rus(u'ж'), Rus(u'э')}},
        FocusCase{"no key graded: five of those with fewer presses",
                  ExerciseMode::Latin,
                  {{Lat(u'q'), 1, 0, 100}, {Lat(u'w'), 2, 0, 100}, {Lat(u'e'), 3, 0, 100}, {Lat(u'r'), 4, 0, 100}},
                  false,
                  {}},
        FocusCase{"keys outside the mode's set never come",
                  ExerciseMode::Latin,
                  {{Rus(u'ж'), 200, 0, 4000}, {Lat(u';'), 200, 0, 4000}, {Lat(u'l'), 200, 0, 1000}},
                  true,
                  {Lat(u'l')}},
        FocusCase{"the mixed mode draws on all three sets",
                  ExerciseMode::Mixed,
                  {{Rus(u'ж'), 200, 0, 1000}, {Lat(u';'), 200, 0, 1200}, {Lat(u'5'), 200, 0, 1100}},
                  true,
                  {Lat(u';'), Lat(u'5'), Rus(u'ж')}},
        FocusCase{"the special set: a sign is its key's, whatever the Shift",
                  ExerciseMode::Special,
                  {{Lat(u'5'), 200, 0, 1100}, {Lat(u'\''), 200, 0, 1300}},
                  true,
                  {Lat(u'\''), Lat(u'5')}}));

// Without figures no key is graded, so the whole pick rests on the random source.
TEST(FocusPick, TheOrderOfKeysWithFewerPressesFollowsTheRandomSource)
{
    const KeyFigures none;
    std::set<std::vector<KeyHalf>> orders;
    for (quint64 seed = 1; seed <= 10; ++seed) {
        ExerciseRandom random(seed);
        orders.insert(PickFocusKeys(ModeSets(ExerciseMode::Russian), none, random));
    }
    // The vectors compare by order too, so the same five keys in another order count as a new
    // pick. Asking for more than 5 of 10 leaves room for seeds that happen to agree.
    EXPECT_GT(orders.size(), 5u);
}

TEST(FocusPick, ASetOfFewerKeysThanFiveGivesThemAll)
{
    // Four characters but two keys, as a letter and its capital share one. The focus is then
    // shorter than FocusKeys, and code that uses it can't count on five.
    constexpr std::array<std::u16string_view, 1> twoKeys{u"aAsS"};
    ExerciseRandom random(1);
    const std::vector<KeyHalf> focus = PickFocusKeys(twoKeys, KeyFigures{}, random);
    EXPECT_EQ(std::set<KeyHalf>(focus.begin(), focus.end()), (std::set<KeyHalf>{Lat(u'a'), Lat(u's')}));
}

// --- chosen keys

struct ChosenCase {
    ExerciseMode mode;
    std::vector<KeyHalf> kept;
};

class ChosenKeys : public testing::TestWithParam<ChosenCase> {};

TEST_P(ChosenKeys, AreKeptInOrderWhereTheModesSetsHaveThem)
{
    // The order is mixed on purpose: a digit, a Russian letter, a sign, a Latin letter. The mixed
    // mode has to return it unchanged, which grouping the keys by set would not do. The digit and
    // the sign are named in the Latin layout yet belong to the special set, so the Latin mode
    // keeps q alone.
    const std::vector<KeyHalf> chosen{Lat(u'5'), Rus(u'ж'), Lat(u';'), Lat(u'q')};
    EXPECT_EQ(KeysInSets(chosen, ModeSets(GetParam().mode)), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Table, ChosenKeys,
                         testing::Values(ChosenCase{ExerciseMode::Latin, {Lat(u'q')}},
                                         ChosenCase{ExerciseMode::Russian, {Rus(u'ж')}},
                                         ChosenCase{ExerciseMode::Special, {Lat(u'5'), Lat(u';')}},
                                         ChosenCase{ExerciseMode::Mixed,
                                                    {Lat(u'5'), Rus(u'ж'), Lat(u';'), Lat(u'q')}}));

// --- the fifteen characters

std::map<QChar, int> Counts(std::span<const QChar> exercise)
{
    // Holds only characters that were drawn, so at() throws for one that is absent.
    std::map<QChar, int> counts;
    for (const QChar c : exercise)
        ++counts[c];
    return counts;
}

// Compares by key, so «Ж» counts as a hit for ж. The character must belong to some key, as the
// result of Of is dereferenced.
bool OfKeys(QChar c, std::span<const KeyHalf> keys)
{
    return std::ranges::count(keys, *KeyHalf::Of(c)) > 0;
}

TEST(Drawing, FivePositionsDrawFromTheFocusKeysTheOthersFromTheWholeSet)
{
    const std::vector<KeyHalf> focus{Rus(u'ж'), Rus(u'э'), Rus(u'ъ'), Rus(u'х'), Rus(u'ю')};
    std::set<QChar> seen;
    // Summed over all exercises for the average below: 5 + 10 × 9 / 63 is about 6.43 focus
    // characters per exercise, or some 12 860 in 2 000.
    int focusCharacters = 0;
    constexpr int exercises = 2000;
    for (quint64 seed = 1; seed <= exercises; ++seed) {
        ExerciseRandom random(seed);
        const auto exercise = DrawAround(focus, ModeSets(ExerciseMode::Russian), random);
        const auto counts = Counts(exercise);
        const int ofFocus = int(std::ranges::count_if(exercise, [&](QChar c) { return OfKeys(c, focus); }));
        // At least, not exactly: the other positions draw from the whole set and may hit a focus
        // key as well.
        ASSERT_GE(ofFocus, PracticeRules::FocusPositions);
        focusCharacters += ofFocus;
        for (const auto& [c, count] : counts) {
            ASSERT_LE(count, PracticeRules::MostRepeats) << QString(c).toStdString();
            ASSERT_NE(CharSets::Rus.find(c.unicode()), std::u16string_view::npos);
        }
        seen.insert(exercise.begin(), exercise.end());
    }
    // Would fail if the other positions drew from a part of the set only, which no limit on a
    // single exercise shows.
    EXPECT_EQ(seen.size(), CharSets::Rus.size()) << "the other positions reach every character";
    // 5 focus positions, and 10 others that hit the 9 characters of the focus keys 9 times in 63.
    EXPECT_NEAR(focusCharacters / double(exercises), 5 + 10 * 9 / 63.0, 0.1);
}

// A single chosen «ъ» has one character in the Russian set: it can fill three positions only.
TEST(Drawing, AKeyOfOneCharacterFillsThreePositionsAndNoMore)
{
    const std::vector<KeyHalf> focus{Rus(u'ъ')};
    for (quint64 seed = 1; seed <= 500; ++seed) {
        ExerciseRandom random(seed);
        const auto exercise = DrawAround(focus, ModeSets(ExerciseMode::Russian), random);
        const auto counts = Counts(exercise);
        // Exactly the limit: the focus positions want more of «ъ» than the repeats allow, so it
        // reaches three each time, and the places left over go to other characters.
        EXPECT_EQ(counts.at(QChar(u'ъ')), PracticeRules::MostRepeats) << "seed " << seed;
        EXPECT_LE(std::ranges::max(counts | std::views::values), PracticeRules::MostRepeats) << "seed " << seed;
    }
}

}  // namespace
