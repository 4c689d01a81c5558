// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "KeyLogLine.h"
#include "TestProgram.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using Form1Controls::RussianButton;
using Form1Controls::MixedButton;

// Checks the key log, which gains one JSON line for each finished exercise and none for an
// abandoned one. Two clocks are set by hand: now dates the line, and steady measures the wait
// before each key. typeAll moves steady, types an exercise that has already been started and
// returns the presses it expects, which the tests compare with what KeyLogLine::Parse reads back.
struct KeyLoggedProgram : TestProgram {
    KeyLoggedProgram()
    {
        writeHelpFile(exampleLimits());
        create();
        // Cleared so that a later test can demand an empty list of errors.
        windows.errors.clear();  // the missing clip's box
    }

    // Types the whole exercise: each key `wait` milliseconds after its character appeared, the
    // keys at `wrongAt` wrong. Returns the presses as the key log should hold them.
    QList<KeyPress> typeAll(qint64 wait, std::initializer_list<int> wrongAt = {})
    {
        QList<KeyPress> expected;
        for (int i = 0; i < ExerciseLength; ++i) {
            // Each wait is one millisecond longer than the last, 400, 401, 402 and so on, so
            // presses in the wrong order or with swapped times would show.
            steady += wait + i;
            // Read before the key is typed, because typing moves the display on.
            const QChar shownNow = shown().front();
            const bool wrong = std::find(wrongAt.begin(), wrongAt.end(), i) != wrongAt.end();
            // Backspace is in none of the modes' sets, so it is wrong whatever is shown.
            const QChar typed = wrong ? QChar(u'\b') : shownNow;
            windows.type(Form2Controls::ExerciseForm, typed);
            expected.append({shownNow.unicode(), typed.unicode(), quint32(wait + i)});
        }
        return expected;
    }

    QList<QByteArray> lines() const
    {
        // Splitting after a final LF leaves an empty last piece, which is checked and taken off,
        // so the list holds whole lines.
        QList<QByteArray> lines = keyLog().split('\n');
        EXPECT_TRUE(lines.takeLast().isEmpty()) << "the last line ends with LF";
        return lines;
    }
};

TEST(KeyLog, AFinishedExerciseAppendsItsPressesDatedAsItsResultsRecord)
{
    KeyLoggedProgram t;
    // The quarter of a second is dropped in both logs, and the zone appears as the offset +03:00.
    t.now = QDateTime(QDate(2026, 12, 15), QTime(14, 20, 33, 250), QTimeZone("Europe/Moscow"));
    t.steady = 1000;
    t.start(RussianButton);
    t.steady += 300;  // the window is up before the first key
    t.tick(20);
    const auto presses = t.typeAll(400, {3, 9});

    const QList<QByteArray> lines = t.lines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(R"({"at":"2026-12-15T14:20:33+03:00","keys":[[")")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(R"(]],"mode":"rus","v":1})")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(R"(,"\b",409])")) << "Backspace as JSON writes it";
    const std::optional<KeyLogRecord> record = KeyLogLine::Parse(lines[0]);
    ASSERT_TRUE(record);
    auto expected = presses;
    // The first wait counts from the start of the exercise, so it is 300 + 400 = 700 ms. The 20
    // clock ticks add nothing, as they do not move steady.
    expected[0].milliseconds += 300;
    EXPECT_EQ(record->keys, expected);
    EXPECT_EQ(record->mode, ExerciseMode::Russian);
    // The line has no field for the kind, going straight from the date to the keys, and reads back
    // as Plain.
    EXPECT_EQ(record->kind, ExerciseKind::Plain);
    // The results record carries the same second.
    EXPECT_TRUE(t.log().startsWith("15.12.2026 14:20:33\r\n"));

    // UTC is written as the offset +00:00, not as Z.
    t.now = QDateTime(QDate(2026, 12, 15), QTime(14, 21, 0), QTimeZone::utc());
    t.start(MixedButton);
    t.typeAll(100);
    ASSERT_EQ(t.lines().size(), 2);
    EXPECT_TRUE(t.lines()[1].startsWith(R"({"at":"2026-12-15T14:21:00+00:00",)"));
    EXPECT_TRUE(t.lines()[1].endsWith(R"("mode":"mix","v":1})"));
}

TEST(KeyLog, AnAbandonedExerciseWritesNothingAndTheNextStartsAfresh)
{
    KeyLoggedProgram t;
    t.start(RussianButton);
    t.typeAll(200);
    t.start(RussianButton);
    t.windows.type(Form2Controls::ExerciseForm, t.shown().front());
    t.windows.close(FormId::Form2);
    EXPECT_EQ(t.lines().size(), 1);

    t.windows.click(Form1Controls::StartButton);
    t.typeAll(50);
    const QList<QByteArray> lines = t.lines();
    ASSERT_EQ(lines.size(), 2);
    const std::optional<KeyLogRecord> record = KeyLogLine::Parse(lines[1]);
    ASSERT_TRUE(record);
    // 50 ms is the first wait of the new exercise alone, with nothing left over from the abandoned
    // press.
    EXPECT_EQ(record->keys[0].milliseconds, 50u);
}

// Ten minutes is the most a line holds for a press; a longer wait still leaves a line that reads.
TEST(KeyLog, APressAfterMoreThanTenMinutesIsKeptAsTen)
{
    KeyLoggedProgram t;
    t.start(RussianButton);
    // The returned presses are ignored because they hold the full 700000 ms.
    t.typeAll(700000);
    const std::optional<KeyLogRecord> record = KeyLogLine::Parse(t.lines().front());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->keys[0].milliseconds, 600000u);
}

TEST(KeyLog, AKeyLogThatCannotBeWrittenChangesNothingElse)
{
    KeyLoggedProgram t;
    // A folder at the log's path keeps it from being opened as a file.
    ASSERT_TRUE(QDir().mkdir(t.keyLogPath()));
    t.start(RussianButton);
    t.tick(30);
    t.typeAll(200);
    EXPECT_TRUE(t.windows.errors.isEmpty());
    EXPECT_TRUE(t.windows.isFormVisible(FormId::Form1));
    EXPECT_TRUE(t.log().contains("\r\n\r\n")) << "the results record is whole";
}

}  // namespace
