// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordList.h"

#include "FileBytes.h"

#include <algorithm>

namespace {

bool IsWord(QStringView word)
{
    return !word.isEmpty() && std::ranges::all_of(word, [](QChar c) { return c.isLetter() && c.isLower(); });
}

}  // namespace

WordList WordList::Parse(QByteArrayView bytes)
{
    // Line by line over the bytes themselves: a list of the lines would copy the file into as many
    // small allocations first, and the list is read in half the time without them.
    WordList list;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            continue;
        bool isNumber = false;
        const int rank = line.first(tab).toInt(&isNumber);
        const QString word = QString::fromUtf8(line.sliced(tab + 1));
        if (isNumber && rank > 0 && IsWord(word)) {
            list.letters_ += word;
            list.ends_.append(int(list.letters_.size()));
            list.ranks_.append(rank);
        }
    }
    list.letters_.squeeze();
    list.ends_.squeeze();
    list.ranks_.squeeze();
    return list;
}

WordList WordList::Load(const QString& path)
{
    return Parse(ReadFileBytes(path));
}
