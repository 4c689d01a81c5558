// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseTexts.h"
#include "KeyMastery.h"
#include "KeyTexts.h"

#include <gtest/gtest.h>

namespace {

// The last two digits decide, not the last one alone: 111 ends in 11 and takes "нажатий" although
// it ends in 1, while 101 ends in 01 and takes "нажатие". 11, 12 and 14 are the exceptions to the
// forms of 1, 2 and 4.
TEST(KeyTexts, PressesTakeThePluralOfTheirLastTwoDigits)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0 нажатий"},   {1, "1 нажатие"},     {2, "2 нажатия"},     {4, "4 нажатия"},
        {5, "5 нажатий"},   {11, "11 нажатий"},   {12, "12 нажатий"},   {14, "14 нажатий"},
        {20, "20 нажатий"}, {21, "21 нажатие"},   {23, "23 нажатия"},   {111, "111 нажатий"},
        {101, "101 нажатие"}, {1002, "1002 нажатия"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(KeyTexts::Presses(count).toStdString(), text);
}

// The median is passed doubled, so one that falls on half a millisecond stays an integer. `shown`
// must be a character that has a key half, since the result of `KeyHalf::Of` is dereferenced
// unchecked.
KeyFigure Figure(char16_t shown, int presses, int wrong, qint64 twiceMedian, std::optional<int> grade)
{
    return {*KeyHalf::Of(QChar(shown)), presses, wrong, twiceMedian, grade};
}

TEST(KeyTexts, DescribeAKeyWithItsFiguresOrTooFewOfThem)
{
    // Both figures are rounded: 1279 / 2 = 639.5 reads as 640 ms, and 2 wrong of 23, 8.7 %, as 9
    // %.
    const KeyFigure zh = Figure(u'ж', 23, 2, 1279, 7);
    EXPECT_EQ(KeyTexts::Describe(zh.half, &zh), QStringLiteral("«ж» (рус.): 23 нажатия, медиана 640 мс, ошибок 9 %, оценка 7"));
    // A figure without a grade gives the same text as no figure at all: its 4 presses and 400 ms
    // median are left out.
    const KeyFigure c = Figure(u'c', 4, 0, 800, std::nullopt);
    EXPECT_EQ(KeyTexts::Describe(c.half, &c), QStringLiteral("«c» (лат.): мало данных"));
    // The half is named by its lower-case letter, even when looked up by the capital.
    EXPECT_EQ(KeyTexts::Describe(*KeyHalf::Of(u'Q'), nullptr), QStringLiteral("«q» (лат.): мало данных"));
}

// A key open in a course: the grade is the period's, the verdict the course's last presses'.
TEST(KeyTexts, DescribeAnOpenKeyWithTheCoursesVerdict)
{
    // The two grades differ, 6 here and 7 in the mastery figures, so a text that mixed up its
    // sources would fail.
    const KeyFigure zh = Figure(u'ж', 23, 2, 1279, 6);
    const KeyMastery mastered{Figure(u'ж', 20, 1, 1000, 7), MasteryShortfall::None};
    EXPECT_EQ(CourseTexts::Describe(zh.half, &zh, &mastered),
              QStringLiteral("«ж» (рус.): 23 нажатия, медиана 640 мс, ошибок 9 %, оценка 6 за период; в курсе освоена "
                             "(последние 20 нажатий)"));
    // Grade 7 is kept and only the errors change; "2 из 20" counts the mastery's own presses, not
    // the period's 23.
    const KeyMastery erring{Figure(u'ж', 20, 2, 1000, 7), MasteryShortfall::ManyErrors};
    EXPECT_EQ(CourseTexts::Describe(zh.half, &zh, &erring),
              QStringLiteral("«ж» (рус.): 23 нажатия, медиана 640 мс, ошибок 9 %, оценка 6 за период; в курсе не "
                             "освоена: ошибок 2 из 20 (последние 20 нажатий)"));
    // With no figure for the period the verdict is still told, after "мало данных за период".
    const KeyMastery unpressed{Figure(u'ж', 0, 0, 0, std::nullopt), MasteryShortfall::FewPresses};
    EXPECT_EQ(CourseTexts::Describe(zh.half, nullptr, &unpressed),
              QStringLiteral("«ж» (рус.): мало данных за период; в курсе не освоена: нажатий 0 из 10 (последние 20 нажатий)"));
}

TEST(KeyTexts, NameTheThreeWeakestGradedKeys)
{
    KeyFigures figures;
    EXPECT_EQ(KeyTexts::WeakKeys(figures), QStringLiteral("Слабые клавиши: — (нужно не меньше 5 нажатий на клавишу)"));
    figures.keys = {Figure(u'ж', 9, 1, 1300, 5), Figure(u'э', 9, 0, 1200, 6)};
    EXPECT_EQ(KeyTexts::WeakKeys(figures), QStringLiteral("Слабые клавиши: «ж» (рус.), «э» (рус.)"));
    // «х», graded 8, comes fourth and is dropped. «ю» has the slowest median, 1500 ms, but no
    // grade, so it can't be named.
    figures.keys.push_back(Figure(u'ъ', 5, 0, 1000, 7));
    figures.keys.push_back(Figure(u'х', 5, 0, 900, 8));
    figures.keys.push_back(Figure(u'ю', 2, 0, 3000, std::nullopt));
    EXPECT_EQ(KeyTexts::WeakKeys(figures), QStringLiteral("Слабые клавиши: «ж» (рус.), «э» (рус.), «ъ» (рус.)"));
    // The counts are told by position: other layout, Shift, neighbouring key, the rest.
    figures.wrongByKind = {4, 3, 2, 1};
    EXPECT_EQ(KeyTexts::Errors(figures), QStringLiteral("Ошибки: не та раскладка 4, Shift 3, соседняя клавиша 2, другие 1"));
}

TEST(KeyTexts, NameTheCharacterTypedInsteadWithItsSlip)
{
    KeyFigure zh = Figure(u'ж', 9, 1, 1300, 5);
    // One wrong press is counted, but no common wrong character is set, so the text is empty.
    EXPECT_EQ(KeyTexts::CommonWrong(zh), QString());
    zh.commonWrong = QChar(u';');
    zh.commonWrongKind = WrongPress::OtherLayout;
    EXPECT_EQ(KeyTexts::CommonWrong(zh), QStringLiteral("; (не та раскладка)"));
    // Backspace, Enter, Esc and the space have nothing visible to show, so they are named; a
    // letter stands for itself.
    const std::pair<char16_t, const char*> special[] = {{8, "Backspace"}, {13, "Enter"}, {27, "Esc"}, {u' ', "пробел"}, {u'f', "f"}};
    for (const auto& [typed, text] : special)
        EXPECT_EQ(KeyTexts::Typed(QChar(typed)).toStdString(), text);
}

}  // namespace
