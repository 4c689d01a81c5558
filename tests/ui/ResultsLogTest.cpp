// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiText.h"
#include "FilePermissionsApply.h"
#include "FormControls.h"
#include "TestProgram.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using Form1Controls::LatinButton;
using Form1Controls::MixedButton;

// Drives a whole program through exercises and checks what they leave in the results log, down to
// the byte where a record is given in full. Expected text is written as UTF-8 literals and encoded
// to Windows-1251, one byte per character, before it is compared. The failure tests put something
// in the way of the write, finish an exercise and expect no error box. Where earlier records exist
// and are still readable, they must come out unchanged.
QByteArray cp1251(const char* utf8)
{
    return AnsiText::Encode(QString::fromUtf8(utf8));
}

// The help file has to be written before create(), which loads the grade limits from it. Emptying
// the error list afterwards means that a later isEmpty() check speaks only of the exercises.
struct LoggedProgram : TestProgram {
    LoggedProgram()
    {
        writeHelpFile(exampleLimits());
        create();
        windows.errors.clear();  // the missing clip's box
    }
};

TEST(ResultsLog, TheFirstRecordCreatesTheFileTheNextIsAppended)
{
    LoggedProgram t;
    // The recorded speed is ticks / 10 / 15 keys: 120 ticks give 0,8, and the 45 ticks further
    // down give 0,3.
    t.exercise(MixedButton, 120, 1);
    const QByteArray first = cp1251(
        "14.12.2024 10:47:03\r\n"
        "Скорость печати: 0,8 символов в секунду.\r\n"
        "Набранно 15 символов. Допущенно 1 ошибок.\r\n"
        "ОЦЕНКА 8 БАЛЛОВ.\r\n"
        "\r\n");
    EXPECT_EQ(t.log(), first);

    t.now = t.now.addSecs(75);
    t.exercise(LatinButton, 45, 0);
    // Comparing with first plus the new record also shows that appending left the earlier bytes
    // alone.
    EXPECT_EQ(t.log(), first + cp1251("14.12.2024 10:48:18\r\n"
                                      "Скорость печати: 0,3 символов в секунду.\r\n"
                                      "Набранно 15 символов. Допущенно 0 ошибок.\r\n"
                                      "ОЦЕНКА 10 БАЛЛОВ.\r\n"
                                      "\r\n"));
}

TEST(ResultsLog, TwoErrorsDoNotCountInAnyMode)
{
    LoggedProgram t;
    t.exercise(LatinButton, 30, 2);
    EXPECT_TRUE(t.log().contains(cp1251("Допущенно 2 ошибок.\r\nРезультат не засчитан.\r\n\r\n")));
}

TEST(ResultsLog, AnExerciseFinishedBeforeTheFirstTickRecordsGradeZero)
{
    LoggedProgram t;
    t.exercise(MixedButton, 0, 0);
    // With no tick counted the result box says 10 while the record says 0; both values are pinned
    // here.
    EXPECT_TRUE(t.windows.messages.front().endsWith(QStringLiteral("Ваша оценка: 10")));
    EXPECT_TRUE(t.log().contains(cp1251("ОЦЕНКА 0 БАЛЛОВ.\r\n")));
}

TEST(ResultsLog, AnAbandonedExerciseLeavesNothing)
{
    LoggedProgram t;
    t.start(LatinButton);
    t.tick(5);
    t.typeShown();
    t.windows.close(FormId::Form2);
    // Stronger than an empty log: the file must not even be created.
    EXPECT_FALSE(QFile::exists(t.logPath()));
}

// A log that cannot be written loses the record silently; the program and the records before go on.
void expectSilentFailure(LoggedProgram& t)
{
    t.windows.errors.clear();
    t.exercise(LatinButton, 20, 0);
    EXPECT_TRUE(t.windows.errors.isEmpty());
    EXPECT_TRUE(t.windows.isFormVisible(FormId::Form1));
    // One box from the caller's earlier exercise and one from this one, so callers must have
    // finished exactly one exercise and kept its message.
    EXPECT_EQ(t.windows.messages.size(), 2);
}

TEST(ResultsLogFailures, AFileThatIsAFolderIsLeftAlone)
{
    LoggedProgram t;
    t.exercise(LatinButton, 20, 0);
    QFile::remove(t.logPath());
    QDir(t.workDir()).mkdir(QStringLiteral("Rezyltat.txt"));
    expectSilentFailure(t);
    EXPECT_TRUE(QFileInfo(t.logPath()).isDir());
}

TEST(ResultsLogFailures, AMissingFolderIsLeftAlone)
{
    LoggedProgram t;
    t.start(LatinButton);
    // Changed only after start(), so that the last key's write is what meets the missing folder.
    // The value keeps the trailing slash that DataDir has after start-up.
    t.program.state.DataDir = t.workDir() + QStringLiteral("/gone/");
    for (int i = 0; i < ExerciseLength; ++i)
        t.typeShown();
    EXPECT_TRUE(t.windows.errors.isEmpty());
    EXPECT_TRUE(t.windows.isFormVisible(FormId::Form1));
    EXPECT_FALSE(QDir(t.workDir() + QStringLiteral("/gone")).exists());
}

TEST(ResultsLogFailures, AFullDiskLosesTheRecordSilently)
{
    LoggedProgram t;
    // Opening /dev/full works but each write to it fails for lack of space.
    if (!QFile::link(QStringLiteral("/dev/full"), t.logPath()))
        GTEST_SKIP() << "no /dev/full here";
    t.windows.messages.clear();
    t.exercise(LatinButton, 20, 0);
    EXPECT_TRUE(t.windows.errors.isEmpty());
    EXPECT_TRUE(t.windows.isFormVisible(FormId::Form1));
}

// A write that stops part way (the file size limit stands in for a disk that fills up during the
// write) is undone, so the earlier records stay whole and no half record follows them.
TEST(ResultsLogFailures, AWriteThatStopsPartWayLeavesNoHalfRecord)
{
    LoggedProgram t;
    t.exercise(LatinButton, 20, 0);
    const QByteArray before = t.log();

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // The stamp and its line end take 21 bytes, so the write stops 9 bytes into the speed line.
    // Only the soft limit is lowered, which lets the process raise it again.
    tight.rlim_cur = rlim_t(before.size() + 30);
    setrlimit(RLIMIT_FSIZE, &tight);
    t.exercise(LatinButton, 20, 0);
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(t.log(), before);
    EXPECT_TRUE(t.windows.errors.isEmpty());
}

TEST(ResultsLogFailures, AReadOnlyLogKeepsItsRecords)
{
    LoggedProgram t;
    t.exercise(LatinButton, 20, 0);
    const QByteArray before = t.log();
    QFile::setPermissions(t.logPath(), QFileDevice::ReadOwner);
    const FilePermissionsApply permissions;
    // Some users, root for one, can write despite the permissions; the trial open finds that out,
    // and without a refusal there is nothing to test.
    if (QFile file(t.logPath()); file.open(QIODevice::Append))
        GTEST_SKIP() << "this user writes to read-only files";
    expectSilentFailure(t);
    EXPECT_EQ(t.log(), before);
}

}  // namespace
