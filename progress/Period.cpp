// SPDX-License-Identifier: GPL-3.0-or-later
#include "Period.h"

namespace {
constexpr qint64 MillisecondsPerDay = 24 * 60 * 60 * 1000;
}

bool Period::holds(const ResultsRecord& record, qint64 now) const
{
    if (days == 0)
        return true;
    return record.time && *record.time >= now - days * MillisecondsPerDay;
}
