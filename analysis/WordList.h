// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <span>
#include <vector>

struct RankedWord {
    int rank = 0;  // 1 for the commonest; words that tie share one
    QString word;
};

// A language's words in rank order, as assets/words keeps them: UTF-8, one "RANK<TAB>word" a line.
class WordList {
public:
    // The sound lines of the bytes, in their order; a line without a positive rank, a tab and a
    // word of lower-case letters is passed over.
    static WordList Parse(QByteArrayView bytes);
    // The list in the file; throws as ReadFileBytes does.
    static WordList Load(const QString& path);

    std::span<const RankedWord> words() const { return words_; }

private:
    std::vector<RankedWord> words_;
};
