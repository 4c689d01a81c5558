// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

namespace {

using namespace Form2Controls;

// The character display greys out under the mouse so it cannot be clicked into; moves over the bare
// window, the keyboard picture or a group box restore it; labels, bevels and the marker change nothing.
TEST(FocusGuard, MouseMovesGreyTheDisplayAndRestoreIt)
{
    TestProgram t;
    t.create();
    t.start(Form1Controls::LatinButton);
    const auto enabled = [&] { return t.windows.control(CharacterDisplay).enabled; };

    for (const ControlRef restoring : {ExerciseForm, KeyboardPicture, TaskGroup, ResultsGroup}) {
        t.windows.moveMouse(CharacterDisplay);
        EXPECT_FALSE(enabled());
        for (const ControlRef neutral : {RemainingLabel, ErrorsLabel, CharacterFrame, KeyMarker, RusLabel})
            t.windows.moveMouse(neutral);
        EXPECT_FALSE(enabled()) << "after moves over labels, bevels and the marker";
        t.windows.moveMouse(restoring);
        EXPECT_TRUE(enabled()) << restoring.name;
    }
}

TEST(FocusGuard, ReleasingTheMouseOverTheDisplayAsksTheWindowForTheFocus)
{
    TestProgram t;
    t.create();
    t.start(Form1Controls::RussianButton);
    t.windows.releaseMouse(CharacterDisplay);
    EXPECT_EQ(t.windows.focusRequests(FormId::Form2), 1);
    t.windows.releaseMouse(TaskGroup);
    EXPECT_EQ(t.windows.focusRequests(FormId::Form2), 1);
}

}  // namespace
