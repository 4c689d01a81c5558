// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordList.h"

#include "FileBytes.h"

#include <QStringDecoder>

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

namespace {

// The lower-case letters of one block of 256 codes, looked up by their offset: quicker than asking
// QChar about every letter of a list.
class BlockLetters {
public:
    explicit BlockLetters(char16_t block) : block_(block)
    {
        for (int offset = 0; offset < 256; ++offset) {
            const QChar c(char16_t(block + offset));
            lower_[std::size_t(offset)] = c.isLetter() && c.isLower();
        }
    }
    static char16_t BlockOf(QChar letter) { return letter.unicode() & 0xff00; }

    char16_t block() const { return block_; }
    bool spells(QStringView word) const
    {
        return std::ranges::all_of(word, [this](QChar c) { return BlockOf(c) == block_ && lower_[c.unicode() - block_]; });
    }

private:
    char16_t block_;
    std::bitset<256> lower_;
};

// Calls take(rank, word) for every line of a positive rank, a tab and a word of lower-case letters,
// in order, where the word's letters lie in the block of the first such word's.
template <typename Take>
void ForEachWordOfOneBlock(QByteArrayView bytes, Take take)
{
    // Line by line over the bytes themselves, each word decoded into the one buffer: a list of the
    // lines, or a string for each word, would copy the file into as many small allocations first.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    std::vector<QChar> buffer;
    std::optional<BlockLetters> letters;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            continue;
        bool isNumber = false;
        const int rank = line.first(tab).toInt(&isNumber);
        const QByteArrayView spelled = line.sliced(tab + 1);
        buffer.resize(std::max(buffer.size(), std::size_t(decoder.requiredSpace(spelled.size()))));
        const QStringView word(buffer.data(), decoder.appendToBuffer(buffer.data(), spelled));
        if (!isNumber || rank <= 0 || word.isEmpty())
            continue;
        if (!letters) {
            const BlockLetters first(BlockLetters::BlockOf(word[0]));
            if (first.spells(word))
                letters = first;
        }
        if (letters && letters->spells(word))
            take(rank, word, letters->block());
    }
}

}  // namespace

QString ListWord::toString() const
{
    QString text(size(), Qt::Uninitialized);
    std::ranges::copy(letters_, text.begin());
    return text;
}

WordList WordList::Parse(QByteArrayView bytes)
{
    // Counted first, so that each part is made its size at once: grown as the words come, the
    // letters would be copied each time they double and once more to give back the room left.
    qsizetype words = 0;
    qsizetype letters = 0;
    qsizetype runs = 0;
    int lastRank = 0;
    ForEachWordOfOneBlock(bytes, [&](int rank, QStringView word, char16_t) {
        ++words;
        letters += word.size();
        runs += rank != lastRank;
        lastRank = rank;
    });
    WordList list;
    list.letters_.reserve(letters);  // resize alone would leave room to grow
    list.letters_.resize(letters);
    char* letter = list.letters_.data();
    list.ends_.reserve(words);
    list.runs_.reserve(runs);
    ForEachWordOfOneBlock(bytes, [&](int rank, QStringView word, char16_t block) {
        list.block_ = block;
        letter = std::ranges::transform(word, letter, [block](QChar c) { return char(c.unicode() - block); }).out;
        if (list.runs_.isEmpty() || list.runs_.back().rank != rank)
            list.runs_.append({int(list.ends_.size()), rank});
        list.ends_.append(int(letter - list.letters_.constData()));
    });
    return list;
}

WordList WordList::Load(const QString& path)
{
    return Parse(ReadFileBytes(path));
}

int WordList::rank(qsizetype i) const
{
    // The last run that begins at i or before, halving the runs without a branch to mispredict:
    // the lines' draws look up many ranks in a row.
    const Run* run = runs_.constData();
    for (qsizetype left = runs_.size(); left > 1; left -= left / 2)
        run = run[left / 2].first <= i ? run + left / 2 : run;
    return run->rank;
}
