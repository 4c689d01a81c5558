// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartScales.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr qint64 SecondsInHour = 60 * 60;
constexpr std::array<int, 6> HourSteps{1, 2, 3, 4, 6, 12};

QDateTime Local(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
}

// Ticks from the one at or before `from` to the first at or after `to`, two at least, each made
// from the one before; none when they are more than maxTicks.
template <typename Next>
std::optional<QList<QDateTime>> Ticks(QDateTime first, qint64 to, int maxTicks, Next next)
{
    QList<QDateTime> ticks{std::move(first)};
    while (ticks.size() < 2 || ticks.back().toMSecsSinceEpoch() < to) {
        if (ticks.size() == maxTicks)
            return std::nullopt;
        ticks.append(next(ticks.back()));
    }
    return ticks;
}

// Whole hours a whole number of hours apart, on multiples of the step: 09:00, 12:00, 15:00.
QList<QDateTime> HourTicks(qint64 from, qint64 to, int maxTicks)
{
    const QDateTime start = Local(from);
    for (const int step : HourSteps) {
        const QDateTime first(start.date(), QTime(start.time().hour() / step * step, 0));
        const auto next = [step](const QDateTime& tick) { return tick.addSecs(step * SecondsInHour); };
        // Half days fit whatever the room: a day and its margins take three ticks or four.
        const int most = step == HourSteps.back() ? std::numeric_limits<int>::max() : maxTicks;
        if (const auto ticks = Ticks(first, to, most, next))
            return *ticks;
    }
    return {};
}

// Midnights a whole number of days apart: 1, 2, 3 days, then weeks, two weeks, four and so on.
QList<QDateTime> DayTicks(qint64 from, qint64 to, int maxTicks)
{
    const QDate start = Local(from).date();
    for (qint64 step = 1;; step = step < 3 ? step + 1 : step == 3 ? 7 : step * 2) {
        const auto next = [step](const QDateTime& tick) { return tick.date().addDays(step).startOfDay(); };
        if (const auto ticks = Ticks(start.startOfDay(), to, maxTicks, next))
            return *ticks;
    }
}

ChartScales::Time Axis(const QList<QDateTime>& ticks, bool hours)
{
    ChartScales::Time time;
    time.from = ticks.front().toMSecsSinceEpoch();
    time.to = ticks.back().toMSecsSinceEpoch();
    const bool oneYear = ticks.front().date().year() == ticks.back().date().year();
    const QString format = hours ? QStringLiteral("HH:mm") : oneYear ? QStringLiteral("dd.MM") : QStringLiteral("dd.MM.yy");
    for (const QDateTime& tick : ticks) {
        time.ticks.append(tick.toMSecsSinceEpoch());
        time.labels.append(tick.toString(format));
    }
    return time;
}

// Steps of whole numbers, each a round figure: 1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, ...
double NextStep(double step)
{
    const double magnitude = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double leading = step / magnitude;
    if (leading < 1.5)
        return 2 * magnitude;
    if (leading < 3)
        return magnitude >= 10 && leading < 2.25 ? 2.5 * magnitude : 5 * magnitude;
    return 10 * magnitude;
}

}  // namespace

ChartScales::Time ChartScales::TimeOf(qint64 first, qint64 last, double markerRoom, int maxTicks)
{
    maxTicks = std::max(maxTicks, 2);
    const bool oneDay = Local(first).date() == Local(last).date();
    qint64 room = 0;
    Time time;
    // The room a marker takes grows with the span it is a part of: a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        const QList<QDateTime> ticks = oneDay ? HourTicks(first - room, last + room, maxTicks)
                                              : DayTicks(first - room, last + room, maxTicks);
        time = Axis(ticks, oneDay);
        const qint64 needed = qint64(std::ceil(markerRoom * double(time.to - time.from)));
        if (first - time.from >= needed && time.to - last >= needed)
            break;
        room = needed;
    }
    if (oneDay)
        time.day = Local(first).toString(QStringLiteral("dd.MM.yyyy"));
    return time;
}

ChartScales::Values ChartScales::ValuesOf(double highest, double markerRoom, int maxSteps)
{
    highest = std::isfinite(highest) ? std::max(highest, 0.0) : 0.0;
    maxSteps = std::max(maxSteps, 1);
    // The room below 0 and above the highest point is markerRoom of the whole length, top + room.
    const auto room = [markerRoom](double top) { return markerRoom * top / (1 - markerRoom); };
    for (double step = 1;; step = NextStep(step)) {
        double top = std::max(1.0, std::ceil(highest / step)) * step;
        while (top - highest < room(top))
            top += step;
        if (top / step <= maxSteps)
            return {-room(top), top, step};
    }
}
