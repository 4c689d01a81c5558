// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiText.h"
#include "RecordLines.h"
#include "ResultsLogReader.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Logs are built as lines of text, encoded as the trainer's bytes and given to a reader, and the
// tests compare the records found and the runs skipped. The locale passed to the reader matters
// for the dates: this one is the default, and the other two bring the twelve-hour clock and the
// two-digit year.
const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QLocale American(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

struct Reading {
    QList<ResultsRecord> records;
    int unreadRuns = 0;
};

// Each call makes a new reader, so nothing is carried from one log to the next. The count of runs
// is taken after the read that raises it.
Reading Read(const QByteArray& bytes, const QLocale& locale = Russian)
{
    ResultsLogReader reader(locale);
    Reading reading;
    reading.records = reader.read(bytes);
    reading.unreadRuns = reader.unreadRuns();
    return reading;
}

// The last line gets its line end too. Cases that need it open cut it off again with chopped(2).
QByteArray Crlf(const QStringList& lines)
{
    return AnsiText::Encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A record's lines as given, without its empty fifth line.
QStringList Record(const QString& stamp, const QString& seconds, int errors, const QString& verdict)
{
    return {stamp, QStringLiteral("Скорость печати: %1 символов в секунду.").arg(seconds),
            QStringLiteral("Набранно 15 символов. Допущенно %1 ошибок.").arg(errors), verdict};
}

// The four lines that carry a record, with 1 error and grade 8. The empty fifth line is dropped so
// that each case decides whether one follows. Stamp and seconds go in as text, so a case can pass
// ones that are malformed.
QStringList Accepted(const QString& stamp = QStringLiteral("14.12.2024 10:47:03"), const QString& seconds = QStringLiteral("0,8"))
{
    return RecordLines::OfExercise(stamp, seconds, 1, 8).mid(0, 4);
}

// Taken in the time zone of the machine, so the expected instants hold wherever the tests run.
qint64 Local(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toMSecsSinceEpoch();
}

// --- Damaged and hand-made logs ---

struct DamagedLog {
    const char* name;
    QByteArray bytes;
    qsizetype records;
    // Stray lines in a row count as one run however many they are, and an empty line among them
    // does not split it.
    int unreadRuns;
};

class DamagedLogs : public testing::TestWithParam<DamagedLog> {};

TEST_P(DamagedLogs, CountTheWholeRecordsAndTheRunsSkipped)
{
    const Reading reading = Read(GetParam().bytes);
    EXPECT_EQ(reading.records.size(), GetParam().records);
    EXPECT_EQ(reading.unreadRuns, GetParam().unreadRuns);
}

// The lines are gathered before they are joined, so one line end stands between two parts and no
// empty line appears unless a part brings it.
QByteArray Join(const QList<QStringList>& parts)
{
    QStringList lines;
    for (const QStringList& part : parts)
        lines += part;
    return Crlf(lines);
}

// One empty line, not an empty list, which would add nothing to a log.
const QStringList Empty{QString()};
const QStringList Garbage{QStringLiteral("что-то другое")};

// A line is counted as skipped only once the lines after it show that no record begins there. So
// one stray line or three lines of a record at the end give 0 runs, while four whole lines with a
// bad number give 1. The first line may be any text, since a stamp that is no date does not spoil
// a record. 400 zeros after the comma put the number below the smallest double, and such a record
// is refused, not read as zero seconds.
INSTANTIATE_TEST_SUITE_P(
    Logs, DamagedLogs,
    testing::Values(
        DamagedLog{"Empty", QByteArray(), 0, 0},
        DamagedLog{"LastFifthLineMissing", Join({Accepted(), Empty, Accepted()}), 2, 0},
        DamagedLog{"ManyEmptyLinesAreNoDamage", Join({Empty, Empty, Accepted(), Empty, Empty, Empty, Accepted()}), 2, 0},
        DamagedLog{"LastRecordCutShort", Join({Accepted(), Empty, Accepted().mid(0, 3)}), 1, 0},
        DamagedLog{"FourthLineNotEnded", Join({Accepted(), Empty}) + Crlf(Accepted()).chopped(2), 1, 0},
        DamagedLog{"OneRunOfStrayLines", Join({Accepted(), Garbage, Garbage, Empty, Garbage, Accepted()}), 2, 1},
        DamagedLog{"TwoRuns", Join({Garbage, Accepted(), Garbage, Accepted()}), 2, 2},
        DamagedLog{"StrayLinesAtTheEndMayBeginARecord", Join({Accepted(), Garbage}), 1, 0},
        DamagedLog{"RecordWithABrokenLine",
                   Join({Accepted(), Record(QStringLiteral("14.12.2024 10:48:00"), QStringLiteral("0,8"), 1,
                                            QStringLiteral("ОЦЕНКА БАЛЛОВ.")),
                         Accepted()}),
                   2, 1},
        DamagedLog{"LinesOutOfOrder", Join({Accepted().mid(1), Accepted().mid(0, 1), Accepted()}), 1, 1},
        DamagedLog{"LineFeedsOnly", Crlf(Accepted() + Empty + Accepted()).replace("\r\n", "\n"), 2, 0},
        DamagedLog{"LoneCarriageReturnsAreNoText", Crlf(Accepted()).replace("\r\n", "\r\r\n"), 1, 0},
        DamagedLog{"ByteTwentySixEndsTheFile", Crlf(Accepted()) + '\x1a' + Crlf(Accepted()), 1, 0},
        DamagedLog{"ByteTwentySixEndsTheFourthLine", Crlf(Accepted()).chopped(2) + '\x1a', 1, 0},
        DamagedLog{"NumbersWithSignsOrBlanksAreNoNumbers",
                   Join({Accepted(QStringLiteral("14.12.2024 10:47:03"), QStringLiteral("+0,8")),
                         Accepted(QStringLiteral("14.12.2024 10:47:03"), QStringLiteral(" 0,8")),
                         Accepted(QStringLiteral("14.12.2024 10:47:03"), QStringLiteral("0,")),
                         Accepted(QStringLiteral("14.12.2024 10:47:03"), QStringLiteral("0,8,1"))}),
                   0, 1},
        DamagedLog{"SecondsBeyondADouble", Crlf(Accepted(QStringLiteral("x"), QStringLiteral("0,") + QString(400, u'0') + u'1')), 0, 1},
        DamagedLog{"CountsLongerThanAnyTheTrainerWrites",
                   Crlf(Record(QStringLiteral("14.12.2024 10:47:03"), QStringLiteral("0,8"), 0,
                               QStringLiteral("ОЦЕНКА 99999999999 БАЛЛОВ."))),
                   0, 1},
        DamagedLog{"NotAcceptedExactly",
                   Join({Record(QStringLiteral("x"), QStringLiteral("1"), 2, QStringLiteral("Результат не засчитан.")),
                         Record(QStringLiteral("x"), QStringLiteral("1"), 2, QStringLiteral("Результат не засчитан"))}),
                   1, 1}),
    [](const testing::TestParamInfo<DamagedLog>& info) { return std::string(info.param.name); });

// Speed is in characters a minute: 60 / 1.25 = 48. With zero seconds there is no speed at all.
// Grade 0 still counts as accepted, so the grade cannot be used to tell whether a result was. The
// period in "1.25" is read under the Russian locale too.
TEST(ResultsLogReader, ReadsTheNumbersOfARecord)
{
    const Reading reading = Read(Join({Record(QStringLiteral("14.12.2024 10:47:03"), QStringLiteral("1.25"), 7,
                                              QStringLiteral("Результат не засчитан.")),
                                       Record(QStringLiteral("14.12.2024 10:47:03"), QStringLiteral("0"), 0,
                                              QStringLiteral("ОЦЕНКА 0 БАЛЛОВ."))}));
    ASSERT_EQ(reading.records.size(), 2);
    EXPECT_DOUBLE_EQ(reading.records[0].secondsPerCharacter, 1.25);
    EXPECT_DOUBLE_EQ(*reading.records[0].speed(), 48);
    EXPECT_EQ(reading.records[0].errors, 7);
    EXPECT_FALSE(reading.records[0].accepted());
    EXPECT_TRUE(reading.records[1].accepted());
    EXPECT_EQ(reading.records[1].grade, 0);
    EXPECT_FALSE(reading.records[1].speed().has_value());
}

// --- Dates ---

struct Stamp {
    const char* name;
    QLocale locale;
    QString text;
    // Empty where the stamp cannot be read. The record is still expected, without a time.
    std::optional<qint64> time;
};

class Stamps : public testing::TestWithParam<Stamp> {};

TEST_P(Stamps, ReadAsTheTrainerOrAPersonWroteThem)
{
    const Reading reading = Read(Crlf(Accepted(GetParam().text)), GetParam().locale);
    ASSERT_EQ(reading.records.size(), 1);
    EXPECT_EQ(reading.records[0].time, GetParam().time);
    // The stamp's own text is kept only where no time could be read from it.
    EXPECT_EQ(reading.records[0].unreadStamp, GetParam().time ? QString() : GetParam().text);
}

// The 24 of a short year is 2024, and 2:05:09 PM is 14:05:09. An ISO stamp with Z is an instant in
// UTC, while one without it is local time. A day or an hour that does not exist is refused rather
// than carried over into the next: 31.02 does not become a day in March.
INSTANTIATE_TEST_SUITE_P(
    Dates, Stamps,
    testing::Values(
        Stamp{"Trainers", Russian, QStringLiteral("14.12.2024 10:47:03"), Local(2024, 12, 14, 10, 47, 3)},
        Stamp{"AmericanAfternoon", American, QStringLiteral("12/14/24 2:05:09 PM"), Local(2024, 12, 14, 14, 5, 9)},
        Stamp{"TwoDigitYearIsThisCentury", German,
              QStringLiteral("29.02.24 00:00:00"), Local(2024, 2, 29, 0, 0, 0)},
        Stamp{"RussianUnderOtherSettings", American, QStringLiteral("14.12.2024 9:05:03"), Local(2024, 12, 14, 9, 5, 3)},
        Stamp{"IsoLocal", Russian, QStringLiteral("2024-12-14T10:47:03"), Local(2024, 12, 14, 10, 47, 3)},
        Stamp{"IsoUtc", Russian, QStringLiteral("2024-12-14T10:47:03Z"),
              QDateTime(QDate(2024, 12, 14), QTime(10, 47, 3), Qt::UTC).toMSecsSinceEpoch()},
        Stamp{"NoSuchDay", Russian, QStringLiteral("31.02.2024 10:47:03"), std::nullopt},
        Stamp{"NoSuchTime", Russian, QStringLiteral("14.12.2024 25:47:03"), std::nullopt},
        Stamp{"TimeMissing", Russian, QStringLiteral("14.12.2024"), std::nullopt},
        Stamp{"TrailingText", Russian, QStringLiteral("14.12.2024 10:47:03 вечер"), std::nullopt},
        Stamp{"NoDate", Russian, QStringLiteral("вчера"), std::nullopt}),
    [](const testing::TestParamInfo<Stamp>& info) { return std::string(info.param.name); });

// The seconds as trainers write them under either separator. One that cuts at a comma only
// appends ",0" to the whole text under a period separator, whole seconds or not.
struct SecondsText {
    const char* text;
    // Empty where the text is no number, which costs the whole record and not just its seconds.
    std::optional<double> seconds;
};

class SecondsTexts : public testing::TestWithParam<SecondsText> {};

TEST_P(SecondsTexts, ReadAsTheTrainerMeantThem)
{
    const Reading reading = Read(Crlf(Accepted(QStringLiteral("14.12.2024 10:47:03"), QString::fromLatin1(GetParam().text))));
    ASSERT_EQ(reading.records.size(), GetParam().seconds ? 1 : 0);
    if (GetParam().seconds) {
        EXPECT_DOUBLE_EQ(reading.records[0].secondsPerCharacter, *GetParam().seconds);
    }
}

// Only an exact ",0" behind a number with a period is taken as appended: "1.5,0" is 1.5, but ",00"
// and ",1" are refused. "1,5,0" is refused as well, since a trainer that cuts at commas would have
// found the first one. The period needs digits on both sides, so ".5,0" and "1.,0" fail.
INSTANTIATE_TEST_SUITE_P(
    Texts, SecondsTexts,
    testing::Values(SecondsText{"0,8", 0.8}, SecondsText{"4.0", 4}, SecondsText{"1.5", 1.5}, SecondsText{"4,0", 4},
                    SecondsText{"1.5,0", 1.5}, SecondsText{"0.866666666666667,0", 0.866666666666667},
                    SecondsText{"1.5,00", std::nullopt}, SecondsText{"1,5,0", std::nullopt},
                    SecondsText{"1.5.0", std::nullopt}, SecondsText{".5,0", std::nullopt},
                    SecondsText{"1.,0", std::nullopt}, SecondsText{"1.5,1", std::nullopt}),
    // "1.5,0" is named 1p5c0.
    [](const testing::TestParamInfo<SecondsText>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, and they must
        // differ from each other, so the two separators get different letters.
        std::string name;
        for (const char* c = info.param.text; *c; ++c)
            name += *c == '.' ? 'p' : *c == ',' ? 'c' : *c;
        return name;
    });

// A day the clocks change has an hour twice or not at all; every time written on it reads back
// as the instant it was written.
TEST(RecordStampReader, TimesOnTheDaysTheClocksChange)
{
    const QByteArray savedZone = qgetenv("TZ");
    // In this zone the clocks skip from 2:00 to 3:00 on 31 March 2024 and go back from 3:00 to
    // 2:00 on 27 October. The day after that is an ordinary one.
    qputenv("TZ", "Europe/Berlin");
    for (const QDate day : {QDate(2024, 3, 31), QDate(2024, 10, 27), QDate(2024, 10, 28)}) {
        // One reader serves a whole day and gets its times in the order they passed.
        RecordStampReader reader(Russian);
        // addSecs counts time that really passes, so the steps go through the repeated hour twice
        // and jump over the missing one: 138 steps in March, 150 on 27 October and 144 the day
        // after.
        for (QDateTime when = day.startOfDay(); when.date() == day; when = when.addSecs(10 * 60)) {
            SCOPED_TRACE(when.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(reader.read(FormatRecordStamp(when, Russian)), when.toMSecsSinceEpoch());
        }
    }
    // The zone belongs to the whole process, and other tests here reckon in local time. A variable
    // that was not set is removed again instead of being left empty. The checks in the loop do not
    // stop the test, so this is reached even when one fails.
    if (savedZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedZone);
}

// --- A growing log ---

// However the file's bytes arrive, and a record cut at any byte among them, the records and the
// runs skipped are those of the whole file read at once.
TEST(ResultsLogReader, PiecesReadAsTheWhole)
{
    const QByteArray log = Join({Garbage, Accepted(), Empty, Record(QStringLiteral("вчера"), QStringLiteral("2"), 3,
                                                                      QStringLiteral("Результат не засчитан.")),
                                 Garbage, Empty, Accepted()});
    const Reading whole = Read(log);
    // Guards the comparisons below: were nothing read from the whole log, pieces that also gave
    // nothing would pass.
    ASSERT_EQ(whole.records.size(), 3);
    // Both ends are included, so the first or the second piece is empty once.
    for (qsizetype cut = 0; cut <= log.size(); ++cut) {
        ResultsLogReader reader(Russian);
        QList<ResultsRecord> records = reader.read(log.first(cut));
        records += reader.read(log.sliced(cut));
        EXPECT_EQ(records, whole.records) << "cut at " << cut;
        EXPECT_EQ(reader.unreadRuns(), whole.unreadRuns) << "cut at " << cut;
    }
}

// chopped(1) leaves the CR of the fourth line but not its LF, and that single byte then completes
// the record. The empty fifth line that comes later gives neither a second record nor a skipped
// run.
TEST(ResultsLogReader, ARecordCountsOnceItsFourthLineHasEnded)
{
    const QByteArray record = Crlf(Accepted());
    ResultsLogReader reader(Russian);
    EXPECT_TRUE(reader.read(record.chopped(1)).isEmpty());
    EXPECT_EQ(reader.read(record.last(1)).size(), 1);
    EXPECT_TRUE(reader.read(QByteArrayLiteral("\r\n")).isEmpty());
    EXPECT_EQ(reader.unreadRuns(), 0);
}

}  // namespace
