// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartScales.h"
#include "QtPrinters.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

using namespace Qt::StringLiterals;

namespace {

qint64 At(QDate date, QTime time)
{
    return QDateTime(date, time).toMSecsSinceEpoch();
}

QDateTime Local(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs);
}

constexpr qint64 SixHours = 6 * 3600'000;

// What every time axis keeps to, whatever its span: it begins and ends on a tick; ticks on whole
// minutes (whole hours where the records lie six hours apart or more, whole days apart from one
// another on an axis of days) and each label once; and room for a marker inside both ends. Records
// less than six hours apart have four to eight ticks, a step of MinuteSteps apart.
void ExpectWellFormed(const ChartScales::Time& time, qint64 first, qint64 last, double markerRoom, int maxTicks)
{
    ASSERT_GE(time.ticks.size(), 2);
    EXPECT_LE(time.ticks.size(), maxTicks);
    EXPECT_EQ(time.from, time.ticks.front());
    EXPECT_EQ(time.to, time.ticks.back());
    EXPECT_EQ(time.labels.size(), time.ticks.size());
    EXPECT_EQ(std::set<QString>(time.labels.begin(), time.labels.end()).size(), std::size_t(time.labels.size()));
    const bool days = time.day.isEmpty();
    const qint64 daysApart = Local(time.ticks[0]).date().daysTo(Local(time.ticks[1]).date());
    for (qsizetype i = 0; i < time.ticks.size(); ++i) {
        const QDateTime tick = Local(time.ticks[i]);
        SCOPED_TRACE(tick.toString(Qt::ISODate).toStdString());
        const bool minutes = last - first < SixHours;
        EXPECT_EQ(tick.time(), days      ? QTime(0, 0)
                               : minutes ? QTime(tick.time().hour(), tick.time().minute())
                                         : QTime(tick.time().hour(), 0));
        if (days && i > 0) {
            EXPECT_EQ(Local(time.ticks[i - 1]).date().daysTo(tick.date()), daysApart);
        }
        if (minutes && !days && i > 0) {
            constexpr std::array<qint64, 7> steps{1, 2, 5, 10, 15, 30, 60};
            const qint64 step = time.ticks[1] - time.ticks[0];
            EXPECT_TRUE(std::ranges::count(steps, step / 60'000) && step % 60'000 == 0) << step;
            EXPECT_EQ(time.ticks[i] - time.ticks[i - 1], step);
        }
    }
    if (last - first < SixHours && !days) {
        EXPECT_GE(time.ticks.size(), std::min(maxTicks, 4));
        EXPECT_LE(time.ticks.size(), 8);
    }
    const double room = markerRoom * double(time.to - time.from);
    EXPECT_GE(double(first - time.from), room);
    EXPECT_GE(double(time.to - last), room);
}

struct TimeCase {
    const char* name;
    qint64 first;
    qint64 last;
    int maxTicks;
    QStringList labels;
    QString day;
};

class TimeAxes : public testing::TestWithParam<TimeCase> {};

constexpr double Room = 0.01;

TEST_P(TimeAxes, RunOverWholeDaysHoursOrMinutes)
{
    const TimeCase& c = GetParam();
    const ChartScales::Time time = ChartScales::TimeOf(c.first, c.last, Room, c.maxTicks);
    ExpectWellFormed(time, c.first, c.last, Room, c.maxTicks);
    EXPECT_EQ(time.labels, c.labels);
    EXPECT_EQ(time.day, c.day);
}

const QDate Day(2026, 12, 15);

INSTANTIATE_TEST_SUITE_P(
    Spans, TimeAxes,
    testing::Values(
        TimeCase{"DayByDay", At(QDate(2026, 12, 3), QTime(9, 5)), At(Day, QTime(18, 1)), 20,
                 {u"03.12"_s, u"04.12"_s, u"05.12"_s, u"06.12"_s, u"07.12"_s, u"08.12"_s, u"09.12"_s, u"10.12"_s,
                  u"11.12"_s, u"12.12"_s, u"13.12"_s, u"14.12"_s, u"15.12"_s, u"16.12"_s},
                 QString()},
        // Fourteen days in six ticks at the most: every third day, the last tick after the last day.
        TimeCase{"EveryThirdDay", At(QDate(2026, 12, 3), QTime(9, 5)), At(Day, QTime(18, 1)), 6,
                 {u"03.12"_s, u"06.12"_s, u"09.12"_s, u"12.12"_s, u"15.12"_s, u"18.12"_s}, QString()},
        TimeCase{"WeeksAcrossTheYearsEnd", At(QDate(2026, 11, 20), QTime(12, 0)), At(QDate(2027, 1, 5), QTime(12, 0)), 8,
                 {u"20.11.26"_s, u"27.11.26"_s, u"04.12.26"_s, u"11.12.26"_s, u"18.12.26"_s, u"25.12.26"_s,
                  u"01.01.27"_s, u"08.01.27"_s},
                 QString()},
        // Twenty minutes across midnight are minutes of two days.
        TimeCase{"TwoDaysAroundMidnight", At(QDate(2026, 12, 14), QTime(23, 50)), At(Day, QTime(0, 10)), 20,
                 {u"23:45"_s, u"23:50"_s, u"23:55"_s, u"00:00"_s, u"00:05"_s, u"00:10"_s, u"00:15"_s},
                 u"14.12.2026–15.12.2026"_s},
        // Under six hours: the smallest of 1, 2, 5, 10, 15, 30 and 60 minutes with eight ticks at most.
        TimeCase{"TwentyMinutesInFives", At(Day, QTime(20, 3)), At(Day, QTime(20, 23)), 20,
                 {u"20:00"_s, u"20:05"_s, u"20:10"_s, u"20:15"_s, u"20:20"_s, u"20:25"_s}, u"15.12.2026"_s},
        // A narrow plot takes fewer ticks than eight: the next step.
        TimeCase{"TwentyMinutesInTensOnANarrowPlot", At(Day, QTime(20, 3)), At(Day, QTime(20, 23)), 5,
                 {u"20:00"_s, u"20:10"_s, u"20:20"_s, u"20:30"_s}, u"15.12.2026"_s},
        TimeCase{"TwoHoursInHalfHours", At(Day, QTime(10, 12)), At(Day, QTime(12, 30)), 20,
                 {u"10:00"_s, u"10:30"_s, u"11:00"_s, u"11:30"_s, u"12:00"_s, u"12:30"_s, u"13:00"_s}, u"15.12.2026"_s},
        TimeCase{"UnderSixHoursInHours", At(Day, QTime(10, 20)), At(Day, QTime(16, 10)), 20,
                 {u"10:00"_s, u"11:00"_s, u"12:00"_s, u"13:00"_s, u"14:00"_s, u"15:00"_s, u"16:00"_s, u"17:00"_s},
                 u"15.12.2026"_s},
        // Eighty seconds in three ticks: widened to four by a step at the end with less room, the first.
        TimeCase{"AShortSessionWidenedToFourTicks", At(Day, QTime(20, 1, 10)), At(Day, QTime(20, 2, 30)), 20,
                 {u"20:00"_s, u"20:01"_s, u"20:02"_s, u"20:03"_s}, u"15.12.2026"_s},
        TimeCase{"AShortSessionWidenedAtItsEnd", At(Day, QTime(20, 1, 40)), At(Day, QTime(20, 2, 50)), 20,
                 {u"20:01"_s, u"20:02"_s, u"20:03"_s, u"20:04"_s}, u"15.12.2026"_s},
        // Eight hours past six: an axis of hours, in two-hour steps where one-hour ones take too many.
        TimeCase{"SixHoursAndMoreInHours", At(Day, QTime(10, 0)), At(Day, QTime(16, 0)), 7,
                 {u"08:00"_s, u"10:00"_s, u"12:00"_s, u"14:00"_s, u"16:00"_s, u"18:00"_s}, u"15.12.2026"_s},
        // The midnight after the day ends it at 24:00, not at a second 00:00.
        TimeCase{"OneDayInThreeHourSteps", At(Day, QTime(7, 40)), At(Day, QTime(21, 5)), 7,
                 {u"06:00"_s, u"09:00"_s, u"12:00"_s, u"15:00"_s, u"18:00"_s, u"21:00"_s, u"24:00"_s}, u"15.12.2026"_s},
        TimeCase{"AWholeDay", At(Day, QTime(0, 30)), At(Day, QTime(23, 30)), 20,
                 {u"00:00"_s, u"02:00"_s, u"04:00"_s, u"06:00"_s, u"08:00"_s, u"10:00"_s, u"12:00"_s, u"14:00"_s,
                  u"16:00"_s, u"18:00"_s, u"20:00"_s, u"22:00"_s, u"24:00"_s},
                 u"15.12.2026"_s},
        // Room around the records reaches into the days before and after, where every step would
        // write an hour twice: the axis runs over days, and the last record needs room past 16.12.
        TimeCase{"ADayFromMidnightToMidnight", At(Day, QTime(0, 0, 5)), At(Day, QTime(23, 59)), 20,
                 {u"14.12"_s, u"15.12"_s, u"16.12"_s, u"17.12"_s}, QString()},
        // One minute widened by a step after it and one before.
        TimeCase{"OneRecord", At(Day, QTime(14, 57, 57)), At(Day, QTime(14, 57, 57)), 20,
                 {u"14:56"_s, u"14:57"_s, u"14:58"_s, u"14:59"_s}, u"15.12.2026"_s},
        // On the minute its point would stand on the plot's edge: the minute before gives it room.
        TimeCase{"OneRecordOnTheHour", At(Day, QTime(14, 0)), At(Day, QTime(14, 0)), 20,
                 {u"13:59"_s, u"14:00"_s, u"14:01"_s, u"14:02"_s}, u"15.12.2026"_s},
        // The midnight that ends the day is its 24:00.
        TimeCase{"MinutesToMidnight", At(Day, QTime(23, 41)), At(Day, QTime(23, 58)), 20,
                 {u"23:40"_s, u"23:45"_s, u"23:50"_s, u"23:55"_s, u"24:00"_s}, u"15.12.2026"_s}),
    [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

// A zone's clocks change at some midnights' distance; the ticks still stand on local midnights.
TEST(TimeAxes, DaysStayWholeWhereTheClocksChange)
{
    const QByteArray savedZone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    const QList<std::pair<QDate, QDate>> spans{{QDate(2024, 3, 20), QDate(2024, 4, 10)}, {QDate(2024, 10, 1), QDate(2024, 11, 20)}};
    for (const auto& [first, last] : spans) {
        SCOPED_TRACE(first.toString(Qt::ISODate).toStdString());
        for (const int maxTicks : {30, 8}) {
            const qint64 from = At(first, QTime(12, 0));
            const qint64 to = At(last, QTime(12, 0));
            ExpectWellFormed(ChartScales::TimeOf(from, to, Room, maxTicks), from, to, Room, maxTicks);
        }
    }
    if (savedZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedZone);
}

// A plot smaller than its markers, as a hidden one is, still gets axes, with a quarter of their
// length at the most for room.
TEST(ChartScales, APlotSmallerThanItsMarkersStillGetsAxes)
{
    const qint64 first = At(Day, QTime(10, 0));
    for (const double markerRoom : {0.5, 0.67, 1.0, 6.0, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(markerRoom);
        const ChartScales::Values values = ChartScales::ValuesOf(150, markerRoom, 1);
        EXPECT_GT(values.top, 150);
        EXPECT_LE(values.top, 2 * 150 / 0.75);
        EXPECT_NEAR(-values.min, 0.25 * (values.top - values.min), 1e-9);
        const qint64 last = first + 3 * 3600'000;
        ExpectWellFormed(ChartScales::TimeOf(first, last, markerRoom, 2), first, last, 0.25, 2);
    }
}

struct ValueCase {
    const char* name;
    double highest;
    double markerRoom;
    int maxSteps;
    double step;
    double top;
};

class ValueAxes : public testing::TestWithParam<ValueCase> {};

// From 0 to a round figure just above the highest value: a whole number of whole-number steps,
// with room for a marker below 0 and above the highest point, and the next lower figure too low.
TEST_P(ValueAxes, EndAtARoundFigureJustAboveTheHighest)
{
    const ValueCase& c = GetParam();
    const ChartScales::Values values = ChartScales::ValuesOf(c.highest, c.markerRoom, c.maxSteps);
    EXPECT_EQ(values.step, c.step);
    EXPECT_EQ(values.top, c.top);
    const double length = values.top - values.min;
    EXPECT_NEAR(-values.min, c.markerRoom * length, 1e-9);
    EXPECT_GE(values.top - c.highest, c.markerRoom * length);
    EXPECT_EQ(values.step, std::round(values.step));
    EXPECT_EQ(values.top / values.step, std::round(values.top / values.step));
    EXPECT_LE(values.top / values.step, std::max(c.maxSteps, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Highest, ValueAxes,
    testing::Values(ValueCase{"SpeedsInTwenties", 150, 0.025, 8, 20, 160},
                    ValueCase{"SpeedsInTwentyFives", 150, 0.025, 7, 25, 175},
                    // A highest value on a round figure gets the next, so its point is whole.
                    ValueCase{"HighestOnAFigure", 160, 0.025, 9, 20, 180},
                    ValueCase{"ErrorsInOnes", 3, 0.05, 4, 1, 4},
                    ValueCase{"ErrorsInTwos", 3, 0.05, 3, 2, 4},
                    ValueCase{"ErrorsInFives", 14, 0.05, 3, 5, 15},
                    ValueCase{"NoErrors", 0, 0.05, 3, 1, 1},
                    ValueCase{"ThousandsInTwoHundredFifties", 1100, 0.02, 5, 250, 1250},
                    ValueCase{"OneStepAtTheMost", 7, 0.05, 0, 10, 10}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

}  // namespace
