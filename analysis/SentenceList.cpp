// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentenceList.h"

#include "FileBytes.h"

#include <QList>

// Sorts sentence lines into one list per stage, with Load passing a file's bytes to Parse. Only
// the first tab divides a line, so later ones stay in the sentence.
SentenceList SentenceList::Parse(QByteArrayView bytes)
{
    SentenceList list;
    for (const QByteArray& line : QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            continue;
        bool isNumber = false;
        const int stage = line.first(tab).toInt(&isNumber);
        const QString sentence = QString::fromUtf8(line.sliced(tab + 1)).trimmed();
        // The range check guards the index below, where stage 1 is slot 0.
        if (isNumber && stage >= 1 && stage <= SentenceStages::Count && !sentence.isEmpty())
            list.stages_[std::size_t(stage - 1)].push_back(sentence);
    }
    return list;
}

SentenceList SentenceList::Load(const QString& path)
{
    return Parse(ReadFileBytes(path));
}
