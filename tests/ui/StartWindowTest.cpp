// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "TestProgram.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace Form1Controls;

// Checks the start window from start-up to the opening of an exercise: the introductory texts on
// the hint timer, the help for a chosen mode, and the blinking START button. Texts come from a
// help file in which a "#n" line heads each section: 2 and 3 are the introduction, 4 to 7 the
// Latin, Russian, special and mixed modes, and 8 the request to choose a mode. Timers run only
// when a test fires them, so each step can be checked by itself. Choosing a mode whose text is
// found ends the introduction and sets START blinking, and pressing START ends the blinking.
const QStringList helpLines = TestProgram::exampleLimits() + QStringList{
    QStringLiteral("#2"), QStringLiteral("Первая подсказка"), QStringLiteral("#3"),
    QStringLiteral("Вторая подсказка"), QStringLiteral("#4"), QStringLiteral("Латиница"), QStringLiteral("#5"),
    QStringLiteral("Кириллица"), QStringLiteral("#6"), QStringLiteral("Знаки"), QStringLiteral("#7"),
    QStringLiteral("Смесь"), QStringLiteral("#8"), QStringLiteral("Выберите режим")};

// A started program with a complete help file and the shipped-like clip missing on purpose
// only where a test says so.
struct StartedProgram : TestProgram {
    explicit StartedProgram(const QStringList& help = helpLines, TrainerOptions options = {})
        : TestProgram(20241214, QLocale(QLocale::Russian, QLocale::Russia), std::move(options))
    {
        // Must come before create(), which reads the grade limits from this file.
        writeHelpFile(help);
        create();
        // The start-up boxes move to a list of their own, where the start-up test can still see
        // them, and windows.errors then holds only what a test itself causes.
        errors = windows.errors;  // the missing clip's box
        windows.errors.clear();
    }
    QString memo() const { return text(HintMemo); }
    // The result is false once the timer is off, which is how the tests see that the introduction
    // has ended.
    bool hintTick() { return windows.fireTimer(HintTimer); }
    QStringList errors;
};

TEST(StartUp, ReportsAMissingClipAndStillLoadsTheGradeLimits)
{
    StartedProgram t;
    EXPECT_EQ(t.errors, QStringList{QStringLiteral("Cannot open AVI")});
    // The first and last of the ten limits show that the whole list was loaded although the clip
    // had failed before it.
    EXPECT_EQ(t.program.state.GradeLimits[0], 2.0);
    EXPECT_EQ(t.program.state.GradeLimits[9], 0.6);
    EXPECT_EQ(t.program.state.DataDir, t.workDir() + QLatin1Char('/'));
}

TEST(StartUp, WithoutAHelpFileTheLimitsStayZeroAfterAnErrorBox)
{
    TestProgram t;
    t.create();
    // The order matters: the clip is tried first, and its failure does not keep the help file from
    // being looked up.
    EXPECT_EQ(t.windows.errors,
              (QStringList{QStringLiteral("Cannot open AVI"), QStringLiteral("The specified file was not found")}));
    EXPECT_EQ(t.program.state.GradeLimits, GradeLimits{});
}

TEST(IntroductoryTexts, ComeOnTheFirstTwoTicksAndThenStop)
{
    StartedProgram t;
    EXPECT_EQ(t.memo(), QString());
    // The first text waits 3 seconds; the first tick then stretches the interval to 10 seconds for
    // the second.
    EXPECT_EQ(t.windows.timerInterval(HintTimer), 3000);
    t.hintTick();
    EXPECT_EQ(t.memo(), QStringLiteral("Первая подсказка"));
    EXPECT_EQ(t.windows.timerInterval(HintTimer), 10000);
    t.hintTick();
    EXPECT_EQ(t.memo(), QStringLiteral("Вторая подсказка"));
    EXPECT_FALSE(t.hintTick()) << "the hint timer is done";
}

