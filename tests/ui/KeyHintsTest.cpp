// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "KeyMap.h"
#include "KeyboardGeometry.h"
#include "ShowKeyHint.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Form2Controls;

// Checks how ShowKeyHint turns the text of CharacterDisplay into a hint: the place of the key
// marker and whether the Shift and Rus labels show. Most tests put a character into a FakeWindows,
// call ShowKeyHint and read the controls back, with expected values written out in tables. Hints
// are shown one after another in several tests, because the labels and the marker keep their state
// between calls. The last suite plays whole exercises and takes KeyMap::find as the measure for
// each character on display.
std::string utf8(QChar character)
{
    return QString(character).toStdString();
}

// The hint's braces put top before left: {145, 57, false, false} is a key 145 down and 57 across
// that needs neither label.
struct HintCase {
    char16_t character;
    KeyHint hint;
};

void PrintTo(const HintCase& c, std::ostream* out)
{
    *out << utf8(c.character);
}

// Each test gets its own FakeWindows, which starts with Rus shown and Shift hidden, so a plain
// Latin letter has to hide Rus actively.
class KeyHints : public testing::TestWithParam<HintCase> {
protected:
    // Shows the character as ShowNextChar leaves it: in CharacterDisplay, then the hint.
    void show(QChar character)
    {
        // The text has to be set first, because ShowKeyHint takes no character and works from the
        // display.
        windows.setText(CharacterDisplay, QString(character));
        ShowKeyHint(windows);
    }

    FakeWindows windows;
};

TEST_P(KeyHints, MoveTheMarkerAndShowTheFlags)
{
    const HintCase& c = GetParam();
    // The lookup is checked apart from the windows, so a failure tells a wrong table entry from a
    // hint that was applied wrongly. An empty result compares unequal to the expected hint.
    EXPECT_EQ(KeyMap::find(c.character), c.hint);
    show(c.character);
    EXPECT_EQ(windows.control(KeyMarker).left, c.hint.left);
    EXPECT_EQ(windows.control(KeyMarker).top, c.hint.top);
    EXPECT_EQ(windows.control(ShiftLabel).visible, c.hint.shift);
    EXPECT_EQ(windows.control(RusLabel).visible, c.hint.rus);
}

TEST_P(KeyHints, DoNotDependOnTheHintBefore)
{
    // The earlier characters cover the four combinations of the labels: a needs neither, A needs
    // Shift, ф needs Rus, and Ф and № need both.
    for (const QChar before : QStringLiteral("aAфФ№")) {
        show(before);
        show(GetParam().character);
        EXPECT_EQ(windows.control(ShiftLabel).visible, GetParam().hint.shift) << "after " << utf8(before);
        EXPECT_EQ(windows.control(RusLabel).visible, GetParam().hint.rus) << "after " << utf8(before);
    }
}

// {top, left, shift, rus}
INSTANTIATE_TEST_SUITE_P(
    Characters, KeyHints,
    testing::Values(
        HintCase{u'q', {145, 57, false, false}}, HintCase{u'm', {215, 283, false, false}},
        HintCase{u'A', {180, 63, true, false}}, HintCase{u'Z', {215, 79, true, false}},
        HintCase{u'ф', {180, 63, false, true}}, HintCase{u'ъ', {145, 431, false, true}},
        HintCase{u'Ф', {180, 63, true, true}}, HintCase{u'Ю', {215, 351, true, true}},
        // Latin "e" and Russian "у" share a key.
        HintCase{u'e', {145, 125, false, false}}, HintCase{u'у', {145, 125, false, true}},
        // ё and the grave accent share a key; only ё needs the Russian layout.
        HintCase{u'ё', {110, 6, false, true}}, HintCase{u'Ё', {110, 6, true, true}},
        HintCase{u'`', {110, 6, false, false}}, HintCase{u'~', {110, 6, true, false}},
        HintCase{u'1', {110, 39, false, false}}, HintCase{u'0', {110, 345, false, false}},
        HintCase{u'3', {110, 108, false, false}}, HintCase{u'#', {110, 108, true, false}},
        HintCase{u'№', {110, 108, true, true}},
        // Punctuation carries no Rus flag, even where the Russian layout types it too.
        HintCase{u'-', {110, 379, false, false}}, HintCase{u'+', {110, 413, true, false}},
        HintCase{u'\\', {110, 447, false, false}}, HintCase{u'|', {110, 447, true, false}},
        HintCase{u'[', {145, 397, false, false}}, HintCase{u'}', {145, 431, true, false}},
        HintCase{u';', {180, 369, false, false}}, HintCase{u'"', {180, 403, true, false}},
        HintCase{u'э', {180, 403, false, true}}, HintCase{u',', {215, 317, false, false}},
        HintCase{u'>', {215, 351, true, false}}, HintCase{u'/', {215, 385, false, false}},
        HintCase{u'?', {215, 385, true, false}}));

