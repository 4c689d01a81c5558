// SPDX-License-Identifier: GPL-3.0-or-later
#include "OffensiveWords.h"

#include "FileBytes.h"

#include <QList>

#include <algorithm>

// Turns lines of text into fragments and tests words against them. Parse strips each line's
// anchors into two flags, which IsOffensive reads to choose between equality, prefix, suffix and
// substring matching; one match is enough.
OffensiveWords OffensiveWords::Parse(QByteArrayView bytes)
{
    OffensiveWords offensive;
    for (const QByteArray& line : QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        Fragment fragment{QString::fromUtf8(line).trimmed()};
        fragment.atStart = fragment.letters.startsWith(u'^');
        fragment.atEnd = fragment.letters.endsWith(u'$');
        // The flags count as 0 or 1 here: "^аб$" becomes "аб$", then the chop leaves "аб".
        fragment.letters = fragment.letters.sliced(fragment.atStart, fragment.letters.size() - fragment.atStart);
        fragment.letters.chop(fragment.atEnd);
        // An unanchored empty fragment would match every word, so blank lines must go.
        if (!fragment.letters.isEmpty())
            offensive.fragments_.push_back(fragment);
    }
    return offensive;
}

OffensiveWords OffensiveWords::Load(const QString& path)
{
    return Parse(ReadFileBytes(path));
}

bool OffensiveWords::IsOffensive(QStringView word) const
{
    return std::ranges::any_of(fragments_, [word](const Fragment& f) {
        if (f.atStart && f.atEnd)
            return word == f.letters;
        if (f.atStart)
            return word.startsWith(f.letters);
        if (f.atEnd)
            return word.endsWith(f.letters);
        return word.contains(f.letters);
    });
}
