// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordChoice.h"

#include "TextLines.h"

#include <algorithm>

namespace {

// Draws at a word that fits what is left of the line before the line ends.
constexpr int MostTries = 50;

class FocusTest {
public:
    explicit FocusTest(const WordFocus& focus)
        : letterSet_(focus.letters), letters_(focus.letters), pairs_(focus.pairs)
    {
    }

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

void WordChoice::Pool::reserve(std::size_t size)
{
    words.reserve(size);
    blockSums.reserve(size / BlockSize + 1);
}

void WordChoice::Pool::add(int word, double weight)
{
    if (words.size() % BlockSize == 0)
        blockSums.push_back(blockSums.empty() ? 0 : blockSums.back());
    words.push_back(word);
    blockSums.back() += weight;
}

int WordChoice::Pool::draw(const WordList& list, ExerciseRandom& random) const
{
    std::uniform_real_distribution<double> at(0, blockSums.back());
    const double drawn = at(random);
    const std::size_t block = std::min(std::size_t(std::ranges::upper_bound(blockSums, drawn) - blockSums.begin()),
                                       blockSums.size() - 1);
    double left = drawn - (block ? blockSums[block - 1] : 0);
    const std::size_t end = std::min(words.size(), (block + 1) * BlockSize);
    std::size_t i = block * BlockSize;
    for (; i + 1 < end; ++i) {
        left -= WeightOf(list.rank(words[i]));
        if (left < 0)
            break;
    }
    return words[i];
}

WordChoice::WordChoice(const WordList& list, QStringView allowedLetters, PseudoWords pseudoWords)
    : list_(list), allowed_(allowedLetters), pseudoWords_(std::move(pseudoWords))
{
    fitting_.reserve(std::size_t(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        if (allowed_.containsAll(list.word(i)))
            fitting_.add(i, WeightOf(list.rank(i)));
    }
}

QStringList WordChoice::drawLine(const WordFocus& focus, ExerciseRandom& random) const
{
    const FocusTest focusTest(focus);
    Pool focused;
    focused.reserve(fitting_.words.size());
    for (const int word : fitting_.words) {
        if (focusTest.heldBy(list_.word(word)))
            focused.add(word, WeightOf(list_.rank(word)));
    }
    const double pseudoShare = std::max(0.0, 1 - double(fittingWords()) / FewestListWords);
    const bool focusPossible = !focused.empty() || (pseudoShare > 0 && focusTest.possibleWith(allowed_));
    std::bernoulli_distribution pseudo(pseudoShare);

    QStringList line;
    int length = 0;  // with the space after each word
    int holdingFocus = 0;
    while (length + 2 <= TextLines::LineLength) {
        const bool needsFocus = focusPossible && holdingFocus < LeastFocusShare * double(line.size() + 1);
        const Pool& pool = needsFocus ? focused : fitting_;
        std::optional<QString> word;
        for (int tries = 0; tries < MostTries && !word; ++tries) {
            word = pool.empty() || pseudo(random) ? pseudoWords_.generate(allowed_, random) : list_.word(pool.draw(list_, random)).toString();
            if (word && (length + word->size() + 1 > TextLines::LineLength || line.contains(*word) ||
                         (needsFocus && !focusTest.heldBy(*word))))
                word.reset();
        }
        if (!word)
            break;
        holdingFocus += focusTest.heldBy(*word);
        length += int(word->size()) + 1;
        line.append(*word);
    }
    return line;
}
