// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultsRecord.h"

#include <QList>
#include <QPointF>
#include <QString>

// What the charts draw for the records of a period: x is milliseconds since the epoch, y is
// characters per minute or errors. Records without a date are left out. A period of more than
// PerDayAbove dated records is drawn one point a day (mean speeds, total errors), since every
// point of a scatter series is an item of its own.
struct ProgressPlot {
    static constexpr qsizetype PerDayAbove = 2000;

    bool perDay = false;
    QList<QPointF> accepted;
    QList<QPointF> notAccepted;
    // The mean of the last ten accepted speeds, at each accepted record (or day).
    QList<QPointF> recentMean;
    QList<QPointF> errors;

    static ProgressPlot Of(const QList<ResultsRecord>& records, const QList<qsizetype>& rows);

    bool empty() const { return errors.isEmpty(); }
    // The text alternatives of the two charts, for screen readers.
    QString describeSpeed() const;
    QString describeErrors() const;
};
