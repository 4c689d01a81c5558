// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogStamp.h"

#include <cmath>

namespace {

// The sign comes from the offset itself and the digits from its absolute value, so neither QTime
// field goes negative: -12600 seconds is 210 minutes and gives "-03:30". Seconds beyond a whole
// minute are dropped.
QString OffsetText(int offsetFromUtc)
{
    const int minutes = std::abs(offsetFromUtc) / 60;
    const QString hoursAndMinutes = QTime(minutes / 60, minutes % 60).toString(QStringLiteral("HH:mm"));
    return (offsetFromUtc < 0 ? QStringLiteral("-") : QStringLiteral("+")) + hoursAndMinutes;
}

// Digits at [from, from + count) as a number; none if any is not an ASCII digit.
std::optional<int> Digits(QStringView text, qsizetype from, qsizetype count)
{
    // The range is not checked against the text, so the caller must have checked the length first;
    // Read does.
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

bool Signs(QStringView text, std::initializer_list<std::pair<qsizetype, char16_t>> signs)
{
    for (const auto& [at, sign] : signs) {
        if (text[at] != sign)
            return false;
    }
    return true;
}

}  // namespace

QString KeyLogStamp::text() const
{
    // The instant is shown on the clock of its own offset, not the reader's time zone; the format
    // then drops its milliseconds.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(at, Qt::OffsetFromUTC, offsetFromUtc);
    return when.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + OffsetText(offsetFromUtc);
}

std::optional<KeyLogStamp> KeyLogStamp::Read(QStringView text)
{
    constexpr qsizetype LocalLength = 19;
    // Only two lengths pass, 20 with Z and 25 with a signed offset, which keeps every fixed
    // position read below inside the text.
    const bool utc = text.size() == LocalLength + 1 && text.back() == u'Z';
    if (!utc && text.size() != LocalLength + 6)
        return std::nullopt;
    if (!Signs(text, {{4, u'-'}, {7, u'-'}, {10, u'T'}, {13, u':'}, {16, u':'}}))
        return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    int offset = 0;
    if (!utc) {
        const QChar sign = text[LocalLength];
        const auto offsetHours = Digits(text, 20, 2), offsetMinutes = Digits(text, 23, 2);
        if ((sign != u'+' && sign != u'-') || text[22] != u':' || !offsetHours || !offsetMinutes || *offsetHours > 14
            || *offsetMinutes > 59)
            return std::nullopt;
        // The sign covers hours and minutes alike: "-03:30" gives -(10800 + 1800) = -12600.
        offset = (sign == u'-' ? -1 : 1) * (*offsetHours * 3600 + *offsetMinutes * 60);
    }
    // Digits alone admit a month 13 or a February 30; the validity checks turn those away.
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // The fields are local to the offset, so 14:20:33+03:00 is stored as the instant 11:20:33 UTC.
    const QDateTime when(date, time, Qt::OffsetFromUTC, offset);
    return KeyLogStamp{when.toMSecsSinceEpoch(), offset};
}
