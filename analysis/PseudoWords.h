// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LetterSet.h"
#include "ModeDraw.h"
#include "OffensiveWords.h"
#include "WordList.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Words that are no words but read like the language: an order-2 letter chain learned from a word
// list, each letter drawn by how often it follows the two before it (a word's start and end count
// as letters of their own), so "ово" and "лав" come out where only а, в, л, о are open.
class PseudoWords {
public:
    static constexpr int ShortestLength = 2;
    static constexpr int LongestLength = 8;

    PseudoWords(const WordList& list, OffensiveWords offensive);

    // A word of ShortestLength to LongestLength of the allowed letters, never an offensive one.
    // Where the list never has a letter follow the two before it among the allowed ones, the letter
    // is drawn by the one before, then uniformly. None where no allowed letter is the list's, or
    // where every try came out offensive.
    std::optional<QString> generate(const LetterSet& allowed, ExerciseRandom& random) const;

private:
    // The next letter's index, or edge() to end the word; only letters whose index is in allowed.
    int next(int beforeLast, int last, const std::vector<int>& allowed, bool mayEnd, ExerciseRandom& random) const;
    // The index that marks a word's start and end, one past the letters.
    int edge() const { return int(alphabet_.size()); }
    int symbols() const { return edge() + 1; }

    // How often the symbol follows the two before it, 0 where the list never has it.
    int countAfterTwo(int beforeLast, int last, int next) const;

    QString alphabet_;  // the list's letters, each once
    // How often a symbol follows two, only for the threes the list has (a few thousand of the
    // symbols' cube), sorted by (beforeLast * symbols + last) * symbols + next; and how often a
    // symbol follows one, by [last * symbols + next].
    std::vector<std::pair<int, int>> afterTwo_;
    std::vector<int> afterOne_;
    OffensiveWords offensive_;
};
