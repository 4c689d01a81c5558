// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "KeyHalf.h"
#include "TestProgram.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// The logs, the result messages and the window titles that seeded runs leave, byte for byte as
// recorded in fixtures/: the results log Rezyltat.txt, the key log Klavishi.jsonl, the messages
// (one box after another, "--" between them) and, in the weak-key practice, both windows' titles.
namespace {

using namespace Form1Controls;

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(PALTSEBEG_LOG_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// One exercise as a learner types it: drawn from the seed, `secondsLater` after the one before,
// a quarter of a second to find the window, the clock ticking `ticks` times, then fifteen keys,
// each 37 ms slower than the one before, with `wrongKey` at the positions `wrongAt` (from 0).
struct TypedExercise {
    ControlRef mode;
    quint64 seed;
    int secondsLater;
    int ticks;
    std::vector<int> wrongAt;
    QChar wrongKey;
};

void Type(TestProgram& t, const TypedExercise& exercise)
{
    t.seed = exercise.seed;
    t.now = t.now.addSecs(exercise.secondsLater);
    t.start(exercise.mode);
    t.steady += 250;
    t.tick(exercise.ticks);
    for (int i = 0; i < ExerciseLength; ++i) {
        t.steady += 300 + 37 * i;
        if (std::ranges::count(exercise.wrongAt, i))
            t.windows.type(Form2Controls::Form2, exercise.wrongKey);
        else
            t.typeShown();
    }
}

// A program with the example grade limits, started; its clock reads 14.12.2024 10:47:03 in UTC,
// so the key log's offset is "+00:00" in any time zone.
void TypeThrough(TestProgram& t, const std::vector<TypedExercise>& exercises)
{
    t.now = QDateTime(QDate(2024, 12, 14), QTime(10, 47, 3), QTimeZone::utc());
    t.writeHelpFile(TestProgram::exampleLimits());
    t.create();
    for (const TypedExercise& exercise : exercises)
        Type(t, exercise);
}

QByteArray Messages(const TestProgram& t)
{
    return t.windows.messages.join(QStringLiteral("\n--\n")).toUtf8();
}

// A mode each, the mixed one twice: wrong keys of every kind (an apostrophe no set holds, a letter
// of the other layout, Backspace, a Russian letter among mixed ones, a capital), an exercise
// without errors, one graded with an error and one not graded with two.
TEST(LogsAsWritten, ThePlainTrainerWritesBothLogsAndItsMessagesAsRecorded)
{
    TestProgram t;
    TypeThrough(t, {{RadioButton1, 777, 0, 93, {2, 7}, QChar(u'\'')},
            {RadioButton2, 778, 61, 148, {}, QChar(u'x')},
            {RadioButton3, 779, 59, 201, {0, 5, 14}, QChar(u'\b')},
            {RadioButton4, 780, 47, 123, {11}, QChar(u'ф')},
            {RadioButton4, 781, 3600, 87, {1, 4}, QChar(u'Q')}});
    EXPECT_EQ(t.log(), Fixture("plain.Rezyltat.txt"));
    EXPECT_EQ(t.keyLog(), Fixture("plain.Klavishi.jsonl"));
    EXPECT_EQ(Messages(t), Fixture("plain.messages.txt"));
    EXPECT_EQ(t.text(Form2Controls::Form2), QStringLiteral("Пальцебег V2.2"));
    EXPECT_EQ(t.text(Form1), QStringLiteral("Обучающая программа"));
}

// The practice around «ж» (Russian) and «;» (Latin): the Russian exercise draws around «ж» alone,
// the mixed one around both.
TEST(LogsAsWritten, ThePracticeAroundChosenKeysWritesBothLogsItsMessagesAndTitlesAsRecorded)
{
    TestProgram t(0, QLocale(QLocale::Russian, QLocale::Russia),
                  WeakKeyTrainer{{*KeyHalf::Named(QChar(u'ж'), Layout::Russian), *KeyHalf::Named(QChar(u';'), Layout::Latin)}});
    TypeThrough(t, {{RadioButton2, 555, 0, 130, {3}, QChar(u'э')}, {RadioButton4, 556, 90, 111, {}, QChar(u'э')}});
    EXPECT_EQ(t.log(), Fixture("chosen-keys.Rezyltat.txt"));
    EXPECT_EQ(t.keyLog(), Fixture("chosen-keys.Klavishi.jsonl"));
    EXPECT_EQ(Messages(t), Fixture("chosen-keys.messages.txt"));
    EXPECT_EQ((t.text(Form2Controls::Form2) + u'\n' + t.text(Form1)).toUtf8(), Fixture("chosen-keys.title.txt"));
}

}  // namespace
