// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordChoice.h"

#include "TextLines.h"

#include <algorithm>
#include <numeric>

namespace {

// Draws at a word that fits what is left of the line before the line ends.
constexpr int MostTries = 50;

// Holds the focus letters twice: as a set, to test words quickly, and as a string, to go through
// them one by one.
class FocusTest {
public:
    explicit FocusTest(const WordFocus& focus)
        : letterSet_(focus.letters), letters_(focus.letters), pairs_(focus.pairs)
    {
    }

    // A template, so that list words read in place and generated strings pass the same test; a
    // pair counts only where its two letters stand side by side.
    bool heldBy(const Letters auto& word) const
    {
        return letterSet_.containsAny(word) || std::ranges::any_of(pairs_, [&word](const QString& pair) {
                   return !std::ranges::search(word, pair).empty();
               });
    }

    // Whether a word of these letters can hold the focus.
    bool possibleWith(const LetterSet& allowed) const
    {
        return std::ranges::any_of(letters_, [&](QChar c) { return allowed.contains(c); }) ||
               std::ranges::any_of(pairs_, [&](const QString& pair) { return allowed.containsAll(pair); });
    }

private:
    LetterSet letterSet_;
    QString letters_;
    QStringList pairs_;
};

}  // namespace

QString LettersOf(std::span<const KeyHalf> keys)
{
    QString letters;
    for (const KeyHalf half : keys) {
        if (half.plain().isLetter())
            letters += half.plain().toLower();
    }
    return letters;
}

WordChoice::Pool::Pool(std::size_t most) : most_(most)
{
    blockSums_.reserve(most / BlockSize + 1);
}

void WordChoice::Pool::add(int word, double weight)
{
    // A new block starts from the sum before it, so the last entry is the weight of the whole
    // pool.
    if (size_ % BlockSize == 0)
        blockSums_.push_back(blockSums_.empty() ? 0 : blockSums_.back());
    // As long as words come as 0, 1, 2, the index is the place. Adding 3 next fills places_ with 0
    // and 1, then appends 3.
    if (!places_.empty() || word != int(size_)) {
        if (places_.empty()) {
            places_.reserve(most_);
            places_.resize(size_);
            std::iota(places_.begin(), places_.end(), 0);
        }
        places_.push_back(word);
    }
    ++size_;
    blockSums_.back() += weight;
}

// The pool must not be empty, as the last block sum is read at once; drawLine checks this first.
int WordChoice::Pool::draw(const WordList& list, ExerciseRandom& random) const
{
    std::uniform_real_distribution<double> at(0, blockSums_.back());
    const double drawn = at(random);
    // The first block whose sum exceeds the drawn number; the cap keeps a number rounded up to the
    // total inside the last block.
    const std::size_t block = std::min(std::size_t(std::ranges::upper_bound(blockSums_, drawn) - blockSums_.begin()),
                                       blockSums_.size() - 1);
    double left = drawn - (block ? blockSums_[block - 1] : 0);
    const std::size_t end = std::min(size_, (block + 1) * BlockSize);
    std::size_t i = block * BlockSize;
    // The block's last word is taken without a test, absorbing rounding. With 0.1 left and ranks 1
    // and 2, 1/11 leaves about 0.009 and 1/12 takes it below zero, so the second word is drawn.
    for (; i + 1 < end; ++i) {
        left -= WeightOf(list.rank(word(i)));
        if (left < 0)
            break;
    }
    return word(i);
}

WordChoice::WordChoice(const WordList& list, QStringView allowedLetters, PseudoWords pseudoWords)
    : list_(list), fitting_(std::size_t(list.size())), allowed_(allowedLetters), pseudoWords_(std::move(pseudoWords))
{
    // RanksInOrder only moves forward, so the places must be asked for in rising order.
    WordList::RanksInOrder ranks(list);
    for (int i = 0; i < list.size(); ++i) {
        if (allowed_.containsAll(list.word(i)))
            fitting_.add(i, WeightOf(ranks.rank(i)));
    }
}

QStringList WordChoice::drawLine(const WordFocus& focus, ExerciseRandom& random) const
{
    const FocusTest focusTest(focus);
    Pool focused(fitting_.size());
    WordList::RanksInOrder ranks(list_);
    for (std::size_t i = 0; i < fitting_.size(); ++i) {
        const int word = fitting_.word(i);
        if (focusTest.heldBy(list_.word(word)))
            focused.add(word, WeightOf(ranks.rank(word)));
    }
    // With 20 fitting words the share is 1 - 20/50 = 0.6; from 50 on it is held at 0, as a
    // probability cannot be negative.
    const double pseudoShare = std::max(0.0, 1 - double(fittingWords()) / FewestListWords);
    // If no word could hold the focus, demanding it would use up the tries and end the line early.
    const bool focusPossible = !focused.empty() || (pseudoShare > 0 && focusTest.possibleWith(allowed_));
    std::bernoulli_distribution pseudo(pseudoShare);

    QStringList line;
    int length = 0;  // with the space after each word
    int holdingFocus = 0;
    // The shortest word takes two places, a letter and its space, so a length of 58 still leaves
    // room.
    while (length + 2 <= TextLines::LineLength) {
        // Counts the word about to be drawn: with one holder among two words, 1 < 1.5 asks for the
        // focus, while with two among three, 2 < 2 does not.
        const bool needsFocus = focusPossible && holdingFocus < LeastFocusShare * double(line.size() + 1);
        const Pool& pool = needsFocus ? focused : fitting_;
        std::optional<QString> word;
        for (int tries = 0; tries < MostTries && !word; ++tries) {
            // An empty pool goes straight to a pseudo-word, without spending a random number on
            // the choice.
            word = pool.empty() || pseudo(random) ? pseudoWords_.generate(allowed_, random) : list_.word(pool.draw(list_, random)).toString();
            if (word && (length + word->size() + 1 > TextLines::LineLength || line.contains(*word) ||
                         (needsFocus && !focusTest.heldBy(*word))))
                word.reset();
        }
        // When the tries run out the line ends as it is, possibly short or empty.
        if (!word)
            break;
        holdingFocus += focusTest.heldBy(*word);
        length += int(word->size()) + 1;
        line.append(*word);
    }
    return line;
}
