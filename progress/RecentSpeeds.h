// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <numeric>

// The speeds of the last ten accepted exercises that have one, and their mean: the summary's
// "Последние 10" and the chart's moving average.
class RecentSpeeds {
public:
    static constexpr std::size_t Count = 10;

    void add(double speed)
    {
        speeds_[next_ % Count] = speed;
        ++next_;
    }
    bool empty() const { return next_ == 0; }
    // The mean of the unrounded speeds; only when not empty.
    double mean() const
    {
        const std::size_t held = next_ < Count ? next_ : Count;
        return std::accumulate(speeds_.begin(), speeds_.begin() + held, 0.0) / double(held);
    }

private:
    std::array<double, Count> speeds_{};
    std::size_t next_ = 0;
};
