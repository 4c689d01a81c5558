// SPDX-License-Identifier: GPL-3.0-or-later
#include "PseudoWords.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Tries at a word that is not offensive before giving up.
constexpr int MostTries = 100;

}  // namespace

// Learns the chain by counting each run of three and of two symbols in the list's words, with
// edge() standing for what lies before and after a word.
PseudoWords::PseudoWords(const WordList& list, OffensiveWords offensive)
    : offensive_(std::move(offensive))
{
    // Each letter's index by its offset into the list's block.
    std::array<int, 256> indexOf{};
    indexOf.fill(-1);
    // Relies on every letter of the list lying within 256 code units from block().
    const auto index = [&](QChar c) -> int& { return indexOf[c.unicode() - list.block()]; };
    for (const ListWord& word : list.words()) {
        for (const QChar c : word) {
            if (index(c) < 0) {
                // The size before the append is the new letter's index, so these two lines must
                // keep their order.
                index(c) = int(alphabet_.size());
                alphabet_ += c;
            }
        }
    }
    // Read only now that the alphabet is complete, because edge() and symbols() grow with it.
    const int n = symbols();
    // Counted in a full cube for speed, then kept for the threes the list has only.
    std::vector<int> afterTwo(std::size_t(n) * n * n, 0);
    afterOne_.assign(std::size_t(n) * n, 0);
    for (const ListWord& word : list.words()) {
        int beforeLast = edge();
        int last = edge();
        // Runs one step past the last letter to count the word's end. With о = 0, в = 1 and edge
        // 2, "ово" counts the threes (2,2,0), (2,0,1), (0,1,0) and (1,0,2), the first under key (2
        // * 3 + 2) * 3 + 0 = 24.
        for (qsizetype i = 0; i <= word.size(); ++i) {
            const int current = i < word.size() ? index(word[i]) : edge();
            ++afterTwo[(std::size_t(beforeLast) * n + last) * n + current];
            ++afterOne_[std::size_t(last) * n + current];
            beforeLast = last;
            last = current;
        }
    }
    afterTwo_.reserve(std::size_t(std::ranges::count_if(afterTwo, [](int count) { return count > 0; })));
    // Walking the cube by rising key leaves afterTwo_ sorted, which the binary search in
    // countAfterTwo needs.
    for (std::size_t key = 0; key < afterTwo.size(); ++key) {
        if (afterTwo[key] > 0)
            afterTwo_.emplace_back(int(key), afterTwo[key]);
    }
}

int PseudoWords::countAfterTwo(int beforeLast, int last, int next) const
{
    const int key = (beforeLast * symbols() + last) * symbols() + next;
    const auto found = std::ranges::lower_bound(afterTwo_, key, {}, &std::pair<int, int>::first);
    return found != afterTwo_.end() && found->first == key ? found->second : 0;
}

std::optional<QString> PseudoWords::generate(const LetterSet& allowed, ExerciseRandom& random) const
{
    std::vector<int> letters;
    for (int i = 0; i < edge(); ++i) {
        if (allowed.contains(alphabet_[i]))
            letters.push_back(i);
    }
    if (letters.empty())
        return std::nullopt;
    for (int tries = 0; tries < MostTries; ++tries) {
        QString word;
        int beforeLast = edge();
        int last = edge();
        while (word.size() < LongestLength) {
            // The end is offered from ShortestLength letters on; at LongestLength the loop stops
            // without drawing it.
            const int drawn = next(beforeLast, last, letters, word.size() >= ShortestLength, random);
            if (drawn == edge())
                break;
            word += alphabet_[drawn];
            beforeLast = last;
            last = drawn;
        }
        // An offensive word is dropped whole and the next try starts again from the edge.
        if (!offensive_.IsOffensive(word))
            return word;
    }
    return std::nullopt;
}

int PseudoWords::next(int beforeLast, int last, const std::vector<int>& allowed, bool mayEnd, ExerciseRandom& random) const
{
    std::vector<int> candidates = allowed;
    if (mayEnd)
        candidates.push_back(edge());
    std::vector<int> counts;
    for (const int c : candidates)
        counts.push_back(countAfterTwo(beforeLast, last, c));
    // None of the candidates ever followed these two symbols, so the counts after the last one
    // alone are used.
    if (std::reduce(counts.begin(), counts.end()) == 0) {
        const int* afterLast = &afterOne_[std::size_t(last) * std::size_t(symbols())];
        for (std::size_t i = 0; i < candidates.size(); ++i)
            counts[i] = afterLast[candidates[i]];
    }
    // Even weights are the last resort; they also keep the total above zero, which the draw's
    // upper bound needs.
    if (std::reduce(counts.begin(), counts.end()) == 0)
        counts.assign(candidates.size(), 1);
    std::uniform_int_distribution<int> draw(0, std::reduce(counts.begin(), counts.end()) - 1);
    int left = draw(random);
    std::size_t i = 0;
    // With counts {2, 0, 3}, a draw of 0 or 1 picks the first candidate and 2 to 4 the third; a
    // zero count is never picked.
    while (left >= counts[i])
        left -= counts[i++];
    return candidates[i];
}
