// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "KeyHalf.h"
#include "KeyMap.h"
#include "KeyboardGeometry.h"
#include "WrongLayoutWarning.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Form2Controls::LayoutWarningLabel;

// A program with the options, its exercise of the mode started.
struct Started : TestProgram {
    Started(TrainerOptions options, ControlRef mode)
        : TestProgram(20241214, QLocale(QLocale::Russian, QLocale::Russia), std::move(options))
    {
        writeHelpFile(exampleLimits());
        create();
        start(mode);
    }

    bool warns() const { return windows.control(LayoutWarningLabel).visible; }

    // The key of the character on display in the other layout, Shift as the character has it; a
    // null character where that types none.
    QChar otherLayoutKey() const
    {
        const QChar character = shown().front();
        const std::optional<KeyHalf> half = KeyHalf::Of(character);
        if (!half)
            return {};
        const KeyHalf other = half->otherLayout();
        return character == half->shifted() ? other.shifted() : other.plain();
    }

    void typeOtherLayout()
    {
        const QChar typed = otherLayoutKey();
        ASSERT_FALSE(typed.isNull()) << "no other layout for " << shown().toStdString();
        windows.type(Form2Controls::ExerciseForm, typed);
    }

    // The key of the character on display with the other Shift.
    void typeOtherShift()
    {
        const QChar character = shown().front();
        windows.type(Form2Controls::ExerciseForm, character.isUpper() ? character.toLower() : character.toUpper());
    }

    // Escape: wrong in every way but the layout.
    void typeOther() { windows.type(Form2Controls::ExerciseForm, QChar(u'\x1b')); }

    // 'L' the other layout, 'S' the other Shift, 'O' another key, 'R' the right key.
    void press(char kind)
    {
        switch (kind) {
        case 'L':
            typeOtherLayout();
            break;
        case 'S':
            typeOtherShift();
            break;
        case 'O':
            typeOther();
            break;
        default:
            typeShown();
        }
    }
};

struct Source {
    const char* name;
    TrainerOptions options;
    ControlRef mode;
    // What the window says once the other layout is seen to be on.
    const char* warning;
};

constexpr const char* LatinOn = "Включена латинская раскладка: переключите на русскую.";
constexpr const char* RussianOn = "Включена русская раскладка: переключите на латинскую.";

const Source Sources[] = {
    {"course, Russian", CourseTrainer{}, Form1Controls::RussianButton, LatinOn},
    {"course, Latin", CourseTrainer{}, Form1Controls::LatinButton, RussianOn},
    {"practice, Russian", WeakKeyTrainer{}, Form1Controls::RussianButton, LatinOn},
    {"practice, Latin", WeakKeyTrainer{}, Form1Controls::LatinButton, RussianOn},
};

void PrintTo(const Source& s, std::ostream* out)
{
    *out << s.name;
}

// The presses, and after each whether the warning shows ('W') or not ('_').
struct Run {
    const char* presses;
    const char* shown;
};

void PrintTo(const Run& r, std::ostream* out)
{
    *out << r.presses;
}

class WarningRun : public testing::TestWithParam<std::tuple<Source, Run>> {};

TEST_P(WarningRun, ShowsAfterThreeOtherLayoutPressesInARowUntilARightPress)
{
    const auto& [source, run] = GetParam();
    Started t(source.options, source.mode);
    const std::string presses = run.presses;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        t.press(presses[i]);
        EXPECT_EQ(t.warns(), run.shown[i] == 'W') << "after press " << i + 1 << " of " << presses;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WarningRun,
                         testing::Combine(testing::ValuesIn(Sources),
                                          testing::Values(Run{"LLL", "__W"},
                                                          Run{"LLLLR", "__WW_"},
                                                          Run{"LLRLL", "_____"},
                                                          Run{"LLOLL", "_____"},
                                                          Run{"LLSLL", "_____"},
                                                          Run{"LLLOSL", "__WWWW"},
                                                          Run{"LLLRLLL", "__W___W"})));

class WarningText : public testing::TestWithParam<Source> {};

// The text names the layout that is on and the one to switch to, and a new exercise starts without it.
TEST_P(WarningText, NamesBothLayoutsForTheExerciseOnly)
{
    Started t(GetParam().options, GetParam().mode);
    for (int i = 0; i < ExerciseLength; ++i)
        t.typeOtherLayout();
    EXPECT_TRUE(t.warns());
    EXPECT_EQ(t.text(LayoutWarningLabel), QString::fromUtf8(GetParam().warning));
    t.windows.click(Form1Controls::StartButton);
    EXPECT_FALSE(t.warns());
}

INSTANTIATE_TEST_SUITE_P(Table, WarningText, testing::ValuesIn(Sources));

// Wherever the key to type lies, the warning leaves its face uncovered: it lies over the digit row,
// or over the bottom row while a digit-row key is to be typed, as the special characters' often are.
TEST(WarningPlace, NeverCoversTheKeyToType)
{
    using namespace KeyboardGeometry;
    Started t(WeakKeyTrainer{}, Form1Controls::RussianButton);
    WrongLayoutWarning warning;
    for (int i = 0; i < OtherLayoutRun::PressesInARow; ++i)
        warning.pressed(t.windows, u'ф', u'a');
    ASSERT_TRUE(t.warns());
    for (const KeyMap::Entry& entry : KeyMap::entries()) {
        warning.follow(t.windows, QChar(entry.character));
        const int top = t.windows.control(LayoutWarningLabel).top;
        const int faceTop = entry.hint.top + FaceInMarkerY;
        EXPECT_TRUE(top + RowPitch <= faceTop || top >= faceTop + FaceHeight)
            << "the warning at " << top << " covers the key of " << QString(QChar(entry.character)).toStdString();
    }
    warning.follow(t.windows, u'1');
    EXPECT_EQ(t.windows.control(LayoutWarningLabel).top, PictureTop + 4 * RowPitch);
    warning.follow(t.windows, u'ф');
    EXPECT_EQ(t.windows.control(LayoutWarningLabel).top, PictureTop);
}

class PlainTrainer : public testing::TestWithParam<ControlRef> {};

// Without the options nothing warns, however the keys are typed.
TEST_P(PlainTrainer, NeverWarns)
{
    Started t({}, GetParam());
    for (int i = 0; i < ExerciseLength; ++i) {
        if (!t.otherLayoutKey().isNull())
            t.typeOtherLayout();
        else
            t.typeOther();
        EXPECT_FALSE(t.warns());
        EXPECT_TRUE(t.text(LayoutWarningLabel).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, PlainTrainer,
                         testing::Values(Form1Controls::LatinButton, Form1Controls::RussianButton,
                                         Form1Controls::SpecialButton, Form1Controls::MixedButton));

}  // namespace
