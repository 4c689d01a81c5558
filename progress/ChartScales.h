// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the charts' axes run and where their ticks stand. Time runs over whole days with ticks a
// whole number of days apart, over whole hours when the records are of one day, or over whole
// minutes when they lie less than six hours apart; values run
// from 0 to a round figure just above the largest, with ticks on whole numbers. Each axis leaves
// room at its ends for the points' markers, so none is cut by the edge of the plot: markerRoom is
// the part of the axis's length that half a marker takes (a quarter at the most).
namespace ChartScales {

struct Time {
    // The first and the last tick, where the axis begins and ends; milliseconds since the epoch.
    qint64 from = 0;
    qint64 to = 0;
    QList<qint64> ticks;
    // "14.12" (with the year, "14.12.24", when the ticks are of more than one) or "09:00".
    QStringList labels;
    // "14.12.2024" on an axis of hours or minutes, which names its day once ("14.12.2024–15.12.2024"
    // across midnight); empty on an axis of days.
    QString day;

    friend bool operator==(const Time&, const Time&) = default;
};

// An axis for records from first to last, with at most maxTicks ticks (and at least two).
Time TimeOf(qint64 first, qint64 last, double markerRoom, int maxTicks);

struct Values {
    // Below 0 by a marker's room; the ticks are 0, step, 2 step, ... top.
    double min = 0;
    double top = 1;
    double step = 1;

    friend bool operator==(const Values&, const Values&) = default;
};

// An axis for values from 0 to highest, in at most maxSteps steps (and at least one).
Values ValuesOf(double highest, double markerRoom, int maxSteps);

}  // namespace ChartScales
