// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GradeLimits.h"
#include "KeyHalf.h"
#include "KeyLogRecord.h"
#include "Median.h"
#include "Rules.h"
#include "WrongPress.h"

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <vector>

// How a key is typed over the counted presses of a stretch of the key log.
struct KeyFigure {
    KeyHalf half;
    int presses = 0;
    int wrong = 0;
    // Twice the median time in milliseconds: of an even count, the sum of the two middle times.
    qint64 twiceMedian = 0;
    // The trainer's grade for the weakness; none below KeyFigureRules::GradedFrom presses.
    std::optional<int> grade;
    // The character most often typed in its place, and what that slip was; none without errors.
    std::optional<QChar> commonWrong;
    WrongPress commonWrongKind = WrongPress::Other;

    bool graded() const { return presses >= KeyFigureRules::GradedFrom; }
    // Seconds per character, slowed by the errors: median × (presses + 2 × wrong) / presses.
    double weakness() const;
    // Rounded half up, as shown.
    qint64 medianMilliseconds() const { return ShownMedian(twiceMedian); }
    int errorPercent() const { return int((200 * qint64(wrong) + presses) / (2 * qint64(presses))); }
};

// The figures of every key pressed in a stretch of the key log.
struct KeyFigures {
    // Keys with presses: the graded ones weakest first (ties: the larger error share, then the
    // name), then the others by name.
    std::vector<KeyFigure> keys;
    std::array<int, WrongPressKinds> wrongByKind{};

    const KeyFigure* find(KeyHalf half) const;
};

// Adds up exercises, then grades the keys under the trainer's grade limits.
class KeyFiguresBuilder {
public:
    // The exercise's counted presses: those of the characters that belong to a key, less the first
    // press of each exercise (it waits for the learner to find the window) and presses slower than
    // KeyFigureRules::SlowestCounted.
    void add(const KeyLogRecord& exercise);
    // One counted press.
    void count(KeyHalf half, const KeyPress& press);
    KeyFigures finish(const GradeLimits& gradeLimits);

private:
    struct Tally {
        std::vector<quint16> times;
        int wrong = 0;
        std::map<char16_t, int> wrongTyped;
    };

    std::map<KeyHalf, Tally> tallies_;
    std::array<int, WrongPressKinds> wrongByKind_{};
};

// Whether the press at `index` of its exercise is timed as typing: neither the exercise's first
// press nor a pause.
inline bool IsTimedPress(std::size_t index, const KeyPress& press)
{
    return index >= 1 && press.milliseconds <= KeyFigureRules::SlowestCounted;
}

// Calls visit(half, press) with each press of the exercise that counts for the keys, the last first.
template <class Visit>
void ForEachCountedPress(const KeyLogRecord& exercise, Visit&& visit)
{
    for (std::size_t i = exercise.keys.size(); i-- > 0;) {
        const KeyPress& press = exercise.keys[i];
        const std::optional<KeyHalf> half = KeyHalf::Of(QChar(press.shown));
        if (half && IsTimedPress(i, press))
            visit(*half, press);
    }
}

// The weaknesses of two keys with presses, compared exactly: greater for the weaker.
std::strong_ordering CompareWeakness(const KeyFigure& a, const KeyFigure& b);

// Whether a is weaker than b, both graded: the larger weakness; then the larger error share; then
// the name, Latin before Russian.
bool IsWeaker(const KeyFigure& a, const KeyFigure& b);
