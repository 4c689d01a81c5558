// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultsRecord.h"
#include "Rules.h"

#include <QString>

#include <array>

// The stretch of time the window shows: all records, or those of the last 30 or 7 days counted
// back from now in whole 24-hour days. A record whose date cannot be read belongs to all only.
struct Period {
    QString name;
    // Days back from now; 0 for all.
    int days = 0;

    bool holds(const ResultsRecord& record, qint64 now) const;
    // Whether an instant, in milliseconds since the epoch, lies in the period.
    bool holds(qint64 instant, qint64 now) const;
};

inline const std::array<Period, 3> Periods{{
    {QStringLiteral("За всё время"), 0},
    {QStringLiteral("За %1 дней").arg(RecentPractice::Days), RecentPractice::Days},
    {QStringLiteral("За 7 дней"), 7},
}};
