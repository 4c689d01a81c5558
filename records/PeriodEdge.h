// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

// Where a stretch of the key log's recent lines, read back from its end, begins. The log is in
// time order, but a line may carry a wrong date (a clock set wrong once, a line pasted in): one
// old line, or a few, must not hide the lines before them. The stretch begins where a run of
// OldLinesToEnd readable lines in a row are dated before it.
class PeriodEdge {
public:
    static constexpr int OldLinesToEnd = 100;

    // `since`: the stretch's first moment, in milliseconds since the epoch.
    explicit PeriodEdge(qint64 since) : since_(since) {}

    // Takes the next line back; whether it is in the stretch. No line is once the edge is passed.
    bool take(const KeyLogRecord& line);
    bool passed() const { return oldInARow_ >= OldLinesToEnd; }

private:
    qint64 since_;
    int oldInARow_ = 0;
};
