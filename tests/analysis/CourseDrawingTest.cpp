// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseDrawing.h"
#include "CourseOrder.h"
#include "CourseSamples.h"
#include "WeakKeyDrawing.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

namespace {

using namespace CourseDrawing;

// Checks which keys the course puts in focus and the exercises it draws from them. One table hands
// judged keys to PickFocusKeys and compares the chosen keys, order included. Two more tables call
// Draw under thousands of seeds: the first looks at the share of the focus keys and the evenness
// of the rest, the second at the limits on repeats. A seed starts a generator of its own, so an
// exercise depends on its seed and its keys and not on those drawn before it.
std::string Names(std::span<const KeyHalf> halves)
{
    return QuotedNames(halves).toStdString();
}

// --- the focus keys

// An open key's presses judged, wrong ones among them and their median; mastered or not.
struct Open {
    char16_t name;
    int presses = 0;
    int wrong = 0;
    // Milliseconds for one press; the test doubles it when it fills in the key's figure.
    qint64 median = 0;
    bool mastered = false;
};

struct FocusCase {
    const char* name;
    // In the course's order, the newest last.
    std::vector<Open> open;
    // The newest key first, then the others in the order they are chosen; the test compares the
    // order too.
    std::vector<KeyHalf> focus;
};

// GoogleTest finds this overload through the argument's namespace and shows the name where it
// would otherwise dump the struct's bytes.
void PrintTo(const FocusCase& c, std::ostream* out)
{
    *out << c.name;
}

class CourseFocus : public testing::TestWithParam<FocusCase> {};

TEST_P(CourseFocus, TheNewestKeyThenTheLeastJudgedThenTheWeakest)
{
    std::vector<KeyMastery> open;
    for (const Open& key : GetParam().open) {
        // A median of 300 goes in as 600. A key not mastered is marked Slow even with 3 presses or
        // none, so the cases tell mastered from not mastered and leave the reasons aside.
        open.push_back({{Rus(key.name), key.presses, key.wrong, 2 * key.median},
                        key.mastered ? MasteryShortfall::None : MasteryShortfall::Slow});
    }
    const std::vector<KeyHalf> focus = PickFocusKeys(open);
    EXPECT_EQ(focus, GetParam().focus) << Names(focus);
}

// In the second case the newest key ы leads without a single press. Then о with 3 presses and в
// with 9 go before а, which is far slower at 2000 ms but has 20 presses, and the mastered л is
// left out. The lists stop at three keys: the newest and two others.
INSTANTIATE_TEST_SUITE_P(
    Table, CourseFocus,
    testing::Values(
        FocusCase{"the newest, mastered or not, and no mastered other",
                  {{u'а', 20, 0, 300, true}, {u'о', 20, 0, 300, true}, {u'в', 20, 0, 300, true}, {u'л', 20, 0, 300, true}},
                  {Rus(u'л')}},
        FocusCase{"the fewest presses first",
                  {{u'а', 20, 0, 2000}, {u'о', 3}, {u'в', 9, 0, 300}, {u'л', 20, 0, 300, true}, {u'ы'}},
                  {Rus(u'ы'), Rus(u'о'), Rus(u'в')}},
        // о: 500 ms × (20 + 2 × 2) / 20 = 600 ms, slower than в's 590 ms.
        FocusCase{"then the weakest, errors included",
                  {{u'а', 20, 0, 550}, {u'о', 20, 2, 500}, {u'в', 20, 0, 590}, {u'л', 20, 0, 300, true}, {u'ы', 5}},
                  {Rus(u'ы'), Rus(u'о'), Rus(u'в')}},
        FocusCase{"ties in the course's order",
                  {{u'а', 20, 0, 300, true}, {u'о', 20, 0, 800}, {u'в', 20, 0, 800}, {u'л', 20, 0, 800}, {u'ы'}},
                  {Rus(u'ы'), Rus(u'о'), Rus(u'в')}},
        FocusCase{"one other not mastered",
                  {{u'а', 20, 0, 300, true}, {u'о', 20, 0, 300, true}, {u'в', 20, 2, 300}, {u'л', 20, 0, 300, true}},
                  {Rus(u'л'), Rus(u'в')}}));

// --- the fifteen characters

std::set<QChar> LowerCase(std::span<const KeyHalf> keys)
{
    // Draw returns characters and not keys, so membership in this set is how the tests tell where
    // a drawn character belongs.
    std::set<QChar> characters;
    for (const KeyHalf half : keys)
        characters.insert(half.plain());
    return characters;
}

struct DrawCase {
    Layout layout;
    // The number of open keys, taken from the start of the layout's order. The focus keys must be
    // among them, or the drawn characters would not match the open ones.
    int level;
    std::vector<KeyHalf> focus;
};

class CourseDraw : public testing::TestWithParam<DrawCase> {};

// The limits on repeats take most from the focus keys' characters, so the others' share is not the
// plain draw's; the characters of the other keys still stand about as often as each other.
TEST_P(CourseDraw, FivePositionsFromTheFocusKeysTheOthersFromAllOpenKeys)
{
    const DrawCase& c = GetParam();
    const std::span<const KeyHalf> open = CourseOrder::Keys(c.layout).first(c.level);
    const std::set<QChar> openCharacters = LowerCase(open);
    const std::set<QChar> focusCharacters = LowerCase(c.focus);
    std::set<QChar> seen;
    std::map<QChar, int> others;
    bool moreFocus = false;
    constexpr int exercises = 2000;
    for (quint64 seed = 1; seed <= exercises; ++seed) {
        ExerciseRandom random(seed);
        const auto exercise = Draw(open, c.focus, random);
        // A focus character drawn at one of the other positions counts here as well, so the number
        // may exceed FocusPositions but must not fall below it.
        const int focused = int(std::ranges::count_if(exercise, [&](QChar ch) { return focusCharacters.contains(ch); }));
        ASSERT_GE(focused, PracticeRules::FocusPositions) << "seed " << seed;
        moreFocus = moreFocus || focused > PracticeRules::FocusPositions;
        seen.insert(exercise.begin(), exercise.end());
        for (const QChar ch : exercise) {
            if (!focusCharacters.contains(ch))
                ++others[ch];
        }
    }
    EXPECT_EQ(seen, openCharacters) << "only the open keys, each of them, lower case";
    EXPECT_TRUE(moreFocus) << "the other positions draw the focus keys too";
    // The mean over the characters that were drawn at all. One never drawn would be missing from
    // the map and from the mean; the comparison of `seen` with the open characters catches that.
    const double each = double(std::accumulate(others.begin(), others.end(), 0, [](int sum, const auto& other) {
                            return sum + other.second;
                        })) / double(others.size());
    // With a mean of 1000, a count from 850 to 1150 passes.
    for (const auto& [ch, count] : others)
        EXPECT_NEAR(count, each, 0.15 * each) << QString(ch).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, CourseDraw,
    testing::Values(DrawCase{Layout::Russian, 4, {Rus(u'л')}},
                    DrawCase{Layout::Russian, 4, {Rus(u'л'), Rus(u'а'), Rus(u'о')}},
                    DrawCase{Layout::Russian, 12, {Rus(u'е'), Rus(u'ж')}},
                    DrawCase{Layout::Latin, 26, {*KeyHalf::Named(u'z', Layout::Latin)}}));

// The course's own focus keys at each level: the newest alone, as when the others are mastered, or
// the newest with the first two open keys.
struct LimitsCase {
    Layout layout;
    int level;
    // Counts the newest key too, so it must be at least 1: the test subtracts 1 from this unsigned
    // number.
    std::size_t focusKeys;
};

void PrintTo(const LimitsCase& c, std::ostream* out)
{
    *out << (c.layout == Layout::Latin ? "Latin" : "Russian") << " level " << c.level << ", " << c.focusKeys
         << " focus keys";
}

class CourseDrawLimits : public testing::TestWithParam<LimitsCase> {};

TEST_P(CourseDrawLimits, NoCharacterThriceInARowNorOverSixTimes)
{
    const LimitsCase& c = GetParam();
    const std::span<const KeyHalf> open = CourseOrder::Keys(c.layout).first(c.level);
    std::vector<KeyHalf> focus{open.back()};
    // For Russian level 4 with 3 focus keys this gives л, then а and о; with 1 nothing is added to
    // the newest key.
    focus.insert(focus.end(), open.begin(), open.begin() + std::ptrdiff_t(c.focusKeys - 1));
    const std::set<QChar> focusCharacters = LowerCase(focus);
    for (quint64 seed = 1; seed <= 5000; ++seed) {
        ExerciseRandom random(seed);
        const auto exercise = Draw(open, focus, random);
        const QString text(exercise.data(), ExerciseLength);
        for (int i = 2; i < ExerciseLength; ++i)
            ASSERT_FALSE(exercise[i] == exercise[i - 1] && exercise[i] == exercise[i - 2]) << text.toStdString();
        for (const QChar ch : exercise)
            ASSERT_LE(std::ranges::count(exercise, ch), CourseRules::MostRepeats) << text.toStdString();
        // The limits on repeats must not push the focus keys below their share. A single focus key
        // is the tight case: its one character has to fill all the focus positions and still keep
        // within MostRepeats and never stand three in a row.
        ASSERT_GE(std::ranges::count_if(exercise, [&](QChar ch) { return focusCharacters.contains(ch); }),
                  PracticeRules::FocusPositions)
            << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CourseDrawLimits,
                         testing::Values(LimitsCase{Layout::Russian, 4, 1}, LimitsCase{Layout::Russian, 4, 3},
                                         LimitsCase{Layout::Russian, 5, 1}, LimitsCase{Layout::Russian, 10, 3},
                                         LimitsCase{Layout::Russian, 33, 3}, LimitsCase{Layout::Latin, 4, 1},
                                         LimitsCase{Layout::Latin, 4, 3}, LimitsCase{Layout::Latin, 5, 3},
                                         LimitsCase{Layout::Latin, 10, 1}, LimitsCase{Layout::Latin, 26, 3}));

}  // namespace