// The marker starts on the "/" key, which needs neither Shift nor Rus; the labels say the opposite,
// so a hint that leaves them alone shows.
class UnknownCharacter : public testing::TestWithParam<QString> {};

TEST_P(UnknownCharacter, OnlyHidesShift)
{
    FakeWindows windows;
    // Ф turns both labels on and puts the marker at left 63, top 180. The unknown text after it
    // must hide Shift and leave the other two as they are.
    windows.setText(CharacterDisplay, QStringLiteral("Ф"));
    ShowKeyHint(windows);
    // Without a visible Shift label here, finding it hidden below would prove nothing.
    ASSERT_TRUE(windows.control(ShiftLabel).visible);

    windows.setText(CharacterDisplay, GetParam());
    ShowKeyHint(windows);
    EXPECT_FALSE(windows.control(ShiftLabel).visible);
    EXPECT_TRUE(windows.control(RusLabel).visible);
    EXPECT_EQ(windows.control(KeyMarker).left, 63);
    EXPECT_EQ(windows.control(KeyMarker).top, 180);

    // A needs Shift but not Rus, so this round starts with Rus hidden and shows that an unknown
    // text does not bring it back.
    windows.setText(CharacterDisplay, QStringLiteral("A"));
    ShowKeyHint(windows);
    windows.setText(CharacterDisplay, GetParam());
    ShowKeyHint(windows);
    EXPECT_FALSE(windows.control(RusLabel).visible) << "Rus stays hidden too";
}

// The apostrophe has no hint although the double quote has one. The empty string stands for a
// display without a character.
INSTANTIATE_TEST_SUITE_P(Texts, UnknownCharacter,
                         testing::Values(QStringLiteral("'"), QString(), QStringLiteral(" "), QStringLiteral("ä")));

// The marker goes down (or up) to the key's row first, then along it.
TEST(ShowKeyHint, HidesShiftFirstAndMovesTheMarkerTopThenLeft)
{
    // Records the calls in the order they arrive, which the final state of the controls could not
    // show.
    struct Recorder : FakeWindows {
        // Visibility is passed on to the fake as well as recorded; the two position overrides
        // below only record, so the marker does not move in this fake.
        void setVisible(ControlRef control, bool visible) override
        {
            calls.push_back(std::string(control.name) + (visible ? " shown" : " hidden"));
            FakeWindows::setVisible(control, visible);
        }
        void setTop(ControlRef control, int top) override
        {
            calls.push_back(std::string(control.name) + " top " + std::to_string(top));
        }
        void setLeft(ControlRef control, int left) override
        {
            calls.push_back(std::string(control.name) + " left " + std::to_string(left));
        }
        std::vector<std::string> calls;
    } windows;
    windows.setText(CharacterDisplay, QStringLiteral("№"));
    ShowKeyHint(windows);
    // № needs both labels, yet Shift (Label12) is hidden before it is shown. The marker, Image2,
    // then goes to top 110 and left 108. With the default place there is no call that moves the
    // Shift label itself.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"Label12 hidden", "Label12 shown", "Label11 shown",
                                                       "Image2 top 110", "Image2 left 108"}));
}

// The course puts "Shift" on the other hand's Shift key; the trainer keeps it on the left one. «Ф»,
// shown first, takes the other hand's.
struct ShiftCase {
    // left is where the Shift label must be after the character is shown, even when visible is
    // false.
    char16_t shown;
    ShiftLabelPlace place;
    bool visible;
    int left;
};

void PrintTo(const ShiftCase& c, std::ostream* out)
{
    *out << utf8(QChar(c.shown)) << (c.place == ShiftLabelPlace::OtherHand ? " other hand" : " left");
}

