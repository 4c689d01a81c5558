// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultsRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The figures above the charts, over the records of the period in the order of the file.
struct ProgressSummary {
    qsizetype exercises = 0;
    qsizetype accepted = 0;
    // Characters per minute, unrounded; none without an accepted record that has a speed.
    std::optional<double> bestSpeed;
    std::optional<double> recentSpeed;

    static ProgressSummary Of(const QList<ResultsRecord>& records, const QList<qsizetype>& rows);
};

// The summary's label texts, in order: exercises, accepted, best speed, the last ten.
QStringList SummaryTexts(const ProgressSummary& summary);
// The label of runs of lines that were not records; shown only when there are any.
QString UnreadText(int unreadRuns);
