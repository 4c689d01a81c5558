// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterPairs.h"

#include "KeyFigures.h"

#include <algorithm>

namespace {

// The script of a letter the layouts type, or QChar::Script_Unknown for any other character.
QChar::Script LetterScript(char16_t shown)
{
    const QChar c(shown);
    if (!c.isLetter())
        return QChar::Script_Unknown;
    const QChar::Script script = c.script();
    return script == QChar::Script_Cyrillic || script == QChar::Script_Latin ? script : QChar::Script_Unknown;
}

}  // namespace

qint64 LetterPairFigure::medianMilliseconds() const
{
    return ShownMedian(twiceMedian);
}

void LetterPairsBuilder::add(const KeyLogRecord& exercise)
{
    for (std::size_t i = 1; i < exercise.keys.size(); ++i) {
        const KeyPress& first = exercise.keys[i - 1];
        const KeyPress& second = exercise.keys[i];
        if (first.typed != first.shown || second.typed != second.shown || !IsTimedPress(i, second))
            continue;
        const QChar::Script script = LetterScript(first.shown);
        if (script == QChar::Script_Unknown || LetterScript(second.shown) != script)
            continue;
        const quint32 letters = quint32(QChar::toLower(first.shown)) << 16 | QChar::toLower(second.shown);
        times_[letters].push_back(quint16(second.milliseconds));
    }
}

std::vector<LetterPairFigure> LetterPairsBuilder::finish()
{
    std::vector<LetterPairFigure> pairs;
    for (auto& [letters, times] : times_) {
        if (int(times.size()) < CountedFrom)
            continue;
        const QChar named[] = {QChar(char16_t(letters >> 16)), QChar(char16_t(letters))};
        pairs.push_back({QString(named, 2), int(times.size()), TwiceMedian(times)});
    }
    const auto slowest = [](const LetterPairFigure& a, const LetterPairFigure& b) {
        return a.twiceMedian != b.twiceMedian ? a.twiceMedian > b.twiceMedian : a.letters < b.letters;
    };
    const std::size_t told = std::min(Told, pairs.size());
    std::ranges::partial_sort(pairs, pairs.begin() + std::ptrdiff_t(told), slowest);
    pairs.resize(told);
    return pairs;
}
