// SPDX-License-Identifier: GPL-3.0-or-later
#include "FingerHint.h"

#include <gtest/gtest.h>

namespace {

// Checks the hint that tells which finger types a character. A row pairs a character with the
// exact text expected: the hand and finger, then the other hand's Shift where the character needs
// it, or nothing for a character that no key of the picture types.
struct HintCase {
    char16_t shown;
    const char* hint;
};

void PrintTo(const HintCase& c, std::ostream* out)
{
    *out << QString(QChar(c.shown)).toStdString();
}

class FingerHints : public testing::TestWithParam<HintCase> {};

TEST_P(FingerHints, NameTheFingerAndTheOtherHandsShift)
{
    // toStdString gives UTF-8, so the table's narrow literals must be compiled as UTF-8 to match.
    EXPECT_EQ(FingerHint(QChar(GetParam().shown)).toStdString(), GetParam().hint);
}

// а and f share a key and so a finger. A capital keeps its letter's finger and adds the opposite
// Shift: ш is "правый средний", Ш adds "левый Shift".
INSTANTIATE_TEST_SUITE_P(
    Table, FingerHints,
    testing::Values(
        // Letters of both layouts, without Shift.
        HintCase{u'а', "левый указательный"}, HintCase{u'f', "левый указательный"},
        HintCase{u'о', "правый указательный"}, HintCase{u'ш', "правый средний"}, HintCase{u'ж', "правый мизинец"},
        HintCase{u'z', "левый мизинец"}, HintCase{u'ё', "левый мизинец"}, HintCase{u's', "левый безымянный"},
        HintCase{u'ю', "правый безымянный"},
        // Capitals: the Shift of the other hand.
        HintCase{u'А', "левый указательный + правый Shift"}, HintCase{u'Ш', "правый средний + левый Shift"},
        HintCase{u'J', "правый указательный + левый Shift"}, HintCase{u'Ё', "левый мизинец + правый Shift"},
        HintCase{u'Q', "левый мизинец + правый Shift"}, HintCase{u'P', "правый мизинец + левый Shift"},
        // Digits and signs, with Shift where the key needs it.
        HintCase{u'1', "левый мизинец"}, HintCase{u'5', "левый указательный"}, HintCase{u',', "правый средний"},
        HintCase{u'!', "левый мизинец + правый Shift"}, HintCase{u'№', "левый средний + правый Shift"},
        HintCase{u'(', "правый безымянный + левый Shift"}, HintCase{u'"', "правый мизинец + левый Shift"},
        HintCase{u'?', "правый мизинец + левый Shift"},
        // No key of the picture types these.
        HintCase{u' ', ""}, HintCase{u'\b', ""}));

}  // namespace
