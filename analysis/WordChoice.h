// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"
#include "LetterSet.h"
#include "ModeDraw.h"
#include "PseudoWords.h"
#include "WordList.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// What a line of words is drawn around: a word that holds one of the letters or one of the
// two-letter pairs counts for it. The course's focus keys, or the practice's weakest keys and
// slowest pairs.
struct WordFocus {
    QString letters;
    QStringList pairs;
};

// The lower-case letters the keys type: «ж» gives "ж"; a key of no letter gives nothing.
QString LettersOf(std::span<const KeyHalf> keys);

// The words of a layout's list that a set of letters spells, ready to draw lines from: made once
// for the set (the open letters of a course level, or all), then drawn from line after line.
class WordChoice {
public:
    // The least share of a line's words that hold the focus.
    static constexpr double LeastFocusShare = 0.5;
    // Below this many list words that fit, pseudo-words fill the lines.
    static constexpr int FewestListWords = 50;
    // A list word is drawn with a weight of 1 / (rank + RankOffset): Zipf's law, its top flattened
    // so that the few commonest words do not crowd out the rest. Of the Russian list's 40 000
    // words, the first 100 come out in about a quarter of the draws, the first 1 000 in half.
    static constexpr double RankOffset = 10;

    WordChoice(const WordList& list, QStringView allowedLetters, PseudoWords pseudoWords);

    // The list's words made of the allowed letters only.
    qsizetype fittingWords() const { return qsizetype(fitting_.size()); }

    // The words of one line, each followed by its space within TextLines::LineLength, none twice.
    // At every word at least LeastFocusShare of those so far hold the focus, where any word
    // could. Where fewer than FewestListWords list words fit, each word is a pseudo-word with the
    // share of those missing (all of them where none fits).
    QStringList drawLine(const WordFocus& focus, ExerciseRandom& random) const;

private:
    // Words of the list, by their place in it, for a draw by weight. The running sum of the
    // weights is kept only at the end of every block of BlockSize words, the pool taking a third
    // of the memory of a sum for each word: the draw finds its block by the sums and walks the
    // block's weights. The places are kept only from the first word the pool passes over: a pool
    // of the whole list, where every word fits, keeps none.
    class Pool {
    public:
        static constexpr std::size_t BlockSize = 32;

        // Room for as many words as may come: the pool is never copied as it grows, and room
        // left unfilled is never touched.
        explicit Pool(std::size_t most);

        // Words are added in the order of their places.
        void add(int word, double weight);
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        // The place in the list of the pool's i-th word.
        int word(std::size_t i) const { return places_.empty() ? int(i) : places_[i]; }
        int draw(const WordList& list, ExerciseRandom& random) const;

    private:
        std::size_t most_;
        std::size_t size_ = 0;
        std::vector<int> places_;  // none while the words are the list's first ones, in a row
        std::vector<double> blockSums_;
    };

    static double WeightOf(int rank) { return 1 / (rank + RankOffset); }

    WordList list_;
    Pool fitting_;
    LetterSet allowed_;
    PseudoWords pseudoWords_;
};
