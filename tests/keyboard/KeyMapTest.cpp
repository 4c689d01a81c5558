// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMap.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Compares the characters of KeyMap with a set built from code ranges, and its numbers of entries
// and keys with fixed figures.
TEST(KeyMap, HoldsTheVisibleAsciiButTheApostropheTheRussianLettersAndTheNumeroSign)
{
    std::set<char16_t> expected;
    for (char16_t c = 0x21; c <= 0x7E; ++c)
        expected.insert(c);
    expected.erase(u'\'');
    for (char16_t c = u'А'; c <= u'я'; ++c)
        expected.insert(c);
    expected.insert({u'Ё', u'ё', u'№'});

    std::set<char16_t> mapped;
    for (const KeyMap::Entry& entry : KeyMap::entries())
        mapped.insert(entry.character);
    // 94 visible ASCII characters less the apostrophe, 64 Russian letters and 3 more make 160.
    // With the sets equal too, no character can have two entries.
    EXPECT_EQ(KeyMap::entries().size(), 160u);
    EXPECT_EQ(mapped, expected);
    EXPECT_EQ(KeyMap::keys().size(), 47u);
}

}  // namespace
