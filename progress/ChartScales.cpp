// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartScales.h"

#include "RussianFormat.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr qint64 SecondsInHour = 60 * 60;
// At most this part of an axis goes to room at each end: a plot smaller than its markers (a
// hidden one, say) shows them cut rather than lose its axis to room.
constexpr double MostRoom = 0.25;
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

bool Distinct(const QStringList& labels)
{
    return QSet<QString>(labels.begin(), labels.end()).size() == labels.size();
}

template <typename Label>
ChartScales::Time Labelled(const QList<QDateTime>& ticks, Label label)
{
    ChartScales::Time time;
    time.from = ticks.front().toMSecsSinceEpoch();
    time.to = ticks.back().toMSecsSinceEpoch();
    for (const QDateTime& tick : ticks) {
        time.ticks.append(tick.toMSecsSinceEpoch());
        time.labels.append(label(tick));
    }
    return time;
}

// An axis of the day's whole hours a whole number of hours apart, on multiples of the step
// (09:00, 12:00, 15:00), the midnight after the day written 24:00; none when even half days take
// more than maxTicks, or an hour would be written twice (records all day long, with room).
std::optional<ChartScales::Time> HoursAxis(QDate day, qint64 from, qint64 to, int maxTicks)
{
    const QDateTime start = Local(from);
    for (const int step : HourSteps) {
        const QDateTime first(start.date(), QTime(start.time().hour() / step * step, 0));
        const auto ticks = Ticks(first, to, maxTicks,
                                 [step](const QDateTime& tick) { return tick.addSecs(step * SecondsInHour); });
        if (!ticks)
            continue;
        ChartScales::Time time = Labelled(*ticks, [day](const QDateTime& tick) {
            const bool dayOver = tick.date() > day && tick.time() == QTime(0, 0);
            return dayOver ? QStringLiteral("24:00") : tick.toString(QStringLiteral("HH:mm"));
        });
        time.day = RussianFormat::Date(day);
        return Distinct(time.labels) ? std::optional(time) : std::nullopt;
    }
    return std::nullopt;
}

// An axis of midnights a whole number of days apart: 1, 2, 3 days, then weeks, two weeks, four
// and so on.
ChartScales::Time DaysAxis(qint64 from, qint64 to, int maxTicks)
{
    const QDate start = Local(from).date();
    for (qint64 step = 1;; step = step < 3 ? step + 1 : step == 3 ? 7 : step * 2) {
        const auto ticks = Ticks(start.startOfDay(), to, maxTicks, [step](const QDateTime& tick) {
            return tick.date().addDays(step).startOfDay();
        });
        if (!ticks)
            continue;
        const QString format = ticks->front().date().year() == ticks->back().date().year() ? QStringLiteral("dd.MM")
                                                                                            : QStringLiteral("dd.MM.yy");
        return Labelled(*ticks, [&format](const QDateTime& tick) { return tick.toString(format); });
    }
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
    markerRoom = std::clamp(markerRoom, 0.0, MostRoom);
    const QDate day = Local(first).date();
    const bool oneDay = day == Local(last).date();
    qint64 room = 0;
    Time time;
    // The room a marker takes grows with the span it is a part of: a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        const std::optional<Time> hours = oneDay ? HoursAxis(day, first - room, last + room, maxTicks) : std::nullopt;
        time = hours ? *hours : DaysAxis(first - room, last + room, maxTicks);
        const qint64 needed = qint64(std::ceil(markerRoom * double(time.to - time.from)));
        if (first - time.from >= needed && time.to - last >= needed)
            break;
        room = needed;
    }
    return time;
}

ChartScales::Values ChartScales::ValuesOf(double highest, double markerRoom, int maxSteps)
{
    highest = std::isfinite(highest) ? std::max(highest, 0.0) : 0.0;
    maxSteps = std::max(maxSteps, 1);
    markerRoom = std::clamp(markerRoom, 0.0, MostRoom);
    // The room below 0 and above the highest point is markerRoom of the whole length, top + room.
    const auto room = [markerRoom](double top) { return markerRoom * top / (1 - markerRoom); };
    // The first tick above the highest point ends the axis; a step too fine to leave the room
    // there gives way to the next coarser one, so the axis never runs a whole step past it.
    for (double step = 1;; step = NextStep(step)) {
        const double top = (std::floor(highest / step) + 1) * step;
        if (top - highest >= room(top) && top / step <= maxSteps)
            return {-room(top), top, step};
    }
}
