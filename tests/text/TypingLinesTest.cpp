// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrinters.h"
#include "TypingLines.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// The marks of the current line: '.' untyped, '+' right, 'x' wrong.
std::string Marks(const TypingLines& typing)
{
    std::string marks;
    for (qsizetype index = 0; index < typing.currentText().size(); ++index) {
        const TypingLines::Mark mark = typing.mark(index);
        marks += mark == TypingLines::Mark::Right ? '+' : mark == TypingLines::Mark::Wrong ? 'x' : '.';
    }
    return marks;
}

// Presses from a string: '+' right, 'x' wrong; the presses that finished a line, by their index.
std::string Press(TypingLines& typing, std::string_view presses)
{
    std::string finishing;
    for (const char press : presses)
        finishing += typing.press(press == '+') ? 'F' : '-';
    return finishing;
}

struct PressCase {
    const char* name;
    const char* presses;
    const char* finishing;
    qsizetype line;
    qsizetype caret;
    const char* marks;
};

class Presses : public testing::TestWithParam<PressCase> {};

TEST_P(Presses, MoveTheCaretAndMarkTheCharacter)
{
    TypingLines typing;
    typing.setLines({u"ab "_s, u"cd"_s});
    EXPECT_EQ(Press(typing, GetParam().presses), GetParam().finishing);
    EXPECT_EQ(typing.currentLine(), GetParam().line);
    EXPECT_EQ(typing.caret(), GetParam().caret);
    EXPECT_EQ(Marks(typing), GetParam().marks);
    EXPECT_EQ(typing.finished(), typing.currentLine() == 2);
}

INSTANTIATE_TEST_SUITE_P(Lines, Presses, testing::Values(
    PressCase{"None", "", "", 0, 0, "..."},
    PressCase{"RightOnes", "++", "--", 0, 2, "++."},
    // A wrong press is an attempt at the character under the caret, which moves on all the same.
    PressCase{"WrongOneMovesOn", "x", "-", 0, 1, "x.."},
    PressCase{"MixedStayAsTyped", "+x", "--", 0, 2, "+x."},
    // The space that ends a line is typed there; its press finishes the line, wrong or right.
    PressCase{"LineEndsAtItsSpace", "++x", "--F", 1, 0, ".."},
    PressCase{"NextLineStartsUntyped", "+++x", "--F-", 1, 1, "x."},
    PressCase{"LastLineFinishesTheText", "+++++", "--F-F", 2, 0, ""},
    PressCase{"PressesAfterTheEndCountNothing", "++++++", "--F-F-", 2, 0, ""}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST(TypingLines, ShowsTheCurrentLineFirstAndThoseToCome)
{
    TypingLines typing;
    typing.setLines({u"a "_s, u"b "_s, u"c "_s, u"d"_s});
    EXPECT_EQ(typing.visible(3), QStringList({u"a "_s, u"b "_s, u"c "_s}));
    Press(typing, "++++");
    EXPECT_EQ(typing.visible(3), QStringList({u"c "_s, u"d"_s}));
    Press(typing, "+++");
    EXPECT_TRUE(typing.visible(3).isEmpty());
    EXPECT_EQ(typing.currentText(), QString());
}

TEST(TypingLines, LinesAppendedFollowWithoutDisturbingTheLineBeingTyped)
{
    TypingLines typing;
    typing.setLines({u"ab "_s});
    Press(typing, "x");
    typing.appendLines({u"cd "_s});
    EXPECT_EQ(typing.caret(), 1);
    EXPECT_EQ(Marks(typing), "x..");
    Press(typing, "+++");
    EXPECT_EQ(typing.currentLine(), 1);
    EXPECT_EQ(Marks(typing), "+..");

    // Once every line is typed, the next ones appended are typed from their start.
    Press(typing, "++");
    ASSERT_TRUE(typing.finished());
    typing.appendLines({u"ef"_s});
    EXPECT_FALSE(typing.finished());
    EXPECT_EQ(typing.currentText(), u"ef"_s);
    EXPECT_EQ(Marks(typing), "..");
    EXPECT_EQ(Press(typing, "++"), "-F");
}

TEST(TypingLines, ANewTextStartsAtItsFirstLine)
{
    TypingLines typing;
    typing.setLines({u"ab "_s, u"cd"_s});
    Press(typing, "++++");
    typing.setLines({u"xy"_s});
    EXPECT_EQ(typing.currentLine(), 0);
    EXPECT_EQ(typing.caret(), 0);
    EXPECT_EQ(Marks(typing), "..");
}

}  // namespace
