// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeriodEdge.h"

// Counts old lines in a row; one dated since_ or later restarts the count.
bool PeriodEdge::take(const KeyLogRecord& line)
{
    if (passed())
        return false;
    if (line.at < since_) {
        ++oldInARow_;
        return false;
    }
    oldInARow_ = 0;
    return true;
}
