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

constexpr qint64 SecondsInMinute = 60;
constexpr qint64 SecondsInHour = 60 * SecondsInMinute;
// At most this part of an axis goes to room at each end: a plot smaller than its markers (a
// hidden one, say) shows them cut rather than lose its axis to room.
constexpr double MostRoom = 0.25;
constexpr std::array<int, 6> HourSteps{1, 2, 3, 4, 6, 12};
// Records closer together than this are ticked in minutes, at most eight ticks and at least four.
constexpr qint64 MinutesBelowMilliseconds = 6 * SecondsInHour * 1000;
constexpr std::array<int, 7> MinuteSteps{1, 2, 5, 10, 15, 30, 60};
constexpr int MostMinuteTicks = 8;
constexpr int LeastMinuteTicks = 4;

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

// An axis of clock times: "09:00", "09:30", and "24:00" for a last tick on the midnight after
// the first tick's day. Its title names the day, or the two days that it crosses midnight between.
ChartScales::Time ClockAxis(const QList<QDateTime>& ticks)
{
    const QDate day = ticks.front().date();
    const QDateTime& last = ticks.back();
    const bool endsTheDay = last.date() > day && last.time() == QTime(0, 0);
    ChartScales::Time time = Labelled(ticks, [&](const QDateTime& tick) {
        return endsTheDay && tick == last ? QStringLiteral("24:00") : tick.toString(QStringLiteral("HH:mm"));
    });
    const QDate lastDay = endsTheDay ? day : last.date();
    time.day = RussianFormat::Date(day);
    if (lastDay != day)
        time.day += u'–' + RussianFormat::Date(lastDay);
    return time;
}

// The tick on a multiple of `minutes` of the day at or before an instant.
QDateTime ClockTickBefore(qint64 instant, int minutes)
{
    const QDateTime at = Local(instant);
    const int ofDay = (at.time().hour() * 60 + at.time().minute()) / minutes * minutes;
    return {at.date(), QTime(ofDay / 60, ofDay % 60)};
}

// An axis of the day's whole hours a whole number of hours apart, on multiples of the step
// (09:00, 12:00, 15:00); none when even half days take more than maxTicks, or an hour would be
// written twice (records all day long, with room).
std::optional<ChartScales::Time> HoursAxis(qint64 from, qint64 to, int maxTicks)
{
    for (const int step : HourSteps) {
        const auto ticks = Ticks(ClockTickBefore(from, step * 60), to, maxTicks,
                                 [step](const QDateTime& tick) { return tick.addSecs(step * SecondsInHour); });
        if (!ticks)
            continue;
        const ChartScales::Time time = ClockAxis(*ticks);
        return Distinct(time.labels) ? std::optional(time) : std::nullopt;
    }
    return std::nullopt;
}

// An axis of whole minutes at the first step of MinuteSteps that takes no more than eight ticks
// (nor maxTicks), on multiples of the step (20:00, 20:05, 20:10), widened by whole steps until it
// shows four, each at the end with less room; none when even hours take more.
std::optional<ChartScales::Time> MinutesAxis(qint64 from, qint64 to, int maxTicks)
{
    const int most = std::min(maxTicks, MostMinuteTicks);
    for (const int step : MinuteSteps) {
        const qint64 stepSeconds = step * SecondsInMinute;
        auto ticks = Ticks(ClockTickBefore(from, step), to, most,
                           [stepSeconds](const QDateTime& tick) { return tick.addSecs(stepSeconds); });
        if (!ticks)
            continue;
        while (ticks->size() < std::min(LeastMinuteTicks, most)) {
            if (ticks->back().toMSecsSinceEpoch() - to <= from - ticks->front().toMSecsSinceEpoch())
                ticks->append(ticks->back().addSecs(stepSeconds));
            else
                ticks->prepend(ticks->front().addSecs(-stepSeconds));
        }
        return ClockAxis(*ticks);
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
    const bool minutes = last - first < MinutesBelowMilliseconds;
    const bool oneDay = Local(first).date() == Local(last).date();
    qint64 room = 0;
    Time time;
    // The room a marker takes grows with the span it is a part of: a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        const qint64 from = first - room;
        const qint64 to = last + room;
        std::optional<Time> clock = minutes ? MinutesAxis(from, to, maxTicks) : std::nullopt;
        if (!clock && oneDay)
            clock = HoursAxis(from, to, maxTicks);
        time = clock ? *clock : DaysAxis(from, to, maxTicks);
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
