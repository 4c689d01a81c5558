// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharSets.h"
#include "CourseOrder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the order in which a layout's course opens its keys. The table compares that order with
// the lower-case letters of the layout's character set and spells out the keys open at the start,
// while the other tests fix the number of keys and the level at which a key is the newest.
struct OrderCase {
    Layout layout;
    std::u16string_view set;
    const char* firstOpen;
};

class Orders : public testing::TestWithParam<OrderCase> {};

TEST_P(Orders, HoldEachLowerCaseLetterOfTheLayoutOnceAndOpenWithTheHomeKeys)
{
    const std::span<const KeyHalf> order = CourseOrder::Keys(GetParam().layout);
    std::set<QChar> letters;
    for (const char16_t c : GetParam().set) {
        if (QChar(c).isLower())
            letters.insert(QChar(c));
    }
    std::set<QChar> ordered;
    for (const KeyHalf half : order) {
        EXPECT_EQ(half.layout, GetParam().layout);
        ordered.insert(half.plain());
    }
    // Sets drop duplicates, so the comparison of sets below would miss a key that stands twice;
    // the equal sizes rule that out.
    EXPECT_EQ(order.size(), letters.size());
    EXPECT_EQ(ordered, letters);
    QString first;
    for (const KeyHalf half : order.first(CourseOrder::FirstOpen))
        first += half.plain();
    EXPECT_EQ(first.toStdString(), GetParam().firstOpen);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Orders,
                         testing::Values(OrderCase{Layout::Russian, CharSets::Rus, "аовл"},
                                         OrderCase{Layout::Latin, CharSets::Lat, "fjdk"}));

TEST(Orders, HaveTheLayoutsNumbersOfKeys)
{
    EXPECT_EQ(CourseOrder::Keys(Layout::Russian).size(), 33u);
    EXPECT_EQ(CourseOrder::Keys(Layout::Latin).size(), 26u);
}

// A key is the newest open one at its place in the order; the first keys open together.
TEST(Orders, NameTheLevelAtWhichAKeyIsTheNewest)
{
    // а is first in the order but gets 4, since four keys open together; ы, the fifth, gets 5, and
    // ё, the last of 33, gets 33.
    const std::vector<std::tuple<Layout, char16_t, int>> levels{
        {Layout::Russian, u'а', 4}, {Layout::Russian, u'л', 4}, {Layout::Russian, u'ы', 5},
        {Layout::Russian, u'п', 9}, {Layout::Russian, u'ё', 33}, {Layout::Latin, u'f', 4},
        {Layout::Latin, u's', 5},   {Layout::Latin, u'z', 26}};
    for (const auto& [layout, name, level] : levels)
        EXPECT_EQ(CourseOrder::LevelOf(*KeyHalf::Named(QChar(name), layout)), level) << QString(QChar(name)).toStdString();
}

}  // namespace
