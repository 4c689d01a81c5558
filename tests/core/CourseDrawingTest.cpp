// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseDrawing.h"
#include "CourseOrder.h"
#include "CourseSamples.h"
#include "WeakKeyDrawing.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace CourseDrawing;

// Checks how a course picks the keys to practise and how it draws an exercise from them. The first
// table turns typing counts into mastery records, passes them to PickFocusKeys and compares the
// keys it returns, order included. The second draws 2000 seeded exercises for each case and checks
// how many characters come from the focus keys and which characters appear at all. This function
// turns a list of keys into text for the failure messages.
std::string Names(std::span<const KeyHalf> halves)
{
    return QuotedNames(halves).toStdString();
}

// --- the focus keys

// An open key's presses judged, wrong ones among them and their median; mastered or not.
struct Open {
    char16_t name;
    // Left at zero for a key that has just opened, as in {u'ы'}.
    int presses = 0;
    int wrong = 0;
    qint64 median = 0;
    // Becomes the shortfall None or Slow; no other shortfall is tried here.
    bool mastered = false;
};

struct FocusCase {
    const char* name;
    // In the course's order, the newest last.
    std::vector<Open> open;
    // Compared element by element, so the order counts: the newest key comes first.
    std::vector<KeyHalf> focus;
};

// Shows the case's name in the test output. The names contain blanks and commas, so they cannot
// serve as test names themselves.
void PrintTo(const FocusCase& c, std::ostream* out)
{
    *out << c.name;
}

class CourseFocus : public testing::TestWithParam<FocusCase> {};

TEST_P(CourseFocus, TheNewestKeyThenTheLeastJudgedThenTheWeakest)
{
    // The record takes twice the median, so 500 ms goes in as 1000.
    std::vector<KeyMastery> open;
    for (const Open& key : GetParam().open) {
        open.push_back({{Rus(key.name), key.presses, key.wrong, 2 * key.median},
                        key.mastered ? MasteryShortfall::None : MasteryShortfall::Slow});
    }
    const std::vector<KeyHalf> focus = PickFocusKeys(open);
    EXPECT_EQ(focus, GetParam().focus) << Names(focus);
}

// At most two keys join the newest. In the second case а is by far the slowest but has its 20
// presses, so о with 3 and в with 9 go before it. In the tie, о, в and л are equally slow, and л,
// last in the course's order, is left out. If only one other key is unmastered, the list is just
// shorter.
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
    std::set<QChar> characters;
    for (const KeyHalf half : keys)
        characters.insert(half.plain());
    return characters;
}

struct DrawCase {
    Layout layout;
    // How many keys are open, counted from the start of the layout's order.
    int level;
    std::vector<KeyHalf> focus;
};

class CourseDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(CourseDraw, FivePositionsFromTheFocusKeysTheOthersFromAllOpenKeys)
{
    const DrawCase& c = GetParam();
    const std::span<const KeyHalf> open = CourseOrder::Keys(c.layout).first(c.level);
    const std::set<QChar> openCharacters = LowerCase(open);
    const std::set<QChar> focusCharacters = LowerCase(c.focus);
    std::set<QChar> seen;
    int ofFocus = 0;
    constexpr int exercises = 2000;
    // Fixed seeds make the run repeatable, so the averages below cannot pass one day and fail the
    // next.
    for (quint64 seed = 1; seed <= exercises; ++seed) {
        ExerciseRandom random(seed);
        const auto exercise = Draw(open, c.focus, random);
        const int focused = int(std::ranges::count_if(exercise, [&](QChar ch) { return focusCharacters.contains(ch); }));
        // A lower bound only, as the remaining positions may hit a focus key too.
        ASSERT_GE(focused, WeakKeyDrawing::FocusPositions) << "seed " << seed;
        ofFocus += focused;
        seen.insert(exercise.begin(), exercise.end());
    }
    EXPECT_EQ(seen, openCharacters) << "only the open keys, each of them, lower case";
    const double share = double(c.focus.size()) / double(c.level);
    // Those ten positions draw from all open keys alike. With one focus key of four open the mean
    // is 5 + 10 × 1 / 4 = 7.5, with three of four it is 12.5.
    EXPECT_NEAR(ofFocus / double(exercises), WeakKeyDrawing::FocusPositions + 10 * share, 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CourseDraw,
    testing::Values(DrawCase{Layout::Russian, 4, {Rus(u'л')}},
                    DrawCase{Layout::Russian, 4, {Rus(u'л'), Rus(u'а'), Rus(u'о')}},
                    DrawCase{Layout::Russian, 12, {Rus(u'е'), Rus(u'ж')}},
                    DrawCase{Layout::Latin, 26, {*KeyHalf::Named(u'z', Layout::Latin)}}));

}  // namespace
