// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>

#include <ranges>
#include <string_view>

// A letter of a list as the list keeps it, one byte: its offset into the list's block of 256 codes.
struct LetterInBlock {
    char16_t block = 0;
    QChar operator()(char offset) const { return QChar(char16_t(block + uchar(offset))); }
};

// A word of a list, read in place: its letters as QChar, one by one.
class ListWord {
public:
    ListWord(std::string_view offsets, char16_t block) : letters_(offsets, LetterInBlock{block}) {}

    auto begin() const { return letters_.begin(); }
    auto end() const { return letters_.end(); }
    qsizetype size() const { return qsizetype(letters_.size()); }
    QChar operator[](qsizetype i) const { return letters_[i]; }
    QString toString() const;

private:
    std::ranges::transform_view<std::string_view, LetterInBlock> letters_;
};

// A language's words in rank order, as assets/words keeps them: UTF-8, one "RANK<TAB>word" a line.
// The words are kept one after another in a single byte string, each found by where it ends: tens
// of thousands of strings of their own would take several times the memory. A list is of one
// alphabet, so each letter is kept in a byte, as its offset into the block of 256 codes the first
// word's first letter lies in (а–я and ё in U+0400–U+04FF, a–z in U+0000–U+00FF). Words that tie
// come one after another, so a rank is kept once for each run of them. A copy shares the words.
class WordList {
    // Words that follow one another with one rank, from the first of them on.
    struct Run {
        int first = 0;
        int rank = 0;
    };

public:
    // The sound lines of the bytes, in their order; a line without a positive rank, a tab and a
    // word of lower-case letters of the first such word's block is passed over.
    static WordList Parse(QByteArrayView bytes);
    // The list in the file; throws as ReadFileBytes does.
    static WordList Load(const QString& path);

    qsizetype size() const { return ends_.size(); }
    // The block of 256 codes the letters lie in: the first code of it.
    char16_t block() const { return block_; }
    // The word at a place in the list, read in place.
    ListWord word(qsizetype i) const
    {
        const int start = i ? ends_[i - 1] : 0;
        return ListWord(std::string_view(letters_.constData() + start, ends_[i] - start), block_);
    }
    // 1 for the commonest; words that tie share one. Found among the runs, so looked up only for
    // the words that need it.
    int rank(qsizetype i) const;
    // The ranks of words taken in the order of their places, each found from where the one before
    // was: a pass over the list walks the runs once.
    class RanksInOrder {
    public:
        explicit RanksInOrder(const WordList& list) : runs_(list.runs_) {}
        int rank(qsizetype i)
        {
            while (run_ + 1 < runs_.size() && runs_[run_ + 1].first <= i)
                ++run_;
            return runs_[run_].rank;
        }

    private:
        const QList<Run>& runs_;
        qsizetype run_ = 0;
    };
    // Every word in order.
    auto words() const
    {
        return std::views::iota(qsizetype(0), size()) | std::views::transform([this](qsizetype i) { return word(i); });
    }

private:
    char16_t block_ = 0;
    QByteArray letters_;  // each letter's offset into block_
    QList<int> ends_;  // where each word ends in letters_
    QList<Run> runs_;  // by their first word
};