class ShiftLabelOver : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftLabelOver, TheShiftKeyTheCharacterNeeds)
{
    const ShiftCase& c = GetParam();
    FakeWindows windows;
    // Ф is typed by the left hand, so with OtherHand the label first goes to the right Shift key.
    // Ш then has to bring it back to the left one, while the small а, which needs no Shift, leaves
    // it on the right, hidden.
    windows.setText(CharacterDisplay, QString(QChar(u'Ф')));
    ShowKeyHint(windows, c.place);
    windows.setText(CharacterDisplay, QString(QChar(c.shown)));
    ShowKeyHint(windows, c.place);
    EXPECT_EQ(windows.control(ShiftLabel).visible, c.visible);
    EXPECT_EQ(windows.control(ShiftLabel).left, c.left);
    EXPECT_EQ(windows.control(ShiftLabel).top, KeyboardGeometry::ShiftLabelTop);
}

constexpr int Left = KeyboardGeometry::LeftShiftLabelLeft;
constexpr int Right = KeyboardGeometry::RightShiftLabelLeft;

INSTANTIATE_TEST_SUITE_P(
    Table, ShiftLabelOver,
    testing::Values(ShiftCase{u'А', ShiftLabelPlace::OtherHand, true, Right},
                    ShiftCase{u'Q', ShiftLabelPlace::OtherHand, true, Right},
                    ShiftCase{u'Ш', ShiftLabelPlace::OtherHand, true, Left},
                    ShiftCase{u'?', ShiftLabelPlace::OtherHand, true, Left},
                    // A character without Shift leaves the label where the last one put it.
                    ShiftCase{u'а', ShiftLabelPlace::OtherHand, false, Right},
                    ShiftCase{u'А', ShiftLabelPlace::LeftShift, true, Left},
                    ShiftCase{u'Ш', ShiftLabelPlace::LeftShift, true, Left}));

TEST(ExerciseWindow, StartsWithRusShownShiftHiddenAndTheMarkerOnTheSlashKey)
{
    // No hint is shown here: these are the values the controls start with, and 385 across and 215
    // down is the place the table above gives for the slash.
    const FakeWindows windows;
    EXPECT_TRUE(windows.control(RusLabel).visible);
    EXPECT_FALSE(windows.control(ShiftLabel).visible);
    EXPECT_EQ(windows.control(KeyMarker).left, 385);
    EXPECT_EQ(windows.control(KeyMarker).top, 215);
}

struct ModeHint {
    ControlRef mode;
    // Whether "Rus" shows for every character of the mode; nothing when it depends on the character.
    std::optional<bool> rus;
};

class HintsDuringAnExercise : public testing::TestWithParam<ModeHint> {};

// Whatever characters are drawn, the windows must agree with KeyMap::find, so the test does not
// depend on a particular exercise.
TEST_P(HintsDuringAnExercise, FollowTheCharacterOnDisplay)
{
    TestProgram t;
    t.create();
    t.start(GetParam().mode);
    for (int i = 0; i < ExerciseLength; ++i) {
        const QChar shown = t.shown().front();
        const std::optional<KeyHint> hint = KeyMap::find(shown);
        // An assertion, because the lines below dereference the hint.
        ASSERT_TRUE(hint) << utf8(shown);
        const FakeWindows::Control& marker = t.windows.control(KeyMarker);
        EXPECT_EQ(marker.left, hint->left) << utf8(shown);
        EXPECT_EQ(marker.top, hint->top) << utf8(shown);
        EXPECT_EQ(t.windows.control(ShiftLabel).visible, hint->shift) << utf8(shown);
        // A Latin or special exercise must keep Rus hidden and a Russian one must keep it shown.
        // The mixed mode has no fixed value, so value_or falls back to the hint of the character
        // itself.
        EXPECT_EQ(t.windows.control(RusLabel).visible, GetParam().rus.value_or(hint->rus)) << utf8(shown);
        // Signs are left out because # needs Shift without being an uppercase character.
        if (shown.isLetter()) {
            EXPECT_EQ(t.windows.control(ShiftLabel).visible, shown.isUpper()) << utf8(shown);
        }
        // The key replaces the character on display, so the checks for one character have to come
        // before it.
        t.typeShown();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, HintsDuringAnExercise,
                         testing::Values(ModeHint{Form1Controls::LatinButton, false},
                                         ModeHint{Form1Controls::RussianButton, true},
                                         ModeHint{Form1Controls::SpecialButton, false},
                                         ModeHint{Form1Controls::MixedButton, std::nullopt}));

}  // namespace
