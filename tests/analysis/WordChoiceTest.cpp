// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLines.h"
#include "WordChoice.h"
#include "WordSamples.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace WordSamples;

// Checks the lines of words drawn for practice: their letters, length and share of focus words,
// the preference for common words, and when pseudo-words join in. A WordChoice is built once from
// a word list, the allowed letters and a source of pseudo-words, and drawLine then takes a focus
// and a random source for each line. As a line depends on its seed, most tests draw one per seed,
// checking rules on every line and tendencies on the total.
constexpr quint64 Seeds = 200;

KeyHalf Rus(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Russian);
}

// Like Rus, this dereferences the result unchecked, so the name must be a key of the layout.
KeyHalf Lat(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Latin);
}

// One letter or one pair is enough, and a pair must stand together in the word. An empty focus is
// held by no word, so this can't judge lines drawn with one.
bool Holds(const WordFocus& focus, const QString& word)
{
    return std::ranges::any_of(focus.letters, [&](QChar c) { return word.contains(c); }) ||
           std::ranges::any_of(focus.pairs, [&](const QString& pair) { return word.contains(pair); });
}

struct LineCase {
    const char* name;
    QString allowed;
    WordFocus focus;
    // Whether some of the words are not the list's: fewer than 50 of its words fit.
    bool pseudoWords;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class WordLine : public testing::TestWithParam<LineCase> {};

// Over many seeds: only allowed letters, no word twice, within the line with a space after each
// word, and at every word at least half of those so far holding the focus.
TEST_P(WordLine, KeepsTheLettersTheLengthAndTheFocusShare)
{
    const LineCase& c = GetParam();
    const WordChoice choice(Russian(), c.allowed, RussianPseudoWords());
    // Checks the row itself first: its flag must agree with how many list words really fit its
    // letters.
    EXPECT_EQ(choice.fittingWords() < WordChoice::FewestListWords, c.pseudoWords);
    std::set<QString> listWords;
    for (const ListWord& word : Russian().words())
        listWords.insert(word.toString());
    const LetterSet allowed(c.allowed);
    int notListed = 0;
    for (quint64 seed = 1; seed <= Seeds; ++seed) {
        ExerciseRandom random(seed);
        const QStringList line = choice.drawLine(c.focus, random);
        const std::string shown = line.join(u' ').toStdString();
        ASSERT_GE(line.size(), 3) << shown;
        // The 1 is the space after the last word, which join leaves out.
        EXPECT_LE(line.join(u' ').size() + 1, TextLines::LineLength) << shown;
        EXPECT_EQ(std::set<QString>(line.begin(), line.end()).size(), std::size_t(line.size())) << shown;
        int holding = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            EXPECT_TRUE(allowed.containsAll(line[i])) << shown;
            holding += Holds(c.focus, line[i]);
            // Checked at each word, not just at the end. With a share of one half the first word
            // must hold the focus, then one of two, two of three and two of four, so the focus
            // words can't all be left to the end.
            EXPECT_GE(holding, WordChoice::LeastFocusShare * double(i + 1)) << shown;
            notListed += !listWords.contains(line[i]);
        }
    }
    // Judged over all the seeds: a single line may happen to have no pseudo-word even where they
    // are allowed, but where they are not, one is too many.
    EXPECT_EQ(notListed > 0, c.pseudoWords);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WordLine,
    testing::Values(
        LineCase{"all letters around rare ones", RussianCourseLetters(33), {QStringLiteral("щъэ"), {}}, false},
        LineCase{"all letters around a pair alone", RussianCourseLetters(33), {{}, {QStringLiteral("ъе")}}, false},
        LineCase{"all letters around letters and pairs",
                 RussianCourseLetters(33),
                 {QStringLiteral("ж"), {QStringLiteral("ст"), QStringLiteral("щу")}},
                 false},
        LineCase{"a course level around its newest key",
                 RussianCourseLetters(14),
                 {LettersOf(std::array{Rus(u'н')}), {}},
                 false},
        LineCase{"the first course level: pseudo-words fill", RussianCourseLetters(4), {QStringLiteral("л"), {}}, true},
        LineCase{"six letters: pseudo-words fill", RussianCourseLetters(6), {QStringLiteral("ы"), {}}, true}));

