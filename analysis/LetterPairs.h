// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"
#include "Rules.h"

#include <QString>

#include <unordered_map>
#include <vector>

// A letter pair: two letters of one layout (both Cyrillic or both Latin) typed one after the other
// within an exercise, both right. Its time is the second press's, the way from the one letter to
// the other, so the second must be a timed press (not an exercise's first, not a pause) while the
// first may be any right press. A pair is named by its letters in lower case: «Ст» and «ст» are one.
struct LetterPairFigure {
    QString letters;
    int presses = 0;
    // Of an even count, the sum of the two middle times.
    qint64 twiceMedian = 0;

    qint64 medianMilliseconds() const;
};

// Adds up exercises, then names the slowest pairs.
class LetterPairsBuilder {
public:
    void add(const KeyLogRecord& exercise);
    // The slowest pairs by median among those with LetterPairRules::CountedFrom presses, at most
    // LetterPairRules::Told, the slowest first; of equal medians the first by name, Latin before
    // Russian.
    std::vector<LetterPairFigure> finish();

private:
    // By the two lower-case letters, the first in the high half.
    std::unordered_map<quint32, std::vector<quint16>> times_;
};
