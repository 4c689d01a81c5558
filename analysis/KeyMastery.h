// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GradeLimits.h"
#include "KeyFigures.h"
#include "KeyHalf.h"
#include "KeyLogRecord.h"
#include "Rules.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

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
