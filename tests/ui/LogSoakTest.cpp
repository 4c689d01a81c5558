// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "LogRecords.h"
#include "TestProgram.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace Form1Controls;

constexpr int LoggedExercises = 10000;
constexpr int ExercisesBetweenFailures = 250;

// Exercises whose records are known in advance, under grade limits 2.0 1.8 … 0.6.
struct LoggedCase {
    ControlRef mode;
    int ticks;
    int errors;
    const char* speed;
    const char* verdict;
};

constexpr LoggedCase loggedCases[] = {
    {MixedButton, 120, 1, "0,8", "ОЦЕНКА 8 БАЛЛОВ."},
    {LatinButton, 45, 0, "0,3", "ОЦЕНКА 10 БАЛЛОВ."},
    {RussianButton, 30, 2, "0,2", "Результат не засчитан."},
    {MixedButton, 0, 0, "0,0", "ОЦЕНКА 0 БАЛЛОВ."},
    {SpecialButton, 15, 15, "0,1", "Результат не засчитан."},
};

// Thousands of exercises in a row, each leaving one record, with spells during which the log
// cannot be written. Every record written is known, so the whole file is checked at the end.
class LogSoak : public testing::Test {
protected:
    LogSoak()
    {
        t.writeHelpFile(TestProgram::exampleLimits());
        t.create();
        t.windows.errors.clear();  // the missing clip's box
    }

    QString logPath() const { return t.logPath(); }
    QString asidePath() const { return t.workDir() + QStringLiteral("/Rezyltat.aside"); }

    // Runs one exercise to its end and returns the record it should leave.
    LogRecord exercise(const LoggedCase& c)
    {
        t.now = t.now.addSecs(1);
        t.start(c.mode);
        t.tick(c.ticks);
        for (int i = 0; i < ExerciseLength; ++i) {
            if (i < c.errors)
                t.typeWrong();
            else
                t.typeShown();
        }
        EXPECT_TRUE(t.windows.isFormVisible(FormId::Form1));
        return {t.now.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                QStringLiteral("Скорость печати: ") + QString::fromUtf8(c.speed) + QStringLiteral(" символов в секунду."),
                QStringLiteral("Набранно 15 символов. Допущенно ") + QString::number(c.errors) + QStringLiteral(" ошибок."),
                QString::fromUtf8(c.verdict)};
    }

    const LoggedCase& nextCase() { return loggedCases[run++ % std::size(loggedCases)]; }
    // The mode stays as it is, so no mode help is looked up in a working folder that may be gone.
    const LoggedCase& sameCase() const { return loggedCases[(run - 1) % std::size(loggedCases)]; }

    // The log is a folder for a while; the real log waits beside it.
    void logIsAFolder() { ASSERT_TRUE(QFile::rename(logPath(), asidePath()) && QDir().mkdir(logPath())); }
    void logIsAFileAgain() { ASSERT_TRUE(QDir().rmdir(logPath()) && QFile::rename(asidePath(), logPath())); }

    void folderGone() { ASSERT_TRUE(QDir().rename(t.workDir(), t.workDir() + QStringLiteral(".away"))); }
    void folderBack() { ASSERT_TRUE(QDir().rename(t.workDir() + QStringLiteral(".away"), t.workDir())); }

    void diskFull() { ASSERT_TRUE(QFile::rename(logPath(), asidePath()) && QFile::link(QStringLiteral("/dev/full"), logPath())); }
    void diskFreed() { ASSERT_TRUE(QFile::remove(logPath()) && QFile::rename(asidePath(), logPath())); }

    // The file size limit stops the write thirty bytes into the record, as a disk filling up would.
    void writeStopsPartWay()
    {
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &savedLimit), 0);
        savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = savedLimit;
        tight.rlim_cur = rlim_t(QFileInfo(logPath()).size() + 30);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    }
    void writeWhole()
    {
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &savedLimit), 0);
        std::signal(SIGXFSZ, savedSignal);
    }

    void logReadOnly() { ASSERT_TRUE(QFile::setPermissions(logPath(), QFileDevice::ReadOwner)); }
    void logWritable() { ASSERT_TRUE(QFile::setPermissions(logPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner)); }

    struct Failure {
        const char* name;
        void (LogSoak::*begin)();
        void (LogSoak::*end)();
    };

    // Root writes to read-only files, so that failure is staged only for other users.
    std::vector<Failure> failures() const
    {
        std::vector<Failure> all{
            {"log is a folder", &LogSoak::logIsAFolder, &LogSoak::logIsAFileAgain},
            {"working folder gone", &LogSoak::folderGone, &LogSoak::folderBack},
            {"disk full", &LogSoak::diskFull, &LogSoak::diskFreed},
            {"write stops part way", &LogSoak::writeStopsPartWay, &LogSoak::writeWhole},
        };
        if (geteuid() != 0)
            all.push_back({"log read-only", &LogSoak::logReadOnly, &LogSoak::logWritable});
        return all;
    }

    // A few exercises while the log cannot be written: they leave nothing, and the records before
    // stay byte for byte as they were.
    void failFor(const Failure& failure, int exercises)
    {
        const QByteArray before = t.log();
        (this->*failure.begin)();
        for (int i = 0; i < exercises && !HasFatalFailure(); ++i)
            exercise(sameCase());
        (this->*failure.end)();
        const QByteArray after = t.log();
        ASSERT_TRUE(after == before) << failure.name << ": " << before.size() << " bytes before, " << after.size()
                                     << " after";
        ASSERT_TRUE(t.windows.errors.isEmpty()) << failure.name << ": " << t.windows.errors.front().toStdString();
    }

    TestProgram t;
    std::size_t run = 0;
    rlimit savedLimit{};
    void (*savedSignal)(int) = SIG_DFL;
};

TEST_F(LogSoak, TenThousandRecordsStayWholeThroughFailuresToWrite)
{
    const std::vector<Failure> kinds = failures();
    QList<LogRecord> expected;
    int failed = 0;
    while (expected.size() < LoggedExercises && !HasFatalFailure()) {
        expected.append(exercise(nextCase()));
        if (expected.size() % ExercisesBetweenFailures == 0) {
            failFor(kinds[std::size_t(failed) % kinds.size()], 1 + failed % 3);
            ++failed;
        }
    }
    if (HasFatalFailure())
        return;
    RecordProperty("failures", failed);

    const auto records = ReadLogRecords(t.log());
    ASSERT_TRUE(records) << "the log holds a broken record";
    ASSERT_EQ(records->size(), LoggedExercises);
    for (qsizetype i = 0; i < records->size(); ++i)
        ASSERT_TRUE(records->at(i) == expected[i]) << "record " << i << " dated " << records->at(i).stamp.toStdString();
}

}  // namespace
