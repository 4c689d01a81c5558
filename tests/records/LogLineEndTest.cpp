// SPDX-License-Identifier: GPL-3.0-or-later
// A record appended to a log whose last line lacks its line end stands on a line of its own, and
// the bytes before it stay as they were.
#include "AnsiText.h"
#include "FilePermissionsApply.h"
#include "KeyLog.h"
#include "KeyLogReader.h"
#include "KeyLogSamples.h"
#include "RecordLines.h"
#include "ResultsLog.h"
#include "ResultsLogReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

enum class Log { Results, Keys };

QByteArray Cp1251(const char* utf8)
{
    return AnsiText::Encode(QString::fromUtf8(utf8));
}

const QByteArray SoundResults = Cp1251(
    "04.01.2027 01:51:10\r\n"
    "Скорость печати: 2,1 символов в секунду.\r\n"
    "Набранно 15 символов. Допущенно 0 ошибок.\r\n"
    "ОЦЕНКА 6 БАЛЛОВ.\r\n"
    "\r\n");
const QByteArray SoundKeyLine = R"({"at":"2027-01-04T01:51:10+03:00","keys":[["ж","ж",812],["э","э",912],)"
                                R"(["х","х",1012],["ъ","ъ",1112],["б","б",1212],["ю","ю",1312],["ё","ё",1412],)"
                                R"(["Ё","Ё",1512],["Ж","Ж",1612],["Э","Э",1712],["Х","Х",1812],["Ъ","Ъ",1912],)"
                                R"(["Б","Б",2012],["Ю","Ю",2112],["й","й",2212]],"mode":"rus","v":1})"
                                "\n";

void Append(Log log, const QString& path)
{
    if (log == Log::Results)
        ResultsLog(path).append(RecordLines::OfExercise(QStringLiteral("04.01.2027 01:52:38"), QStringLiteral("0,8"), 1, 7));
    else
        KeyLog(path).append(RussianExercise());
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct LogFiles : ::testing::Test {
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("log"));

    void write(const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    // The bytes the log appends to an empty file.
    QByteArray record(Log log) const
    {
        QTemporaryDir empty;
        const QString emptyPath = empty.filePath(QStringLiteral("log"));
        Append(log, emptyPath);
        return Bytes(emptyPath);
    }
};

struct LastLine {
    const char* name;
    Log log;
    QByteArray before;
    // What ends the last line before the record.
    QByteArray ending;
};

struct LastLines : LogFiles, ::testing::WithParamInterface<LastLine> {};

TEST_P(LastLines, TheRecordFollowsOnALineOfItsOwn)
{
    const LastLine& c = GetParam();
    write(c.before);
    Append(c.log, path);
    const QByteArray appended = record(c.log);
    EXPECT_EQ(Bytes(path), c.before + c.ending + appended);

    // Every reader finds the new record whole.
    if (c.log == Log::Results) {
        ResultsLogReader reader(QLocale(QLocale::Russian, QLocale::Russia));
        const QList<ResultsRecord> records = reader.read(Bytes(path));
        ASSERT_FALSE(records.isEmpty());
        EXPECT_EQ(records.last().grade, 7);
    } else {
        KeyLogReader reader;
        const QList<KeyLogRecord> records = reader.read(Bytes(path));
        ASSERT_FALSE(records.isEmpty());
        EXPECT_EQ(records.last(), RussianExercise());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Logs, LastLines,
    ::testing::Values(
        LastLine{"results_sound", Log::Results, SoundResults, ""},
        LastLine{"results_cut_mid_line", Log::Results, SoundResults + Cp1251("04.01.2027 01:52:00\r\nСкорость печ"), "\r\n"},
        LastLine{"results_lone_cr", Log::Results, SoundResults.chopped(1), "\n"},
        LastLine{"results_grade_without_crlf", Log::Results, SoundResults.chopped(4), "\r\n"},
        LastLine{"results_saved_with_lf_alone", Log::Results, SoundResults.chopped(4) + '\n', ""},
        LastLine{"keys_sound", Log::Keys, SoundKeyLine, ""},
        LastLine{"keys_cut_mid_line", Log::Keys, SoundKeyLine + R"({"at":"2027-01-04T01:52:00+03:00","ke)", "\n"},
        LastLine{"keys_lone_cr", Log::Keys, SoundKeyLine.chopped(1) + '\r', "\n"},
        LastLine{"keys_line_without_lf", Log::Keys, SoundKeyLine.chopped(1), "\n"}),
    [](const ::testing::TestParamInfo<LastLine>& info) { return std::string(info.param.name); });

// The missing line end and the record are one write: where the record does not fit (the file size
// limit stands in for a disk that fills up), the line end is not left behind either.
TEST_F(LogFiles, AWriteThatStopsPartWayLeavesTheLastLineAsItWas)
{
    for (const auto& [log, before] : {std::pair{Log::Results, SoundResults.chopped(4)}, std::pair{Log::Keys, SoundKeyLine.chopped(1)}}) {
        write(before);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved;
        tight.rlim_cur = rlim_t(before.size() + 10);
        setrlimit(RLIMIT_FSIZE, &tight);
        Append(log, path);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(Bytes(path), before);
    }
}

// A log the learner may write but not read is appended to as before, its last line left as it is.
TEST_F(LogFiles, AWriteOnlyLogIsAppendedTo)
{
    for (const Log log : {Log::Results, Log::Keys}) {
        const QByteArray before = log == Log::Results ? SoundResults.chopped(4) : SoundKeyLine.chopped(1);
        write(before);
        ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
        {
            const FilePermissionsApply permissions;
            if (QFile(path).open(QIODevice::ReadOnly))
                GTEST_SKIP() << "the log can be read whatever its permissions";
            Append(log, path);
        }
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_EQ(Bytes(path), before + record(log));
    }
}

}  // namespace
