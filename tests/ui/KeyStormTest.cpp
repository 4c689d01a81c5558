// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "LogRecords.h"
#include "TestProgram.h"


#include <gtest/gtest.h>

#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Form2Controls;

constexpr int StormPresses = 100000;

// UTF-16 code units of every kind a keyboard, an input method or a broken driver may deliver.
struct CodeUnits {
    char16_t first;
    char16_t last;
};

constexpr CodeUnits keyKinds[] = {
    {0x0020, 0x007E},  // printable ASCII
    {0x0000, 0x001F},  // control characters
    {0x007F, 0x009F},  // delete and the C1 controls
    {0x0400, 0x04FF},  // Cyrillic
    {0xD800, 0xDBFF},  // lone high surrogates
    {0xDC00, 0xDFFF},  // lone low surrogates
    {0xE000, 0xF8FF},  // private use
    {0xFFF0, 0xFFFF},  // specials, U+FFFE and U+FFFF
    {0x0000, 0xFFFF},  // any
};

constexpr ControlRef modeButtons[] = {Form1Controls::LatinButton, Form1Controls::RussianButton,
                                      Form1Controls::SpecialButton, Form1Controls::MixedButton};

// A learner hammering the program: random keys of every kind into the exercise window, the
// program's timers firing in between (inside the result box too, as its nested event loop lets
// them), now and then the exercise window closed, and a new exercise in a random mode whenever
// the start window is back. Every key is checked against what the display showed.
class KeyStorm : public testing::Test {
protected:
    KeyStorm()
    {
        t.writeHelpFile(TestProgram::exampleLimits() + QStringList{QStringLiteral("#2"),
                         QStringLiteral("a"), QStringLiteral("#3"), QStringLiteral("b"), QStringLiteral("#4"),
                         QStringLiteral("c"), QStringLiteral("#5"), QStringLiteral("d"), QStringLiteral("#6"),
                         QStringLiteral("e"), QStringLiteral("#7"), QStringLiteral("f"), QStringLiteral("#8"),
                         QStringLiteral("g")});
        t.create();
        t.windows.errors.clear();  // the missing clip's box
        t.windows.whileMessageOpen = [this](const QString&) {
            for (int i = pick(4); i > 0; --i)
                tickTimer();
        };
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // One thing happens: mostly a key or a START, often a timer tick, rarely the window closed.
    void step()
    {
        struct Action {
            int weight;
            void (KeyStorm::*run)();
        };
        static constexpr Action actions[] = {{660, &KeyStorm::act}, {330, &KeyStorm::tickTimer}, {1, &KeyStorm::closeExercise}};
        int roll = pick(std::accumulate(std::begin(actions), std::end(actions), 0,
                                        [](int sum, const Action& action) { return sum + action.weight; }));
        for (const Action& action : actions) {
            if (roll < action.weight) {
                (this->*action.run)();
                return;
            }
            roll -= action.weight;
        }
    }

    bool exerciseShown() const { return t.windows.isFormVisible(FormId::Form2); }

    void act()
    {
        if (exerciseShown())
            pressKey();
        else
            startExercise();
    }

    // A fresh exercise in a random mode, by START or by Enter in the hint memo.
    void startExercise()
    {
        t.seed = random();
        t.windows.click(modeButtons[pick(std::size(modeButtons))]);
        if (pick(2) == 0)
            t.windows.click(Form1Controls::StartButton);
        else
            t.windows.type(Form1Controls::HintMemo, QChar(13));
        ASSERT_TRUE(exerciseShown());
        ASSERT_EQ(t.text(RemainingLabel).toStdString(), std::to_string(ExerciseLength));
        ASSERT_EQ(t.text(ErrorsLabel).toStdString(), "0");
        exercise = {0, 0, std::uniform_real_distribution<double>(0, 1)(random)};
    }

    QChar drawKey(QChar shown)
    {
        if (std::bernoulli_distribution(exercise.accuracy)(random))
            return shown;
        const CodeUnits kind = keyKinds[pick(std::size(keyKinds))];
        return QChar(char16_t(kind.first + pick(kind.last - kind.first + 1)));
    }

    void pressKey()
    {
        const QString shown = t.shown();
        ASSERT_EQ(shown.size(), 1) << "press " << presses;
        const QChar key = drawKey(shown.front());
        const qsizetype boxes = t.windows.messages.size();
        t.windows.type(ExerciseForm, key);
        ++presses;
        ++exercise.presses;
        exercise.errors += key != shown.front();

        ASSERT_TRUE(t.windows.errors.isEmpty()) << t.windows.errors.front().toStdString() << " at press " << presses
                                                 << ", key " << int(key.unicode());
        ASSERT_EQ(t.text(ErrorsLabel).toStdString(), std::to_string(exercise.errors)) << "press " << presses;
        if (t.windows.messages.size() == boxes) {
            ASSERT_LT(exercise.presses, ExerciseLength) << "no result after the last key";
            ASSERT_EQ(t.text(RemainingLabel).toStdString(), std::to_string(ExerciseLength - exercise.presses));
            return;
        }
        ASSERT_EQ(t.windows.messages.size(), boxes + 1);
        ASSERT_EQ(exercise.presses, ExerciseLength) << "a result box after " << exercise.presses << " keys";
        ASSERT_TRUE(t.windows.isFormVisible(FormId::Form1));
        ASSERT_FALSE(exerciseShown());
        finishedErrors.push_back(exercise.errors);
    }

    void tickTimer()
    {
        static constexpr ControlRef timers[] = {ClockTimer, ClockTimer, ClockTimer, Form1Controls::HintTimer,
                                                Form1Controls::BlinkTimer};
        t.windows.fireTimer(timers[pick(std::size(timers))]);
        ASSERT_TRUE(t.windows.errors.isEmpty()) << t.windows.errors.front().toStdString();
    }

    void closeExercise()
    {
        if (!exerciseShown())
            return;
        t.windows.close(FormId::Form2);
        ++abandoned;
    }

    struct Exercise {
        int presses = 0;
        int errors = 0;  // keys that differed from the display
        double accuracy = 0;
    };

    TestProgram t;
    std::mt19937 random{20241214};
    Exercise exercise;
    int presses = 0;
    int abandoned = 0;
    std::vector<int> finishedErrors;
};

TEST_F(KeyStorm, EveryExerciseTakesFifteenKeysCountsItsErrorsAndLogsOneRecord)
{
    while (presses < StormPresses && !HasFatalFailure())
        step();
    if (HasFatalFailure())
        return;
    RecordProperty("finished", int(finishedErrors.size()));
    RecordProperty("abandoned", abandoned);
    EXPECT_GT(abandoned, 0) << "the storm never closed an exercise";

    const auto records = ReadLogRecords(t.log());
    ASSERT_TRUE(records) << "the log holds a broken record";
    ASSERT_EQ(records->size(), qsizetype(finishedErrors.size()));
    int graded = 0;
    for (qsizetype i = 0; i < records->size(); ++i) {
        const int errors = finishedErrors[std::size_t(i)];
        const LogRecord& record = records->at(i);
        ASSERT_EQ(record.count.toStdString(), "Набранно 15 символов. Допущенно " + std::to_string(errors) + " ошибок.")
            << "record " << i;
        ASSERT_EQ(record.verdict.startsWith(QStringLiteral("ОЦЕНКА ")), errors <= 1) << "record " << i;
        graded += errors <= 1;
    }
    EXPECT_GT(graded, 0) << "the storm never typed an exercise well enough to be graded";
    EXPECT_LT(graded, records->size()) << "the storm never typed an exercise badly";
}

}  // namespace
