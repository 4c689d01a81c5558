// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <ranges>

struct RankedWord {
    int rank = 0;  // 1 for the commonest; words that tie share one
    QStringView word;  // into the list it came from
};

// A language's words in rank order, as assets/words keeps them: UTF-8, one "RANK<TAB>word" a line.
// The words are kept one after another in a single string, each found by where it ends: tens of
// thousands of strings of their own would take several times the memory. A copy shares the words.
class WordList {
public:
    // The sound lines of the bytes, in their order; a line without a positive rank, a tab and a
    // word of lower-case letters is passed over.
    static WordList Parse(QByteArrayView bytes);
    // The list in the file; throws as ReadFileBytes does.
    static WordList Load(const QString& path);

    qsizetype size() const { return ranks_.size(); }
    RankedWord operator[](qsizetype i) const
    {
        const int start = i ? ends_[i - 1] : 0;
        return {ranks_[i], QStringView(letters_).sliced(start, ends_[i] - start)};
    }
    // Every word in order, as RankedWord.
    auto words() const
    {
        return std::views::iota(qsizetype(0), size()) | std::views::transform([this](qsizetype i) { return (*this)[i]; });
    }

private:
    QString letters_;
    QList<int> ends_;  // where each word ends in letters_
    QList<int> ranks_;
};
