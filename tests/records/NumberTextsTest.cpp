// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberTexts.h"

#include <gtest/gtest.h>

namespace {

// The two locales differ in the decimal separator, a comma here and a period in the other, so the
// expected texts show that the separator comes from the locale and is not fixed.
const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

struct TrimCase {
    const char* text;
    int first;
    const char* expected;
};

class TrimToTenthsRussian : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimToTenthsRussian, KeepsOneDigitAfterTheCommaOrAddsIt)
{
    const TrimCase& c = GetParam();
    EXPECT_EQ(NumberTexts(russian).TrimToTenths(QString::fromUtf8(c.text), c.first), QString::fromUtf8(c.expected));
}

// Digits are cut off, not rounded: 0,866666666666667 gives 0,8 and 0,07 gives 0,0. A text in which
// no comma is found gets ",0" at its end, even if it has a comma outside the range searched.
INSTANTIATE_TEST_SUITE_P(Cases, TrimToTenthsRussian,
                         testing::Values(TrimCase{"12,34", 2, "12,3"}, TrimCase{"7", 2, "7,0"},
                                         TrimCase{"0,866666666666667", 1, "0,8"}, TrimCase{"2,5", 1, "2,5"},
                                         TrimCase{"0,07", 1, "0,0"}, TrimCase{"123,4", 2, "123,4"},
                                         // The comma is sought among the first ten characters only.
                                         TrimCase{"1234567890,5", 1, "1234567890,5,0"},
                                         TrimCase{"123456789,5", 1, "123456789,5"},
                                         // Nor before position first.
                                         TrimCase{",5", 2, ",5,0"}));

TEST(TrimToTenths, UsesThePeriodOfAPeriodLocale)
{
    const NumberTexts numbers(english);
    EXPECT_EQ(numbers.TrimToTenths(QStringLiteral("1.56"), 1), QStringLiteral("1.5"));
    EXPECT_EQ(numbers.TrimToTenths(QStringLiteral("3"), 2), QStringLiteral("3.0"));
    EXPECT_EQ(numbers.zeroTenths(), QStringLiteral("0.0"));
    EXPECT_EQ(NumberTexts(russian).zeroTenths(), QStringLiteral("0,0"));
}

// The argument counts ten-thousandths of the unit printed: 123000 / 10000 = 12,3 and 10001 gives
// 1,0001. The largest value here does not fit in 32 bits, and its digits are printed without group
// separators.
TEST(NumberTexts, ElapsedTimeIsExactWithoutTrailingZeros)
{
    const NumberTexts numbers(russian);
    EXPECT_EQ(numbers.elapsed(123000), QStringLiteral("12,3"));
    EXPECT_EQ(numbers.elapsed(70000), QStringLiteral("7"));
    EXPECT_EQ(numbers.elapsed(0), QStringLiteral("0"));
    EXPECT_EQ(numbers.elapsed(10001), QStringLiteral("1,0001"));
    EXPECT_EQ(numbers.elapsed(123456780000), QStringLiteral("12345678"));
}

// Zeros before the first other digit are not significant: 0.1 / 15 keeps fifteen digits after
// "0,00". Rounding at that length turns 0.39999999999999997 into 0,4, and a whole number gets no
// separator.
TEST(NumberTexts, AverageIsRoundedTo15SignificantDigits)
{
    const NumberTexts numbers(russian);
    EXPECT_EQ(numbers.average(0.39999999999999997), QStringLiteral("0,4"));
    EXPECT_EQ(numbers.average(13.0 / 15), QStringLiteral("0,866666666666667"));
    EXPECT_EQ(numbers.average(3), QStringLiteral("3"));
    EXPECT_EQ(numbers.average(0.1 / 15), QStringLiteral("0,00666666666666667"));
    EXPECT_EQ(numbers.average(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(NumberTexts(english).average(1234.5), QStringLiteral("1234.5"));
}

}  // namespace
