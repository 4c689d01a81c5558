// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressSummary.h"

#include "RecentSpeeds.h"
#include "RussianFormat.h"

#include <algorithm>

// Boils the chosen rows down to counts and speeds in one pass, then words them as label texts. The
// rows index into the records and must come in file order, since the last ten speeds are simply
// those added last.
ProgressSummary ProgressSummary::Of(const QList<ResultsRecord>& records, const QList<qsizetype>& rows)
{
    ProgressSummary summary;
    RecentSpeeds recent;
    summary.exercises = rows.size();
    for (const qsizetype row : rows) {
        const ResultsRecord& record = records[row];
        if (!record.accepted())
            continue;
        ++summary.accepted;
        // An accepted record without a speed still counts as accepted, but leaves the best and the
        // recent mean alone.
        if (const std::optional<double> speed = record.speed()) {
            summary.bestSpeed = std::max(summary.bestSpeed.value_or(*speed), *speed);
            recent.add(*speed);
        }
    }
    // The mean divides by the number of speeds held, so with none it would be 0/0.
    if (!recent.empty())
        summary.recentSpeed = recent.mean();
    return summary;
}

namespace {

QString SpeedText(const QString& label, const std::optional<double>& speed)
{
    return label + (speed ? RussianFormat::WholeSpeed(*speed) + QStringLiteral(" зн/мин") : QStringLiteral("—"));
}

}  // namespace

QStringList SummaryTexts(const ProgressSummary& summary)
{
    return {
        QStringLiteral("Упражнений: %1").arg(summary.exercises),
        QStringLiteral("Засчитано: %1").arg(summary.accepted),
        SpeedText(QStringLiteral("Лучшая скорость: "), summary.bestSpeed),
        SpeedText(QStringLiteral("Последние 10: "), summary.recentSpeed),
    };
}

QString UnreadText(int unreadRuns)
{
    return QStringLiteral("Не прочитано записей: %1").arg(unreadRuns);
}
