// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressPlot.h"
#include "QtPrinters.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Nine in the morning, local time, so offsets of less than fifteen hours stay on the same calendar
// day, which matters once records are grouped by day.
const qint64 Start = QDateTime(QDate(2024, 12, 14), QTime(9, 0)).toMSecsSinceEpoch();
constexpr qint64 Minute = 60 * 1000;

// An empty grade makes the record one that was not accepted; a grade of 0 is still a grade. Speeds
// in the expectations are 60 / seconds, so 0.8 gives 75.
ResultsRecord At(qint64 minutes, double seconds, int errors, std::optional<int> grade)
{
    return {Start + minutes * Minute, QString(), seconds, errors, grade};
}

QList<qsizetype> All(const QList<ResultsRecord>& records)
{
    QList<qsizetype> rows(records.size());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

QList<double> Ys(const QList<QPointF>& points)
{
    QList<double> ys;
    for (const QPointF& point : points)
        ys.append(point.y());
    return ys;
}

TEST(ProgressPlot, EachRecordAPointAcceptedAndNotApart)
{
    // The third record took 0 seconds and so has no speed: it is missing from the speed points and
    // the mean, yet its 0 errors are still a point.
    QList<ResultsRecord> records{At(0, 0.8, 1, 8), At(1, 0.5, 3, std::nullopt), At(2, 0, 0, 0), At(3, 0.4, 0, 10)};
    // Lands between minutes 1 and 2. Its speed of 600 enters the mean drawn at minute 3, while its
    // 5 errors appear nowhere.
    records.insert(2, ResultsRecord{std::nullopt, QStringLiteral("вчера"), 0.1, 5, 10});
    const ProgressPlot plot = ProgressPlot::Of(records, All(records));
    EXPECT_FALSE(plot.perDay);
    EXPECT_EQ(plot.accepted, (QList<QPointF>{{double(Start), 75}, {double(Start + 3 * Minute), 150}}));
    EXPECT_EQ(plot.notAccepted, (QList<QPointF>{{double(Start + Minute), 120}}));
    // The undated record is no point but one of the last ten: after it, (75 + 600 + 150) / 3.
    EXPECT_EQ(Ys(plot.recentMean), (QList<double>{75, 275}));
    EXPECT_EQ(Ys(plot.errors), (QList<double>{1, 3, 0, 0}));
}

TEST(ProgressPlot, TheMovingMeanIsOverTheLastTenAccepted)
{
    QList<ResultsRecord> records;
    for (int i = 0; i < 12; ++i)
        records.append(At(i, i < 2 ? 0.1 : 0.8, 0, 9));
    const ProgressPlot plot = ProgressPlot::Of(records, All(records));
    ASSERT_EQ(plot.recentMean.size(), 12);
    // The ten records up to index 9 still hold both fast ones: (1200 + 600) / 10 = 180. At index
    // 11 the ten are 2 to 11, all at 75.
    EXPECT_DOUBLE_EQ(plot.recentMean[9].y(), (2 * 600 + 8 * 75) / 10.0);
    EXPECT_DOUBLE_EQ(plot.recentMean[11].y(), 75);
}

// Up to the limit every record is a point; past it, one point a day: the day's mean speeds and
// its total errors.
TEST(ProgressPlot, ManyRecordsAreDrawnPerDay)
{
    QList<ResultsRecord> records;
    // Speeds alternate between 60 and 120, and each third record is not accepted, so both kinds
    // mix the two speeds.
    for (int i = 0; i < ProgressPlot::PerDayAbove; ++i)
        records.append(At(i, i % 2 ? 0.5 : 1.0, 1, i % 3 ? std::optional<int>(9) : std::nullopt));
    EXPECT_FALSE(ProgressPlot::Of(records, All(records)).perDay);

    records.append(ResultsRecord{std::nullopt, QStringLiteral("?"), 1, 1, 9});
    EXPECT_FALSE(ProgressPlot::Of(records, All(records)).perDay) << "undated records are not drawn";

    records.append(At(3 * 24 * 60, 0.5, 4, 9));
    const ProgressPlot plot = ProgressPlot::Of(records, All(records));
    EXPECT_TRUE(plot.perDay);
    // The minutes may run past midnight, so the days they touch are counted: the difference plus
    // one, and one more for the record three days on.
    const qsizetype days = QDateTime::fromMSecsSinceEpoch(Start).date().daysTo(
                               QDateTime::fromMSecsSinceEpoch(Start + (ProgressPlot::PerDayAbove - 1) * Minute).date())
        + 2;
    EXPECT_EQ(plot.errors.size(), days);
    double errors = 0;
    for (const QPointF& day : plot.errors)
        errors += day.y();
    // Daily totals keep the sum: one error for each record of the first run and 4 for the last.
    EXPECT_EQ(errors, ProgressPlot::PerDayAbove + 4);
    EXPECT_EQ(plot.accepted.back().y(), 120);
    // A day's mean of mixed speeds lies strictly above 60. The last day has a single record at
    // exactly 120, hence the slack in the upper bound.
    for (const QPointF& point : plot.accepted + plot.notAccepted) {
        EXPECT_GT(point.y(), 60);
        EXPECT_LT(point.y(), 120.0001);
    }
}

TEST(ProgressPlot, TextAlternativesTellTheRanges)
{
    const QList<ResultsRecord> records{At(0, 0.8, 1, 8), At(1, 0.5, 3, std::nullopt), At(2, 0.1, 0, 10)};
    const ProgressPlot plot = ProgressPlot::Of(records, All(records));
    const QString speed = plot.describeSpeed();
    EXPECT_TRUE(speed.contains(QStringLiteral("засчитанные от 75 до 600 зн/мин"))) << speed.toStdString();
    EXPECT_TRUE(speed.contains(QStringLiteral("не засчитанные от 120 до 120 зн/мин"))) << speed.toStdString();
    // The mean starts at 75 and ends at (75 + 600) / 2 = 337.5, told as 338; the record that was
    // not accepted stays out of it.
    EXPECT_TRUE(speed.contains(QStringLiteral("сначала 75, в конце 338 зн/мин"))) << speed.toStdString();
    EXPECT_EQ(plot.describeErrors(), QStringLiteral("Ошибок за упражнение: от 0 до 3."));
}

}  // namespace
