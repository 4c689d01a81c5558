// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the word lists and the offensive fragments from their bytes.
#include "OffensiveWords.h"
#include "WordList.h"

#include <gtest/gtest.h>

namespace {

// Feeds literal bytes to WordList::Parse and OffensiveWords::Parse and compares the results with
// tables of cases. For a word list, a case gives the pairs of rank and word that must survive, and
// the test reads the ranks twice, by index and through RanksInOrder. For the fragments, one fixed
// text is parsed and a case asks about a single word. Each test parses its own bytes, so no state
// passes between cases.
struct ListCase {
    const char* name;
    const char* bytes;
    std::vector<std::pair<int, const char*>> words;
};

// GoogleTest finds this function through the argument's namespace and prints the name when a case
// fails, not a dump of the struct's bytes. It must stay in the namespace of ListCase.
void PrintTo(const ListCase& c, std::ostream* out)
{
    *out << c.name;
}

class WordListParse : public testing::TestWithParam<ListCase> {};

TEST_P(WordListParse, KeepsTheSoundLinesInOrder)
{
    std::vector<std::pair<int, QString>> expected;
    for (const auto& [rank, word] : GetParam().words)
        expected.emplace_back(rank, QString::fromUtf8(word));
    const WordList list = WordList::Parse(GetParam().bytes);
    std::vector<std::pair<int, QString>> parsed;
    std::vector<std::pair<int, QString>> inOrder;
    WordList::RanksInOrder ranks(list);
    // The bound is the parsed list's own size, so a line wrongly dropped or kept shows up as
    // unequal vectors below.
    for (qsizetype i = 0; i < list.size(); ++i) {
        parsed.emplace_back(list.rank(i), list.word(i).toString());
        inOrder.emplace_back(ranks.rank(i), list.word(i).toString());
    }
    EXPECT_EQ(parsed, expected);
    EXPECT_EQ(inOrder, expected);
}

// The capital makes "Cat" unsound, so it does not choose the block: "кот" does, and "café" is
// dropped. In the Latin case "œuvre" falls out because œ is U+0153, past U+00FF, where the block
// of é and ï ends.
INSTANTIATE_TEST_SUITE_P(
    Table, WordListParse,
    testing::Values(ListCase{"ranks that tie", "1\tв\n2\tи\n2\tне\n4\tна\n", {{1, "в"}, {2, "и"}, {2, "не"}, {4, "на"}}},
                    ListCase{"ranks out of order", "3\tв\n3\tи\n1\tне\n2\tна\n2\tон\n",
                             {{3, "в"}, {3, "и"}, {1, "не"}, {2, "на"}, {2, "он"}}},
                    ListCase{"no newline at the end", "1\tthe\n2\tof", {{1, "the"}, {2, "of"}}},
                    ListCase{"damaged lines passed over",
                             "1\tв\n\nи\n0\tне\n-3\tна\nx\tс\n6\t\n7\tЧто\n8\tдва слова\n9\tтак\r\n10\tон\n",
                             {{1, "в"}, {10, "он"}}},
                    ListCase{"words outside the first word's block passed over",
                             "1\tкот\n2\tcat\n3\tдом\n4\tкоt\n5\tёж\n",
                             {{1, "кот"}, {3, "дом"}, {5, "ёж"}}},
                    ListCase{"the block of the first sound word",
                             "1\tCat\n2\tкот\n3\tcafé\n4\tдом\n",
                             {{2, "кот"}, {4, "дом"}}},
                    ListCase{"a Latin block holds its accented letters", "1\tcafé\n2\tœuvre\n3\tnaïve\n",
                             {{1, "café"}, {3, "naïve"}}},
                    ListCase{"nothing", "", {}}));

struct FragmentCase {
    const char* word;
    bool offensive;
};

class OffensiveMatch : public testing::TestWithParam<FragmentCase> {};

// "^" ties a fragment to the word's start, "$" to its end, both to the whole word; a bare
// fragment matches anywhere. Blank lines and bare anchors are no fragments.
TEST_P(OffensiveMatch, FollowsTheAnchors)
{
    // Four fragments are expected from this text. Were a bare "^" kept as an empty fragment, the
    // cases "a" and "" would turn offensive.
    const OffensiveWords offensive = OffensiveWords::Parse("^ab\ncd$\n^ef$\ngh\n\n^\n$\n^$\n");
    EXPECT_EQ(offensive.IsOffensive(QString::fromUtf8(GetParam().word)), GetParam().offensive) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(Table, OffensiveMatch,
                         testing::Values(FragmentCase{"abx", true}, FragmentCase{"ab", true}, FragmentCase{"xab", false},
                                         FragmentCase{"xcd", true}, FragmentCase{"cdx", false}, FragmentCase{"ef", true},
                                         FragmentCase{"xef", false}, FragmentCase{"efx", false},
                                         FragmentCase{"gh", true}, FragmentCase{"xghx", true},
                                         FragmentCase{"a", false}, FragmentCase{"", false}));

}  // namespace
