// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharSets.h"
#include "KeyMap.h"

#include <gtest/gtest.h>

namespace {

// Looks up the characters of the Latin, Russian and special sets in the key map, so that none
// lacks a key.
TEST(KeyMap, KnowsEveryCharacterOfTheExercises)
{
    for (const std::u16string_view set : {CharSets::Lat, CharSets::Rus, CharSets::Special}) {
        for (const char16_t c : set)
            EXPECT_TRUE(KeyMap::find(QChar(c))) << QString(QChar(c)).toStdString();
    }
}

}  // namespace
