// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearnerModel.h"

#include <cmath>

double LearnerModel::seconds(KeyHalf half, int earlier) const
{
    const auto found = firstSecondsOf.find(half);
    const double first = found == firstSecondsOf.end() ? firstSeconds : found->second;
    return FloorSeconds + (first - FloorSeconds) * std::pow(1.0 + earlier, -TimeLearning);
}

double LearnerModel::wrongChance(KeyHalf half, int earlier) const
{
    // A steady chance replaces the curve, so practice does not lower it.
    if (const auto found = steadyWrongChanceOf.find(half); found != steadyWrongChanceOf.end())
        return found->second;
    return firstWrongChance * std::pow(1.0 + earlier, -WrongLearning);
}