TEST(IntroductoryTexts, AMissingTextIsSoughtAgainEachTickButNotWhileStartBlinks)
{
    QStringList withoutSecond = helpLines;
    // Only the heading goes, so the search for section 3 fails while the help file itself can
    // still be read.
    withoutSecond.removeAt(withoutSecond.indexOf(QStringLiteral("#3")));
    StartedProgram t(withoutSecond);
    t.hintTick();
    // The "x" is a marker: a tick that wrote or cleared the memo would remove it.
    t.windows.setText(HintMemo, QStringLiteral("x"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(t.hintTick());
        EXPECT_EQ(t.memo(), QStringLiteral("x"));
    }
    t.windows.setTimerEnabled(BlinkTimer, true);
    // With the file gone any lookup would raise the "not found" box, so an empty error list proves
    // that the tick looked nothing up.
    QFile::remove(t.workDir() + QStringLiteral("/help.txt"));
    t.hintTick();
    EXPECT_TRUE(t.windows.errors.isEmpty()) << "no lookup while START blinks";
}

TEST(ModeHelp, ShowsTheModesTextEndsTheIntroductionAndBlinksStart)
{
    StartedProgram t;
    t.windows.click(SpecialButton);
    EXPECT_EQ(t.memo(), QStringLiteral("Знаки"));
    // Otherwise the next introductory text would replace the mode's help.
    EXPECT_FALSE(t.windows.isTimerEnabled(HintTimer));
    EXPECT_TRUE(t.windows.isTimerEnabled(BlinkTimer));
    t.windows.click(MixedButton);
    EXPECT_EQ(t.memo(), QStringLiteral("Смесь"));
}

TEST(ModeHelp, ClickingTheCheckedModeAgainDoesNothing)
{
    StartedProgram t;
    t.windows.click(LatinButton);
    t.windows.setText(HintMemo, QStringLiteral("x"));
    // The first click's effects are undone by hand, so that a second click that did anything would
    // show in the memo or the timer.
    t.windows.setTimerEnabled(BlinkTimer, false);
    t.windows.click(LatinButton);
    EXPECT_EQ(t.memo(), QStringLiteral("x"));
    EXPECT_FALSE(t.windows.isTimerEnabled(BlinkTimer));
}

TEST(ModeHelp, WithoutTheModesTextStartStillBlinks)
{
    StartedProgram t({QStringLiteral("#2"), QStringLiteral("Первая подсказка")});
    t.windows.click(RussianButton);
    EXPECT_EQ(t.memo(), QString());
    // The introduction goes on, because only a mode text that was found stops the hint timer; the
    // blinking does not depend on it.
    EXPECT_TRUE(t.windows.isTimerEnabled(HintTimer));
    EXPECT_TRUE(t.windows.isTimerEnabled(BlinkTimer));
}

struct HelpTextCase {
    const char* name;
    TrainerOptions options;
    ControlRef mode;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HelpTextCase. Without it a failure would print the case as raw bytes.
void PrintTo(const HelpTextCase& c, std::ostream* out)
{
    *out << c.name;
}

class ModeHelpText : public testing::TestWithParam<HelpTextCase> {};

// Only the course's letter modes have a text of their own: the plain trainer, the practice and the
// course's special and mixed modes show help.txt's section of the mode.
TEST_P(ModeHelpText, IsTheHelpFilesSectionOfTheMode)
{
    const HelpTextCase& c = GetParam();
    StartedProgram t(helpLines, c.options);
    t.windows.click(c.mode);
    EXPECT_EQ(t.memo(), QString::fromUtf8(c.text));
}

// The course's Latin and Russian modes have no row, as their text does not come from the help
// file.
INSTANTIATE_TEST_SUITE_P(
    Table, ModeHelpText,
    testing::Values(HelpTextCase{"plainLatin", {}, LatinButton, "Латиница"},
                    HelpTextCase{"plainRussian", {}, RussianButton, "Кириллица"},
                    HelpTextCase{"practiceLatin", WeakKeyTrainer{}, LatinButton, "Латиница"},
                    HelpTextCase{"practiceRussian", WeakKeyTrainer{}, RussianButton, "Кириллица"},
                    HelpTextCase{"practiceSpecial", WeakKeyTrainer{}, SpecialButton, "Знаки"},
                    HelpTextCase{"courseSpecial", CourseTrainer{}, SpecialButton, "Знаки"},
                    HelpTextCase{"courseMixed", CourseTrainer{}, MixedButton, "Смесь"}));

TEST(Start, WithoutAModeShowsTheNoModeTextAndStartsNothing)
{
    StartedProgram t;
    t.windows.click(StartButton);
    EXPECT_EQ(t.memo(), QStringLiteral("Выберите режим"));
    // The hint timer stops here too, so the request to choose a mode stays in the memo.
    EXPECT_FALSE(t.windows.isTimerEnabled(HintTimer));
    EXPECT_TRUE(t.windows.isFormVisible(FormId::Form1));
    EXPECT_FALSE(t.windows.isFormVisible(FormId::Form2));
}

TEST(Start, EnterInTheMemoActsAsStartOtherKeysDoNot)
{
    StartedProgram t;
    t.windows.type(HintMemo, QLatin1Char('a'));
    EXPECT_EQ(t.memo(), QString());
    t.windows.type(HintMemo, QChar(13));
    // With no mode chosen, START's answer is the section 8 text, so seeing it shows that Enter
    // took the same path.
    EXPECT_EQ(t.memo(), QStringLiteral("Выберите режим"));
}

TEST(Start, EnterOnAModeButtonStartsTheExercise)
{
    StartedProgram t;
    t.windows.click(RussianButton);
    t.windows.type(RussianButton, QChar(13));
    EXPECT_TRUE(t.windows.isFormVisible(FormId::Form2));
    EXPECT_FALSE(t.windows.isTimerEnabled(BlinkTimer));
}

TEST(Start, BlinksUntilPressedAndStopsOnItsCaption)
{
    StartedProgram t;
    t.windows.click(LatinButton);
    // The number of ticks is odd on purpose: the third leaves the caption blank, so the click
    // below has to bring it back. After an even number it would already read as expected.
    const QStringList expected{QString(), QStringLiteral("СТАРТ"), QString()};
    for (const QString& caption : expected) {
        t.windows.fireTimer(BlinkTimer);
        EXPECT_EQ(t.text(StartButton), caption);
    }
    t.windows.click(StartButton);
    EXPECT_EQ(t.text(StartButton), QStringLiteral("СТАРТ"));
    EXPECT_FALSE(t.windows.isTimerEnabled(BlinkTimer));
}

// Without a help file the hint timer keeps trying, but never piles a box on its own open box.
TEST(IntroductoryTexts, WithoutAHelpFileOneErrorBoxAtATime)
{
    // The plain TestProgram is used because StartedProgram would write a help file.
    TestProgram t;
    t.create();
    t.windows.errors.clear();
    int ticksWhileOpen = 0;
    t.windows.whileErrorOpen = [&](const QString&) {
        // The count lives outside the callback, so the five ticks are spent on the first box and a
        // later box gets none.
        for (; ticksWhileOpen < 5; ++ticksWhileOpen)
            t.windows.fireTimer(HintTimer);
    };
    t.windows.fireTimer(HintTimer);
    EXPECT_EQ(t.windows.errors, QStringList{QStringLiteral("The specified file was not found")});
    // Shows that the callback really ticked the timer while the box was open; without that, a
    // single box would prove nothing.
    EXPECT_EQ(ticksWhileOpen, 5);
    t.windows.fireTimer(HintTimer);
    EXPECT_EQ(t.windows.errors.size(), 2) << "after the box is closed the next failure shows again";
}

}  // namespace
