// SPDX-License-Identifier: GPL-3.0-or-later
#include "Period.h"

// Tests the age of a record or instant against the period; the cutoff itself and instants later
// than now pass.
bool Period::holds(const ResultsRecord& record, qint64 now) const
{
    return days == 0 || (record.time && holds(*record.time, now));
}

bool Period::holds(qint64 instant, qint64 now) const
{
    return days == 0 || instant >= now - days * MillisecondsPerDay;
}
