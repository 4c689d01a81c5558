// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyFigures.h"

#include "Grading.h"

#include <algorithm>

namespace {

// The numerator and denominator of the weakness in seconds: twice the median in milliseconds
// times (presses + 2 × wrong), over 2000 × presses.
qint64 WeaknessNumerator(const KeyFigure& key)
{
    // For example, a median of 400 ms with 10 presses, 1 of them wrong, gives 800 × 12 = 9600 over
    // 20000, or 0.48 seconds.
    return key.twiceMedian * (key.presses + 2 * qint64(key.wrong));
}

qint64 WeaknessDenominator(const KeyFigure& key)
{
    return 2000 * qint64(key.presses);
}

auto ByName(const KeyFigure& a, const KeyFigure& b)
{
    return std::pair(a.half.name().unicode(), a.half.layout) < std::pair(b.half.name().unicode(), b.half.layout);
}

}  // namespace

double KeyFigure::weakness() const
{
    // Needs at least one press; with none this is 0 / 0, which is not a number. finish() asks it
    // of graded keys only.
    return double(WeaknessNumerator(*this)) / double(WeaknessDenominator(*this));
}

std::strong_ordering CompareWeakness(const KeyFigure& a, const KeyFigure& b)
{
    // Multiplying crosswise compares the fractions in whole numbers, so equal weaknesses are true
    // ties and no rounding decides the order.
    return WeaknessNumerator(a) * WeaknessDenominator(b) <=> WeaknessNumerator(b) * WeaknessDenominator(a);
}

bool IsWeaker(const KeyFigure& a, const KeyFigure& b)
{
    if (const std::strong_ordering weakness = CompareWeakness(a, b); weakness != 0)
        return weakness > 0;
    // The shares are compared crosswise too: 1 wrong of 20 against 2 of 30 gives 30 against 40, so
    // b has the larger share.
    const qint64 shareA = qint64(a.wrong) * b.presses;
    const qint64 shareB = qint64(b.wrong) * a.presses;
    if (shareA != shareB)
        return shareA > shareB;
    return ByName(a, b);
}

const KeyFigure* KeyFigures::find(KeyHalf half) const
{
    const auto found = std::ranges::find(keys, half, &KeyFigure::half);
    return found == keys.end() ? nullptr : &*found;
}

void KeyFiguresBuilder::add(const KeyLogRecord& exercise)
{
    ForEachCountedPress(exercise, [this](KeyHalf half, const KeyPress& press) { count(half, press); });
}

void KeyFiguresBuilder::count(KeyHalf half, const KeyPress& press)
{
    // The first press of a key creates its tally and adds a time at once, so finish() meets no key
    // without presses.
    Tally& tally = tallies_[half];
    // Wrong presses are timed as well, which lets the number of times serve as the number of
    // presses.
    tally.times.push_back(quint16(press.milliseconds));
    if (press.typed == press.shown)
        return;
    ++tally.wrong;
    ++tally.wrongTyped[press.typed];
    ++wrongByKind_[std::size_t(ClassifyWrongPress(half, QChar(press.typed)))];
}

KeyFigures KeyFiguresBuilder::finish(const GradeLimits& gradeLimits)
{
    KeyFigures figures;
    figures.wrongByKind = wrongByKind_;
    for (auto& [half, tally] : tallies_) {
        KeyFigure key{half, int(tally.times.size()), tally.wrong, TwiceMedian(tally.times)};
        if (key.graded())
            key.grade = GradeFor(key.weakness(), gradeLimits);
        // The most frequent, the first in UTF-16 order among equals.
        const auto common = std::ranges::max_element(tally.wrongTyped, {}, [](const auto& entry) { return entry.second; });
        // Without wrong presses the map is empty and the search returns its end, so commonWrong
        // stays none.
        if (common != tally.wrongTyped.end()) {
            key.commonWrong = QChar(common->first);
            key.commonWrongKind = ClassifyWrongPress(half, *key.commonWrong);
        }
        figures.keys.push_back(key);
    }
    std::ranges::sort(figures.keys, [](const KeyFigure& a, const KeyFigure& b) {
        // Settling graded against ungraded first means IsWeaker only ever sees two graded keys.
        if (a.graded() != b.graded())
            return a.graded();
        return a.graded() ? IsWeaker(a, b) : ByName(a, b);
    });
    return figures;
}
