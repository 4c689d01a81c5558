// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppendProbe.h"
#include "FormControls.h"
#include "KeyLogBlocked.h"
#include "TestProgram.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Form1Controls::RussianButton;

// Checks what the closing message says when the key log cannot be written. Two trainers with equal
// options play an exercise, one with its work folder blocked and one free, and their messages are
// compared. The course and the weak-key practice add this text as a last line, while the plain
// trainer's message stays the same. The last test covers the probe that looks whether a file can
// be appended to.
const QString NotCounted = QStringLiteral("Журнал клавиш не записан: упражнение не учтено в курсе.");

// Supplies part of the test names, so each text must be distinct and free of spaces and
// punctuation.
const char* Name(KeyLogBlockage blockage)
{
    switch (blockage) {
    case KeyLogBlockage::Folder:
        return "Folder";
    case KeyLogBlockage::ReadOnlyFile:
        return "ReadOnlyFile";
    case KeyLogBlockage::ReadOnlyFolder:
        return "ReadOnlyFolder";
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so
    // compilers can warn about an unhandled one.
    return "";
}

const auto Blockages =
    testing::Values(KeyLogBlockage::Folder, KeyLogBlockage::ReadOnlyFile, KeyLogBlockage::ReadOnlyFolder);

struct Trainer : TestProgram {
    explicit Trainer(TrainerOptions options = {})
        : TestProgram(20241214, QLocale(QLocale::Russian, QLocale::Russia), std::move(options))
    {
        writeHelpFile(exampleLimits());
    }

    // The message of a Russian exercise typed through.
    QString typedMessage()
    {
        // create is called here and not in the constructor, so a test can block the folder after
        // the trainer is built and before it runs.
        create();
        exercise(RussianButton, 20, 1);
        // ASSERT_EQ would not compile in a function that returns a value. value(0) below then
        // gives an empty string if there is no message.
        EXPECT_EQ(windows.messages.size(), 1);
        return windows.messages.value(0);
    }
};

using Case = std::tuple<KeyLogBlockage, bool>;

class NotWritten : public testing::TestWithParam<Case> {};

TEST_P(NotWritten, TheCourseAndThePracticeSayTheExerciseIsNotCounted)
{
    const auto [blockage, course] = GetParam();
    Trainer t(course ? TrainerOptions{CourseTrainer{}} : TrainerOptions{WeakKeyTrainer{}});
    Trainer written(course ? TrainerOptions{CourseTrainer{}} : TrainerOptions{WeakKeyTrainer{}});
    // The blockage has to be in place before typedMessage plays the exercise, and it concerns t's
    // folder alone.
    const KeyLogBlocked blocked(t.workDir(), blockage);
    // Where permissions do not stop the user, the log would be written and the comparison would
    // mean nothing, so the case is skipped.
    if (!blocked.holds())
        GTEST_SKIP() << "this user writes past file permissions";
    const QString message = t.typedMessage();
    EXPECT_EQ(message, written.typedMessage() + u'\r' + NotCounted) << "a last line after the message as it was";
}

INSTANTIATE_TEST_SUITE_P(Table, NotWritten, testing::Combine(Blockages, testing::Bool()),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Joins trainer and blockage into names such as CourseFolder or
                             // PracticeReadOnlyFile, one for each of the 3 * 2 combinations.
                             return std::string(std::get<1>(info.param) ? "Course" : "Practice")
                                    + Name(std::get<0>(info.param));
                         });

class PlainNotWritten : public testing::TestWithParam<KeyLogBlockage> {};

TEST_P(PlainNotWritten, ThePlainTrainersMessageIsAsItWas)
{
    Trainer t;
    Trainer written;
    const KeyLogBlocked blocked(t.workDir(), GetParam());
    if (!blocked.holds())
        GTEST_SKIP() << "this user writes past file permissions";
    // Equality rules out an added line as well as any other change to the text.
    EXPECT_EQ(t.typedMessage(), written.typedMessage());
}

INSTANTIATE_TEST_SUITE_P(Table, PlainNotWritten, Blockages,
                         [](const testing::TestParamInfo<KeyLogBlockage>& info) { return Name(info.param); });

// Looking is not writing: the probe of a missing key log leaves it missing.
TEST(AppendProbe, MakesNoMissingFile)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Klavishi.jsonl"));
    // A missing file in a writable folder counts as not blocked, since appending could create it.
    EXPECT_EQ(AppendBlocked(path), std::nullopt);
    EXPECT_FALSE(QFile::exists(path));
    // With the parent folder missing the file could not be created, so here the probe reports a
    // block.
    EXPECT_EQ(AppendBlocked(QDir(folder.path()).filePath(QStringLiteral("missing/Klavishi.jsonl"))),
              AppendBlock::Unopenable);
}

}  // namespace
