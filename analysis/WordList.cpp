// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordList.h"

#include "FileBytes.h"

#include <QList>

#include <algorithm>

namespace {

bool IsWord(QStringView word)
{
    return !word.isEmpty() && std::ranges::all_of(word, [](QChar c) { return c.isLetter() && c.isLower(); });
}

}  // namespace

WordList WordList::Parse(QByteArrayView bytes)
{
    WordList list;
    for (const QByteArray& line : QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            continue;
        bool isNumber = false;
        const int rank = line.first(tab).toInt(&isNumber);
        const QString word = QString::fromUtf8(line.sliced(tab + 1));
        if (isNumber && rank > 0 && IsWord(word))
            list.words_.push_back({rank, word});
    }
    return list;
}

WordList WordList::Load(const QString& path)
{
    return Parse(ReadFileBytes(path));
}
