// SPDX-License-Identifier: GPL-3.0-or-later
#include "Finger.h"
#include "KeyHalf.h"
#include "KeyMap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

// Found by argument-dependent lookup, so a failure names the finger and the hand.
static void PrintTo(Finger finger, std::ostream* out)
{
    *out << FingerName(finger).toStdString();
}

static void PrintTo(Hand hand, std::ostream* out)
{
    *out << (hand == Hand::Left ? "left" : "right");
}

namespace {

using enum Finger;

// The touch typist's assignment, by the Latin legend of each key; the key whose Latin half types
// only "\"" with Shift is its apostrophe key.
struct FingerKeys {
    Finger finger;
    std::string_view latin;
};

// The strings hold 47 legends in all, 5+4+4+8 for the left hand and 8+4+4+10 for the right, one
// for each key of the table. The doubled backslash counts as one character.
constexpr FingerKeys assignment[] = {
    {LeftLittle, "`1qaz"},    {LeftRing, "2wsx"},      {LeftMiddle, "3edc"}, {LeftIndex, "45rtfgvb"},
    {RightIndex, "67yuhjnm"}, {RightMiddle, "8ik,"}, {RightRing, "9ol."},  {RightLittle, "0-=p[]\\;'/"},
};

// Turns the assignment into one map entry per legend. A legend listed twice fails the check, keeps
// its first finger and lets the rest be built.
std::map<char, Finger> expectedFingers()
{
    std::map<char, Finger> fingers;
    for (const FingerKeys& keys : assignment) {
        for (const char latin : keys.latin)
            EXPECT_TRUE(fingers.emplace(latin, keys.finger).second) << "listed twice: " << latin;
    }
    return fingers;
}

// The cast holds only for indices up to 255. A legend outside Latin-1 would come back as 0, which
// no finger lists, so the lookup of its key would fail.
char latinLegend(std::size_t key)
{
    return KeyHalf{quint8(key), Layout::Latin}.name().toLatin1();
}

TEST(Fingers, EveryKeyHasTheFingerOfTheTouchTypistsAssignment)
{
    std::map<char, Finger> expected = expectedFingers();
    const auto keys = KeyMap::keys();
    for (std::size_t key = 0; key < keys.size(); ++key) {
        // Taking the entry out, rather than looking it up, makes the check work both ways: a
        // second key with the same legend finds nothing, and whatever remains after the loop was
        // assigned but is not in the table. The assertion has to stop the test here, because an
        // empty node has no mapped value to read.
        const auto node = expected.extract(latinLegend(key));
        ASSERT_FALSE(node.empty()) << "no finger expected for " << latinLegend(key);
        EXPECT_EQ(keys[key].finger, node.mapped()) << latinLegend(key);
    }
    EXPECT_TRUE(expected.empty()) << expected.size() << " assigned keys are not in the table";
}

TEST(Fingers, OnlyTheHomeKeysOfTheIndexFingersHaveBumps)
{
    // Collects the Latin and then the Russian character of each key with a bump, in table order.
    // The expected string is therefore two pairs, the f key's and then the j key's, and the second
    // character of each pair is Cyrillic. It also depends on f coming before j in the table.
    std::u16string bumps;
    for (const KeyboardKey& key : KeyMap::keys()) {
        if (key.bump)
            bumps += {key.characters.latin, key.characters.russian};
    }
    EXPECT_EQ(bumps, u"fаjо");
}

struct FingerCase {
    Finger finger;
    const char* name;
    Hand hand;
};

void PrintTo(const FingerCase& c, std::ostream* out)
{
    *out << c.name;
}

class FingerNames : public testing::TestWithParam<FingerCase> {};

TEST_P(FingerNames, NameTheFingerAndItsHand)
{
    EXPECT_EQ(FingerName(GetParam().finger), QString::fromUtf8(GetParam().name));
    EXPECT_EQ(HandOf(GetParam().finger), GetParam().hand);
}

INSTANTIATE_TEST_SUITE_P(EightFingers, FingerNames,
                         testing::Values(FingerCase{LeftLittle, "левый мизинец", Hand::Left},
                                         FingerCase{LeftRing, "левый безымянный", Hand::Left},
                                         FingerCase{LeftMiddle, "левый средний", Hand::Left},
                                         FingerCase{LeftIndex, "левый указательный", Hand::Left},
                                         FingerCase{RightIndex, "правый указательный", Hand::Right},
                                         FingerCase{RightMiddle, "правый средний", Hand::Right},
                                         FingerCase{RightRing, "правый безымянный", Hand::Right},
                                         FingerCase{RightLittle, "правый мизинец", Hand::Right}));

// A character with Shift: the key's hand types it, the other hand holds Shift.
struct ShiftCase {
    // UTF-8 text of a single character. The test looks up only the first UTF-16 unit, so a
    // character beyond the basic plane would not work here.
    const char* character;
    Hand hand;
    Hand shift;
};

void PrintTo(const ShiftCase& c, std::ostream* out)
{
    *out << c.character;
}

class ShiftOfTheOtherHand : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftOfTheOtherHand, HoldsShiftForTheCharactersOfAKey)
{
    const KeyMap::Entry* entry = KeyMap::entry(QString::fromUtf8(GetParam().character).front());
    // Stops the test for a character without an entry, since the next line reads the key index
    // through this pointer.
    ASSERT_TRUE(entry);
    const KeyboardKey& key = KeyMap::keys()[entry->key];
    EXPECT_EQ(key.hand(), GetParam().hand);
    EXPECT_EQ(key.shiftHand(), GetParam().shift);
}

// The rows for "B" and "^" lie where the hands meet: b belongs to the left index finger, so the
// right hand holds Shift, while the 6 key belongs to the right index finger, so the left hand
// does.
INSTANTIATE_TEST_SUITE_P(Keys, ShiftOfTheOtherHand,
                         testing::Values(ShiftCase{"А", Hand::Left, Hand::Right}, ShiftCase{"Ш", Hand::Right, Hand::Left},
                                         ShiftCase{"~", Hand::Left, Hand::Right}, ShiftCase{"B", Hand::Left, Hand::Right},
                                         ShiftCase{"^", Hand::Right, Hand::Left},
                                         ShiftCase{"\"", Hand::Right, Hand::Left}));

}  // namespace
