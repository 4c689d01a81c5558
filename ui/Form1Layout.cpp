// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "Layout.h"
#include "WindowCaptions.h"

#include <array>

using namespace Form1Controls;
using namespace ControlFlag;
using namespace Colors;

namespace {

// Describes the start window as constant data: the fonts feed a table of control specs, and the
// table feeds the FormSpec that Form1Layout hands out by reference. Nothing is created here;
// LayoutOf picks this spec by form id and FormSpec::find searches its table by name. The tables
// have static lifetime, so the span and string views inside the spec stay valid for the whole run.
constexpr FontSpec sansSerif{"MS Sans Serif", 11};
constexpr FontSpec sansSerifBold{"MS Sans Serif", 11, FontWeight::Bold};
constexpr FontSpec startFont{"Arial Black", 27, FontWeight::Black};

// A child's geometry counts from its parent's corner: RadioButton1 at 8, 24 inside GroupBox1 at 8,
// 48 lands at 16, 72 in the window. Timer1 starts running, and its 3000 must equal FirstHintDelay
// in Unit1.cpp, which compares the interval to choose the text.
constexpr std::array controls{
    ControlSpec{.ref = Image1, .kind = ControlKind::Picture, .geometry = {0, 0, 305, 39}, .picture = Picture::Banner},
    ControlSpec{.ref = Bevel1, .kind = ControlKind::Bevel, .geometry = {0, 40, 363, 2}},
    ControlSpec{.ref = SpeedButton1, .kind = ControlKind::FlatButton, .geometry = {208, 152, 153, 65},
                .font = startFont, .color = Blue, .caption = "СТАРТ", .flags = NoFocus},
    ControlSpec{.ref = Animate1, .kind = ControlKind::ClipPlayer, .geometry = {304, 0, 60, 39}},
    ControlSpec{.ref = Memo1, .kind = ControlKind::Memo, .geometry = {8, 147, 193, 70}, .font = sansSerifBold,
                .background = Teal, .flags = ReadOnly | WordWrap},
    ControlSpec{.ref = GroupBox1, .kind = ControlKind::GroupBox, .geometry = {8, 48, 353, 97}, .font = sansSerifBold,
                .caption = " Режим "},
    ControlSpec{.ref = RadioButton1, .kind = ControlKind::RadioButton, .parent = "GroupBox1",
                .geometry = {8, 24, 225, 17}, .font = sansSerifBold, .color = Blue,
                .caption = "Набор букв латинского алфавита"},
    ControlSpec{.ref = RadioButton2, .kind = ControlKind::RadioButton, .parent = "GroupBox1",
                .geometry = {8, 40, 225, 17}, .font = sansSerifBold, .color = Blue,
                .caption = "Набор букв русского алфавита"},
    ControlSpec{.ref = RadioButton3, .kind = ControlKind::RadioButton, .parent = "GroupBox1",
                .geometry = {8, 56, 209, 17}, .font = sansSerifBold, .color = Green,
                .caption = "Набор специальных символов"},
    ControlSpec{.ref = RadioButton4, .kind = ControlKind::RadioButton, .parent = "GroupBox1",
                .geometry = {8, 72, 305, 17}, .font = sansSerifBold, .color = Red,
                .caption = "Набор произвольной символьной информации"},
    ControlSpec{.ref = Timer1, .kind = ControlKind::Timer, .flags = Enabled, .interval = 3000},
    ControlSpec{.ref = Timer2, .kind = ControlKind::Timer, .interval = 200},
};

// The client width of 364 is exactly the right edge of Animate1 (304 + 60); the lowest controls
// end at 217, leaving 7 pixels below them.
constexpr FormSpec form{.form = Form1,
                        .caption = StartWindowCaption,
                        .clientWidth = 364,
                        .clientHeight = 224,
                        .font = sansSerif,
                        .frame = FrameKind::FixedWithCloseButton,
                        .visibleAtStart = true,
                        .closingEndsProgram = true,
                        .controls = controls};

}  // namespace

const FormSpec& Form1Layout()
{
    return form;
}
