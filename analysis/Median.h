// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <vector>

// Twice the median of press times in milliseconds, so that of an even count, the sum of the two
// middle times, stays whole. Reorders the times.
qint64 TwiceMedian(std::vector<quint16>& times);

// The median as shown: rounded half up.
constexpr qint64 ShownMedian(qint64 twiceMedian)
{
    return (twiceMedian + 1) / 2;
}
