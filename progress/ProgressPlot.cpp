// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressPlot.h"

#include "RecentSpeeds.h"
#include "RussianFormat.h"

#include <QDateTime>
#include <QMap>

#include <algorithm>

namespace {

// Sums of one day, or of one record when each is drawn.
struct Totals {
    double acceptedSpeeds = 0;
    int acceptedCount = 0;
    double otherSpeeds = 0;
    int otherCount = 0;
    double errors = 0;
    std::optional<double> recentMean;

    void add(const ResultsRecord& record, const RecentSpeeds& recent)
    {
        errors += record.errors;
        const std::optional<double> speed = record.speed();
        if (!speed)
            return;
        if (record.accepted()) {
            acceptedSpeeds += *speed;
            ++acceptedCount;
            recentMean = recent.mean();
        } else {
            otherSpeeds += *speed;
            ++otherCount;
        }
    }

    void plot(double x, ProgressPlot& plot) const
    {
        if (acceptedCount > 0)
            plot.accepted.append({x, acceptedSpeeds / acceptedCount});
        if (otherCount > 0)
            plot.notAccepted.append({x, otherSpeeds / otherCount});
        if (recentMean)
            plot.recentMean.append({x, *recentMean});
        plot.errors.append({x, errors});
    }
};

// The local day an instant falls on, as the span [start, end) in milliseconds. Records come
// mostly in order, so the last day is kept and local time looked up only when a record leaves it.
class LocalDays {
public:
    // The middle of the instant's day, where its point is drawn.
    qint64 middleOf(qint64 instant)
    {
        if (instant < start_ || instant >= end_) {
            const QDate day = QDateTime::fromMSecsSinceEpoch(instant).date();
            start_ = day.startOfDay().toMSecsSinceEpoch();
            end_ = day.addDays(1).startOfDay().toMSecsSinceEpoch();
        }
        return start_ + (end_ - start_) / 2;
    }

private:
    qint64 start_ = 0;
    qint64 end_ = 0;
};

// "от A до B" over the y of the points.
QString Range(const QList<QPointF>& points, const QString& unit)
{
    const auto [low, high] = std::ranges::minmax_element(points, {}, &QPointF::y);
    return QStringLiteral("от %1 до %2%3").arg(RussianFormat::WholeSpeed(low->y()), RussianFormat::WholeSpeed(high->y()), unit);
}

}  // namespace

ProgressPlot ProgressPlot::Of(const QList<ResultsRecord>& records, const QList<qsizetype>& rows)
{
    ProgressPlot plot;
    const qsizetype dated = std::ranges::count_if(rows, [&records](qsizetype row) { return records[row].time.has_value(); });
    plot.perDay = dated > PerDayAbove;
    RecentSpeeds recent;
    QMap<qint64, Totals> days;
    LocalDays localDays;
    for (const qsizetype row : rows) {
        const ResultsRecord& record = records[row];
        // Undated records still count among the last ten, in the order of the file.
        if (record.accepted() && record.speed())
            recent.add(*record.speed());
        if (!record.time)
            continue;
        if (plot.perDay) {
            days[localDays.middleOf(*record.time)].add(record, recent);
            continue;
        }
        Totals one;
        one.add(record, recent);
        one.plot(double(*record.time), plot);
    }
    for (auto day = days.cbegin(); day != days.cend(); ++day)
        day->plot(double(day.key()), plot);
    return plot;
}

QString ProgressPlot::describeSpeed() const
{
    if (empty())
        return QStringLiteral("Нет упражнений с датой.");
    const QString unit = QStringLiteral(" зн/мин");
    const auto [first, last] = std::ranges::minmax_element(errors, {}, &QPointF::x);
    QStringList parts{QStringLiteral("Скорость печати %1 с %2 по %3")
                          .arg(perDay ? QStringLiteral("по дням") : QStringLiteral("по упражнениям"),
                               RussianFormat::Date(qint64(first->x())), RussianFormat::Date(qint64(last->x())))};
    if (!accepted.isEmpty())
        parts.append(QStringLiteral("засчитанные ") + Range(accepted, unit));
    if (!notAccepted.isEmpty())
        parts.append(QStringLiteral("не засчитанные ") + Range(notAccepted, unit));
    if (!recentMean.isEmpty()) {
        parts.append(QStringLiteral("среднее последних 10 засчитанных: сначала %1, в конце %2%3")
                         .arg(RussianFormat::WholeSpeed(recentMean.front().y()), RussianFormat::WholeSpeed(recentMean.back().y()), unit));
    }
    return parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QString ProgressPlot::describeErrors() const
{
    if (empty())
        return QStringLiteral("Нет упражнений с датой.");
    return QStringLiteral("Ошибок %1: %2.")
        .arg(perDay ? QStringLiteral("за день") : QStringLiteral("за упражнение"), Range(errors, QString()));
}
