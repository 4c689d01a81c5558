// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoursePlacement.h"

namespace {

// A key the placement may pass over: typed, too few times to judge, and not shown weak.
bool PassableOver(const KeyMastery& mastery)
{
    return mastery.shortfall == MasteryShortfall::FewPresses && mastery.figure.presses > 0 && !mastery.shownWeak;
}

}  // namespace

int CoursePlacement::PlacedLevel(int level, std::span<const KeyHalf> closed, const MasteryWindow& window,
                                 const GradeLimits& gradeLimits)
{
    int placed = level;
    int passedOver = 0;
    for (std::size_t next = 0; next < closed.size(); ++next) {
        const KeyMastery mastery = window.mastery(closed[next], gradeLimits);
        if (mastery.mastered())
            placed = level + int(next) + 1;
        else if (!PassableOver(mastery) || ++passedOver > PlacementRules::MostPassedOver)
            break;
    }
    return placed;
}
