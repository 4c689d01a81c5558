// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// The first line of a results-log record: the date in the user's short date format, a space, and
// the time in the user's long time format.
QString FormatRecordStamp(const QDateTime& when, const QLocale& locale);

// Reads first lines back as instants, in milliseconds since the epoch. The trainer's own format
// under the given settings comes first; a learner's system may have run under other settings for
// a while, so the formats of English (United States, and C) and Russian follow, then
// "dd.MM.yyyy H:mm:ss" and ISO 8601. A two-digit year is one of 2000-2099.
class RecordStampReader {
public:
    explicit RecordStampReader(const QLocale& locale);

    std::optional<qint64> read(QStringView stamp);

private:
    struct Format {
        // Month names and AM/PM are read in the language they were written in.
        QLocale locale;
        QString date;
        QString time;
        qsizetype spacesInDate = 0;
        bool twoDigitYear = false;
        // Records of one day follow one another, so the last date read is kept.
        QString lastDateText;
        QDate lastDate;
    };
    // Local midnight of a day, and whether the day keeps one offset from UTC throughout.
    struct Day {
        QDate date;
        qint64 midnight = 0;
        bool steadyOffset = false;
    };

    void addFormat(const QLocale& locale, QString date, QString time);
    std::optional<qint64> readAs(Format& format, QStringView stamp);
    QDate readDate(Format& format, QStringView text) const;
    qint64 localInstant(QDate date, QTime time);

    std::vector<Format> formats_;
    // Local-time lookups are slow; the day's midnight is looked up once for its records, which
    // follow one another, and the time of day added.
    Day day_;
};
