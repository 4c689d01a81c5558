// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLog.h"
#include "KeyLogLine.h"
#include "KeyLogReader.h"
#include "KeyLogSamples.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Reading {
    QList<KeyLogRecord> records;
    int unreadableLines = 0;
};

// The bytes given in pieces of the size given, the last one shorter.
Reading ReadInPieces(QByteArrayView bytes, qsizetype pieceSize)
{
    KeyLogReader reader;
    Reading reading;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        reading.records += reader.read(bytes.sliced(at, std::min(pieceSize, bytes.size() - at)));
    reading.unreadableLines = reader.unreadableLines();
    return reading;
}

Reading Read(QByteArrayView bytes)
{
    return ReadInPieces(bytes, std::max<qsizetype>(bytes.size(), 1));
}

KeyLogRecord Later(KeyLogRecord record, int seconds)
{
    record.at += seconds * 1000;
    return record;
}

KeyLogRecord WeakLater(int seconds, QList<KeyHalf> focus)
{
    KeyLogRecord record = Later(RussianExercise(), seconds);
    record.kind = ExerciseKind::WeakKeys;
    record.focus = std::move(focus);
    return record;
}

const QList<KeyLogRecord> Exercises{
    RussianExercise(),
    Later(Exercise(ExerciseMode::Special, u"\"\\/1234567890`~", u"\\\"/123456789\b\r\x1b"), 60),
    WeakLater(120, {Rus(u'ж'), Rus(u'э')}),
    Later(Exercise(ExerciseMode::Mixed, u"qЖ%№wжe;&Ё,.Zz?", u"qЖ%№wжe;&Ё,.Zz?"), 180),
};

QByteArray Lines(const QList<KeyLogRecord>& records)
{
    QByteArray bytes;
    for (const KeyLogRecord& record : records)
        bytes += KeyLogLine::Compose(record);
    return bytes;
}

TEST(KeyLogReader, ReadsTheWritersLog)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("Klavishi.jsonl"));
    for (const KeyLogRecord& record : Exercises)
        KeyLog(path).append(record);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Reading reading = Read(file.readAll());
    EXPECT_EQ(reading.records, Exercises);
    EXPECT_EQ(reading.unreadableLines, 0);
}

// A log with damage of every kind but length: a line of garbage, an empty line, a line of JSON that
// is no record; CR LF line ends for the last lines.
QByteArray DamagedLog()
{
    return KeyLogLine::Compose(Exercises[0]) + "{\"at\":\n" + "\n" + "[]\r\n" + Lines(Exercises.mid(1)).replace("\n", "\r\n");
}

TEST(KeyLogReader, CountsTheUnreadableLines)
{
    const Reading reading = Read(DamagedLog());
    EXPECT_EQ(reading.records, Exercises);
    EXPECT_EQ(reading.unreadableLines, 3);
}

TEST(KeyLogReader, ReadsTheSameInPiecesOfEverySize)
{
    const QByteArray log = DamagedLog();
    for (qsizetype size = 1; size <= log.size(); ++size) {
        const Reading pieces = ReadInPieces(log, size);
        ASSERT_EQ(pieces.records, Exercises) << "pieces of " << size;
        ASSERT_EQ(pieces.unreadableLines, 3) << "pieces of " << size;
    }
}

TEST(KeyLogReader, LastLineWaitsForItsLineEnd)
{
    const QByteArray lines = Lines(Exercises.mid(0, 2));
    KeyLogReader reader;
    EXPECT_EQ(reader.read(QByteArrayView(lines).chopped(1)), Exercises.mid(0, 1));
    EXPECT_EQ(reader.unreadableLines(), 0);
    EXPECT_EQ(reader.read("\n"), Exercises.mid(1, 1));
    // A damaged line not yet ended is no damage yet: the trainer may be writing it.
    EXPECT_TRUE(reader.read("{\"at\":").isEmpty());
    EXPECT_EQ(reader.unreadableLines(), 0);
    EXPECT_TRUE(reader.read("\n").isEmpty());
    EXPECT_EQ(reader.unreadableLines(), 1);
}

// A record padded with spaces to one byte more than a line may hold, then one of exactly that
// length with its CR, then a short line.
TEST(KeyLogReader, LinesLongerThanMaxLengthAreUnreadable)
{
    const QByteArray record = KeyLogLine::Compose(Exercises[2]).chopped(1);
    const QByteArray padding(KeyLogLine::MaxLength - record.size(), ' ');
    const QByteArray log = padding + ' ' + record + '\n' + padding.chopped(1) + record + "\r\n" + KeyLogLine::Compose(Exercises[1]);
    for (const qsizetype size : {qsizetype(1), qsizetype(1000), KeyLogLine::MaxLength - 1, KeyLogLine::MaxLength,
                                 KeyLogLine::MaxLength + 1, log.size()}) {
        const Reading reading = ReadInPieces(log, size);
        EXPECT_EQ(reading.records, Exercises.mid(2, 1) + Exercises.mid(1, 1)) << "pieces of " << size;
        EXPECT_EQ(reading.unreadableLines, 1) << "pieces of " << size;
    }
}

TEST(KeyLogReader, RecordsOfTheSameFocusKeysShareOneList)
{
    const QList<KeyHalf> focus{Rus(u'ж'), Rus(u'э')};
    const Reading reading = Read(Lines({WeakLater(0, focus), WeakLater(60, focus), WeakLater(120, {Rus(u'ж')})}));
    ASSERT_EQ(reading.records.size(), 3);
    EXPECT_EQ(reading.records[0].focus, focus);
    EXPECT_EQ(reading.records[1].focus.constData(), reading.records[0].focus.constData());
    EXPECT_EQ(reading.records[2].focus, QList<KeyHalf>{Rus(u'ж')});
}

}  // namespace
