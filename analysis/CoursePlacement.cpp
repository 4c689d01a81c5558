// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoursePlacement.h"

int CoursePlacement::PlacedLevel(int level, std::span<const KeyHalf> closed, const MasteryWindow& window,
                                 const GradeLimits& gradeLimits)
{
    int placed = level;
    int unjudged = 0;
    for (std::size_t next = 0; next < closed.size(); ++next) {
        const KeyMastery mastery = window.mastery(closed[next], gradeLimits);
        if (mastery.mastered())
            placed = level + int(next) + 1;
        else if (!mastery.unjudged() || ++unjudged > PlacementRules::MostUnjudged)
            break;
    }
    return placed;
}
