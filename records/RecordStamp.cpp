// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordStamp.h"

#include <algorithm>
#include <array>

namespace {

// The user's long time format without the time zone ('t' outside quoted text) it may carry.
QString longTimeFormatWithoutZone(const QLocale& locale)
{
    QString format;
    bool quoted = false;
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t'))
            format += c;
    }
    return format.trimmed();
}

// Where the time begins: after as many spaces as the date format holds, and one more.
qsizetype timeStart(QStringView stamp, qsizetype spacesInDate)
{
    qsizetype space = -1;
    for (qsizetype i = 0; i <= spacesInDate; ++i) {
        space = stamp.indexOf(QLatin1Char(' '), space + 1);
        if (space < 0)
            return -1;
    }
    return space + 1;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a time whose format holds hours, minutes, seconds and signs only, as most long time
// formats do, without Qt's general parser: that parser takes most of the time a large log takes
// to read. None for any other format or a text that does not fit: Qt's parser decides those.
std::optional<QTime> readNumericTime(QStringView text, QStringView format)
{
    // Hours, minutes, seconds; 'h' reads as 'H' in a format without AM/PM.
    constexpr QStringView FieldLetters = u"Hms";
    std::array<int, 3> fields{};
    qsizetype at = 0;
    for (qsizetype f = 0; f < format.size();) {
        const QChar letter = format[f] == u'h' ? QChar(u'H') : format[f];
        const qsizetype field = FieldLetters.indexOf(letter);
        if (field < 0) {
            const bool sign = !letter.isLetter() && letter != u'\'';
            if (!sign || at == text.size() || text[at] != letter)
                return std::nullopt;
            ++at;
            ++f;
            continue;
        }
        const qsizetype width = f + 1 < format.size() && format[f + 1] == format[f] ? 2 : 1;
        f += width;
        const qsizetype first = at;
        while (at < text.size() && at - first < 2 && IsAsciiDigit(text[at]))
            fields[field] = fields[field] * 10 + (text[at++].unicode() - u'0');
        if (at - first < width)
            return std::nullopt;
    }
    const QTime time(fields[0], fields[1], fields[2]);
    return at == text.size() && time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

}  // namespace

QString FormatRecordStamp(const QDateTime& when, const QLocale& locale)
{
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(when.time(), longTimeFormatWithoutZone(locale));
}

RecordStampReader::RecordStampReader(const QLocale& locale)
{
    for (const QLocale& writtenUnder : {locale, QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(),
                                        QLocale(QLocale::Russian, QLocale::Russia)})
        addFormat(writtenUnder, writtenUnder.dateFormat(QLocale::ShortFormat), longTimeFormatWithoutZone(writtenUnder));
    addFormat(QLocale::c(), QStringLiteral("dd.MM.yyyy"), QStringLiteral("H:mm:ss"));
}

// A format already tried would only fail again.
void RecordStampReader::addFormat(const QLocale& locale, QString date, QString time)
{
    const bool known = std::ranges::any_of(formats_, [&](const Format& format) {
        return format.date == date && format.time == time && format.locale == locale;
    });
    if (known)
        return;
    Format format;
    format.locale = locale;
    format.spacesInDate = date.count(QLatin1Char(' '));
    format.twoDigitYear = date.contains(QLatin1String("yy")) && !date.contains(QLatin1String("yyyy"));
    format.date = std::move(date);
    format.time = std::move(time);
    formats_.push_back(std::move(format));
}

std::optional<qint64> RecordStampReader::read(QStringView stamp)
{
    for (Format& format : formats_) {
        if (const std::optional<qint64> instant = readAs(format, stamp))
            return instant;
    }
    const QDateTime iso = QDateTime::fromString(stamp.toString(), Qt::ISODate);
    if (iso.isValid())
        return iso.toMSecsSinceEpoch();
    return std::nullopt;
}

std::optional<qint64> RecordStampReader::readAs(Format& format, QStringView stamp)
{
    const qsizetype start = timeStart(stamp, format.spacesInDate);
    if (start < 0)
        return std::nullopt;
    const QDate date = readDate(format, stamp.first(start - 1));
    if (!date.isValid())
        return std::nullopt;
    const QStringView timeText = stamp.sliced(start);
    std::optional<QTime> numeric = readNumericTime(timeText, format.time);
    const QTime time = numeric ? *numeric : format.locale.toTime(timeText.toString(), format.time);
    if (!time.isValid())
        return std::nullopt;
    return localInstant(date, time);
}

QDate RecordStampReader::readDate(Format& format, QStringView text) const
{
    if (text == format.lastDateText)
        return format.lastDate;
    QDate date = format.locale.toDate(text.toString(), format.date);
    // Qt reads "yy" as 1900-1999; the trainer wrote this century's dates.
    if (format.twoDigitYear && date.isValid())
        date = date.addYears(100);
    format.lastDateText = text.toString();
    format.lastDate = date;
    return date;
}

qint64 RecordStampReader::localInstant(QDate date, QTime time)
{
    if (day_.date != date) {
        const QDateTime midnight(date, QTime(0, 0));
        const QDateTime next(date.addDays(1), QTime(0, 0));
        day_ = Day{date, midnight.toMSecsSinceEpoch(), midnight.offsetFromUtc() == next.offsetFromUtc()};
    }
    // On a day the clocks change, the time of day is looked up as it stands.
    if (!day_.steadyOffset)
        return QDateTime(date, time).toMSecsSinceEpoch();
    return day_.midnight + time.msecsSinceStartOfDay();
}
