// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterPairs.h"

#include "KeyFigures.h"

#include <algorithm>

namespace {

// The script of a letter the layouts type, typed right; QChar::Script_Unknown for any other press.
QChar::Script RightLetterScript(const KeyPress& press)
{
    // The shown character is classed, and a wrong press yields Unknown, which breaks the pair on
    // both sides of it.
    const QChar shown(press.shown);
    if (press.typed != press.shown || !shown.isLetter())
        return QChar::Script_Unknown;
    const QChar::Script script = shown.script();
    return script == QChar::Script_Cyrillic || script == QChar::Script_Latin ? script : QChar::Script_Unknown;
}

}  // namespace

qint64 LetterPairFigure::medianMilliseconds() const
{
    return ShownMedian(twiceMedian);
}

void LetterPairsBuilder::add(const KeyLogRecord& exercise)
{
    // Starting from Unknown keeps an exercise's first letter from pairing with the last of the one
    // before.
    QChar::Script previous = QChar::Script_Unknown;
    for (std::size_t i = 0; i < exercise.keys.size(); ++i) {
        const KeyPress& press = exercise.keys[i];
        const QChar::Script script = RightLetterScript(press);
        // A match with previous also proves that i is at least 1, so keys[i - 1] below exists.
        if (script != QChar::Script_Unknown && script == previous && IsTimedPress(i, press)) {
            // For «Ст» the halves are 0x0441 and 0x0442, giving 0x04410442, the same key as for
            // «ст».
            const quint32 letters = quint32(QChar::toLower(exercise.keys[i - 1].shown)) << 16 | QChar::toLower(press.shown);
            times_[letters].push_back(quint16(press.milliseconds));
        }
        // Kept even for an untimed press, which may still be the first of the next pair.
        previous = script;
    }
}

std::vector<LetterPairFigure> LetterPairsBuilder::finish()
{
    std::vector<LetterPairFigure> pairs;
    for (auto& [letters, times] : times_) {
        if (int(times.size()) < LetterPairRules::CountedFrom)
            continue;
        const QChar named[] = {QChar(char16_t(letters >> 16)), QChar(char16_t(letters))};
        pairs.push_back({QString(named, 2), int(times.size()), TwiceMedian(times)});
    }
    const auto slowest = [](const LetterPairFigure& a, const LetterPairFigure& b) {
        // Letters are unique among the pairs, so this tie-break hides the hash map's arbitrary
        // order.
        return a.twiceMedian != b.twiceMedian ? a.twiceMedian > b.twiceMedian : a.letters < b.letters;
    };
    // Capped by the pairs there are, since the sort's middle must not pass the end.
    const std::size_t told = std::min(LetterPairRules::Told, pairs.size());
    std::ranges::partial_sort(pairs, pairs.begin() + std::ptrdiff_t(told), slowest);
    pairs.resize(told);
    return pairs;
}
