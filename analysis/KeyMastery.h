// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GradeLimits.h"
#include "KeyFigures.h"
#include "KeyHalf.h"
#include "KeyLogRecord.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

// When a key counts as mastered: the course opens the next key by it, and the progress window
// tells the learner by the same rule. The presses judged are a key's last counted ones in the key
// log's last RecentPractice::Days, presses of every mode alike.
namespace MasteryRules {
inline constexpr int WindowPresses = 20;
inline constexpr int LeastPresses = 10;
inline constexpr int MostWrong = 1;
inline constexpr int LeastGrade = 7;
}  // namespace MasteryRules

// The first condition a key fails, tried in this order.
enum class MasteryShortfall : quint8 { None, FewPresses, ManyErrors, Slow };

struct KeyMastery {
    // Over the presses judged, graded under the trainer's grade limits.
    KeyFigure figure;
    MasteryShortfall shortfall = MasteryShortfall::FewPresses;
    // Whether its presses, however few, show it weak: more than MasteryRules::MostWrong wrong, or
    // graded below MasteryRules::LeastGrade.
    bool shownWeak = false;

    bool mastered() const { return shortfall == MasteryShortfall::None; }
};

// What keeps a key from being mastered, as the learner reads it: "нажатий 7 из 10", "ошибок 2 из 20"
// (of the presses judged), "оценка 6"; empty for a mastered key.
QString ShortfallText(const KeyMastery& mastery);

// Each key's last counted presses, at most MasteryRules::WindowPresses, of the exercises added.
class MasteryWindow {
public:
    // An exercise older than every one added so far, as the key log is read back from its end.
    void addOlder(const KeyLogRecord& exercise);
    // An exercise newer than every one added so far: the one just typed.
    void addNewer(const KeyLogRecord& exercise);

    KeyMastery mastery(KeyHalf half, const GradeLimits& gradeLimits) const;

private:
    // The last first.
    std::map<KeyHalf, std::vector<KeyPress>> presses_;
};
