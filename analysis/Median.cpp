// SPDX-License-Identifier: GPL-3.0-or-later
#include "Median.h"

#include <algorithm>

// Selects the upper middle without a full sort, needing at least one time: {10, 20, 30, 40} gives
// 30 + 20 = 50.
qint64 TwiceMedian(std::vector<quint16>& times)
{
    const std::size_t middle = times.size() / 2;
    std::nth_element(times.begin(), times.begin() + middle, times.end());
    const qint64 upper = times[middle];
    if (times.size() % 2)
        return 2 * upper;
    return upper + *std::max_element(times.begin(), times.begin() + middle);
}