// A list word is drawn more often the commoner it is: nearly half the words come from the first
// 1 000 of the 40 000 (drawn alike, they would be one in forty).
TEST(WordLine, DrawsCommonWordsMoreOften)
{
    const WordChoice choice(Russian(), RussianCourseLetters(33), RussianPseudoWords());
    std::map<QString, int> rankOf;
    // Ranks are looked up with at() below, which throws for a word not in the list, so a
    // pseudo-word would fail this test too.
    for (qsizetype i = 0; i < Russian().size(); ++i)
        rankOf.emplace(Russian().word(i).toString(), Russian().rank(i));
    int common = 0;
    int all = 0;
    for (quint64 seed = 1; seed <= Seeds; ++seed) {
        ExerciseRandom random(seed);
        for (const QString& word : choice.drawLine({}, random)) {
            common += rankOf.at(word) <= 1000;
            ++all;
        }
    }
    // Wide bounds around the expected half. Even the lower one, 30 %, is far above the 2.5 % of an
    // even draw, while the upper one makes sure that rarer words still come.
    EXPECT_GT(common, all * 3 / 10);
    EXPECT_LT(common, all * 8 / 10);
}

// Pseudo-words come in below FewestListWords list words that fit, and only then.
TEST(WordLine, PseudoWordsFillInBelowFiftyListWords)
{
    // Eight letters make 8 × 7 = 56 pairs of two different letters, enough to stop at exactly
    // FewestListWords distinct words.
    QStringList words;
    for (const QChar first : QStringView(u"абвгдежз"))
        for (const QChar second : QStringView(u"абвгдежз"))
            if (first != second && words.size() < WordChoice::FewestListWords)
                words.append(QString(first) + second);
    // Builds a new choice for each list and counts the drawn words that are not in it, over all
    // the seeds.
    const auto notListed = [&](const QStringList& list) {
        const WordChoice choice(ListOf(list), u"абвгдежз", RussianPseudoWords());
        int count = 0;
        for (quint64 seed = 1; seed <= Seeds; ++seed) {
            ExerciseRandom random(seed);
            for (const QString& word : choice.drawLine({}, random))
                count += !list.contains(word);
        }
        return count;
    };
    EXPECT_EQ(notListed(words), 0);
    // One word fewer crosses the limit, with the letters and seeds unchanged.
    EXPECT_GT(notListed(words.first(WordChoice::FewestListWords - 1)), 0);
}

// Two sources are needed, as drawing moves a source on. The choice is shared, so the first draw
// must not influence the second.
TEST(WordLine, TheSameSeedDrawsTheSameLine)
{
    const WordChoice choice(Russian(), RussianCourseLetters(20), RussianPseudoWords());
    const WordFocus focus{QStringLiteral("мк"), {QStringLiteral("ст")}};
    ExerciseRandom first(5);
    ExerciseRandom second(5);
    EXPECT_EQ(choice.drawLine(focus, first), choice.drawLine(focus, second));
}

// Where no word of the letters can hold the focus, the line is drawn without it.
TEST(WordLine, AFocusNoWordCanHoldIsLeftAside)
{
    const WordChoice choice(Russian(), RussianCourseLetters(20), RussianPseudoWords());
    ExerciseRandom random(2);
    // Asks for a line of normal length, so neither an empty line nor a stunted one passes.
    EXPECT_GE(choice.drawLine({QStringLiteral("щ"), {QStringLiteral("ёъ")}}, random).size(), 5);
}

struct KeysCase {
    std::vector<KeyHalf> keys;
    const char* letters;
};

class FocusLetters : public testing::TestWithParam<KeysCase> {};

TEST_P(FocusLetters, AreTheLowerCaseLettersTheKeysType)
{
    EXPECT_EQ(LettersOf(GetParam().keys), QString::fromUtf8(GetParam().letters));
}

// The letters follow the order of the keys, not the alphabet. Keys that type no letter, here «;»
// and 5, are dropped, and no keys give an empty string.
INSTANTIATE_TEST_SUITE_P(Table, FocusLetters,
                         testing::Values(KeysCase{{Rus(u'ж'), Rus(u'э'), Rus(u'ё')}, "жэё"},
                                         KeysCase{{Lat(u'a'), Lat(u';'), Lat(u'5'), Lat(u'q')}, "aq"},
                                         KeysCase{{}, ""}));

}  // namespace
