// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Checks TypedText::From, which turns any text into characters that the keyboard types, each with
// a layout, and counts those it had to leave out. Every case compares all three results: the text,
// the layouts written as one letter per character, and the count. The suites take typographic
// signs, white space, characters left out and the choice of layout in turn.
struct TypedCase {
    const char* name;
    const char16_t* source;
    const char16_t* typed;
    // Each typed character's layout: r Russian, l Latin.
    const char* layouts;
    // Zero unless given, so only rows that lose characters state it. White space that is merged or
    // trimmed does not count as lost.
    qsizetype leftOut = 0;
};

void PrintTo(const TypedCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string LayoutsOf(const TypedText& text)
{
    std::string layouts;
    for (const TypedText::Character& character : text.characters)
        layouts += character.layout == Layout::Russian ? 'r' : 'l';
    return layouts;
}

class TypedTexts : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedTexts, AreWhatTheKeysTypeInTheLayoutOfTheirLetters)
{
    const TypedCase& c = GetParam();
    const TypedText typed = TypedText::From(QString::fromUtf16(c.source));
    EXPECT_EQ(typed.text(), QString::fromUtf16(c.typed));
    EXPECT_EQ(LayoutsOf(typed), c.layouts);
    EXPECT_EQ(typed.leftOut, c.leftOut);
}

// One source character may become several: "Ну…" has three and is typed as five, so the layouts
// string follows the length of the typed text, not of the source.
INSTANTIATE_TEST_SUITE_P(Typography, TypedTexts, testing::Values(
    TypedCase{"Guillemets", u"«Да»", u"\"Да\"", "rrrr"},
    TypedCase{"LowAndHighQuotes", u"„Да“", u"\"Да\"", "rrrr"},
    TypedCase{"EnglishQuotes", u"“Hi”", u"\"Hi\"", "llll"},
    TypedCase{"SingleQuotesInALatinText", u"‘it’s’", u"'it's'", "llllll"},
    // The Russian layout has no apostrophe: it is typed in the Latin one.
    TypedCase{"SingleQuotesInARussianText", u"‘да’", u"'да'", "lrrl"},
    TypedCase{"EmDash", u"да — нет", u"да - нет", "rrrrrrrr"},
    TypedCase{"EnDash", u"1–2 дня", u"1-2 дня", "rrrrrrr"},
    TypedCase{"Ellipsis", u"Ну…", u"Ну...", "rrrrr"},
    TypedCase{"NonBreakingSpace", u"10\u00a0кг", u"10 кг", "rrrrr"},
    TypedCase{"NarrowNonBreakingSpace", u"5\u202fkg", u"5 kg", "llll"}));

// A run of spaces, tabs and line ends becomes one space, and none is kept at either end. That
// space carries a layout like any other character, so "один два три" needs twelve letters.
INSTANTIATE_TEST_SUITE_P(WhiteSpace, TypedTexts, testing::Values(
    TypedCase{"RunOfSpacesAndTabs", u"a  \t b", u"a b", "lll"},
    TypedCase{"LineEnds", u"один\r\nдва\nтри", u"один два три", "rrrrrrrrrrrr"},
    TypedCase{"EmptyLines", u"a\n\n\nb", u"a b", "lll"},
    TypedCase{"NoneAtTheEnds", u" \n да \n ", u"да", "rr"},
    TypedCase{"OnlyWhiteSpace", u" \t\n", u"", ""},
    TypedCase{"Empty", u"", u"", ""}));

// The count is in characters, not UTF-16 units: the emoji takes two units and counts once, and a
// lone surrogate counts once as well. In "café crème" two letters go and eight characters stay.
// The escape \xd800 stands last in its literal because it would take in any hex digits after it.
INSTANTIATE_TEST_SUITE_P(LeftOut, TypedTexts, testing::Values(
    TypedCase{"Symbol", u"a☺b", u"ab", "ll", 1},
    TypedCase{"CharacterBeyondTheBmpIsOne", u"a😀b", u"ab", "ll", 1},
    TypedCase{"BetweenSpacesLeavesOneSpace", u"a ☺ b", u"a b", "lll", 1},
    TypedCase{"AccentedLetters", u"café crème", u"caf crme", "llllllll", 2},
    TypedCase{"SoftHyphenAndLoneSurrogate", u"по\u00adка \xd800", u"пока", "rrrr", 2},
    TypedCase{"Counted", u"©®™ ab §¶", u"ab", "ll", 5},
    // A letter saved with its diacritic apart is composed first.
    TypedCase{"DecomposedShortI", u"и\u0306е\u0308ж", u"йёж", "rrr"}));

// A character that both layouts type takes the layout of the last letter before it, or of the
// first letter if none came yet; a text without letters is Russian. In "Да, ok." the comma and
// space follow Russian letters, giving rrrr, and the full stop follows Latin ones, giving lll. In
// "No № 5" only the sign itself is r, and the space and digit after it are l again.
INSTANTIATE_TEST_SUITE_P(Layouts, TypedTexts, testing::Values(
    TypedCase{"PunctuationAfterRussianLetters", u"Да, ok.", u"Да, ok.", "rrrrlll"},
    TypedCase{"PunctuationAfterLatinLetters", u"ok, да!", u"ok, да!", "llllrrr"},
    TypedCase{"DigitsTakeTheLettersBefore", u"в 1990 in 1990", u"в 1990 in 1990", "rrrrrrrlllllll"},
    TypedCase{"BeforeTheFirstLetterItsLayout", u"(Hello) мир", u"(Hello) мир", "llllllllrrr"},
    TypedCase{"BeforeTheFirstRussianLetter", u"...да", u"...да", "rrrrr"},
    TypedCase{"NoLettersRussian", u"12:30!", u"12:30!", "rrrrrr"},
    // Signs that one layout alone types are typed in it, and the letters' layout goes on after them.
    TypedCase{"NumeroSignInALatinText", u"No № 5", u"No № 5", "lllrll"},
    TypedCase{"AtSignInARussianText", u"я @ 5", u"я @ 5", "rrlrr"},
    TypedCase{"YoIsRussian", u"ёЁ", u"ёЁ", "rr"}));

}  // namespace
