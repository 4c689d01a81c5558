// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLines.h"
#include "WordSamples.h"

#include <ranges>

#include <gtest/gtest.h>

namespace {

// Checks how a text is broken into lines of at most sixty characters, first on small cases with
// exact results, then on a long text of list words by properties that hold for every line. Letters
// builds words of an exact length, so that the cases sit right at the limit.
QString Letters(int count, char16_t letter = u'а')
{
    return QString(count, QChar(letter));
}

struct BreakCase {
    const char* name;
    QString text;
    QStringList lines;
};

void PrintTo(const BreakCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineBreak : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreak, BreaksAfterTheLastSpaceThatFits)
{
    EXPECT_EQ(TextLines::Break(GetParam().text), GetParam().lines);
}

const QString Space = QStringLiteral(" ");

// A word in mid-text needs room for its space too, so an overlong word is cut after 59 letters,
// not 60: 70 letters become 59 and 11. The last word has no space after it, which lets 30 + 1 + 29
// characters fill one line.
INSTANTIATE_TEST_SUITE_P(
    Table, LineBreak,
    testing::Values(
        BreakCase{"a short text is one line", QStringLiteral("мама мыла раму"), {QStringLiteral("мама мыла раму")}},
        BreakCase{"sixty characters are one line", Letters(30) + Space + Letters(29), {Letters(30) + Space + Letters(29)}},
        BreakCase{"the space at the break ends the line", Letters(59) + Space + QStringLiteral("бб"),
                  {Letters(59) + Space, QStringLiteral("бб")}},
        BreakCase{"a word that would pass sixty goes down whole",
                  Letters(30) + Space + Letters(29) + QStringLiteral("б ввв"),
                  {Letters(30) + Space, Letters(29) + QStringLiteral("б ввв")}},
        BreakCase{"a word too long for a line is cut, its rest starting the next", Letters(70) + Space + QStringLiteral("б"),
                  {Letters(59), Letters(11) + Space + QStringLiteral("б")}},
        BreakCase{"a word of sixty letters is cut too", Letters(60) + Space + QStringLiteral("б"),
                  {Letters(59), QStringLiteral("а б")}},
        BreakCase{"nothing", QString(), {}}));

// Over a long text of list words: the lines give the text back, each is at most sixty characters,
// each but the last ends with a space, and none could have taken the next line's first word.
TEST(LineBreak, FillsEachLineAsFarAsItCan)
{
    QStringList words;
    for (const ListWord& word : WordSamples::Russian().words() | std::views::take(3000))
        words.append(word.toString());
    const QString text = words.join(u' ');
    const QStringList lines = TextLines::Break(text);
    // Joined with nothing between them, the lines match only if the space at each break was kept
    // and nothing was lost or doubled.
    EXPECT_EQ(lines.join(QString()), text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), TextLines::LineLength) << lines[i].toStdString();
        EXPECT_FALSE(lines[i].startsWith(u' ')) << lines[i].toStdString();
        if (i + 1 < lines.size()) {
            EXPECT_TRUE(lines[i].endsWith(u' ')) << lines[i].toStdString();
            // The 1 is the space after the next word. After a line of 31 characters a word of 29
            // rightly goes down, as 31 + 29 + 1 is 61; a word of 28 would make exactly 60 and fail
            // here.
            EXPECT_GT(lines[i].size() + lines[i + 1].section(u' ', 0, 0).size() + 1, TextLines::LineLength)
                << lines[i].toStdString();
        }
    }
}

}  // namespace
