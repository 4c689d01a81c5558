// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "KeyboardGeometry.h"
#include "Layout.h"
#include "WindowCaptions.h"

#include <array>

using namespace Form2Controls;
using namespace ControlFlag;
using namespace Colors;

namespace {

// Describes the exercise window as constant data: a few shared fonts, a table of controls, and a
// form record that ties the table to the window's caption, size and frame. Nothing is computed or
// changed while the program runs. A control inside a group box names the box in its parent field,
// stands after it in the table, and counts its position from the box's corner: Label3 at 264 in
// GroupBox2 at 216 starts at 480 in the window and ends at 506, inside the box's right edge at
// 513.
constexpr FontSpec timesNewRoman{"Times New Roman", 11};
// Named by both group boxes and by the captions, units and two counts inside them. An entry takes
// no font from its box, so a new label has to name this one itself to match its neighbours.
constexpr FontSpec groupFont{"Arial", 13, FontWeight::Bold};
// For the two time figures, Label2 and Label5, whose boxes are 19 pixels high against 16 for
// labels in groupFont. Label5 therefore starts one pixel above its caption, at 63 against 64,
// which keeps their middles nearly level, at 72.5 and 72. Both figures start at 136, clear of the
// longer caption, which ends at 16 + 106 = 122.
constexpr FontSpec figureFont{"Arial", 16, FontWeight::Bold};

// Pictures and labels that overlap are drawn in table order: the keyboard lowest, then "Rus" and
// "Shift", the marker over them. Labels and the marker show what lies under them around their ink;
// the layout warning, over all, hides the digit row under its box while it shows.
constexpr std::array controls{
    ControlSpec{.ref = Image1, .kind = ControlKind::Picture,
                .geometry = {KeyboardGeometry::PictureLeft, KeyboardGeometry::PictureTop,
                             KeyboardGeometry::PictureWidth, KeyboardGeometry::PictureHeight},
                .picture = Picture::Keyboard},
    ControlSpec{.ref = Label11, .kind = ControlKind::Label, .geometry = {93, 256, 37, 24},
                .font = {"MS Sans Serif", 19, FontWeight::Bold}, .color = Blue, .caption = "Rus"},
    ControlSpec{.ref = Label12, .kind = ControlKind::Label,
                .geometry = {KeyboardGeometry::LeftShiftLabelLeft, KeyboardGeometry::ShiftLabelTop, 45, 25},
                .font = {"MS Sans Serif", 21, FontWeight::Bold}, .color = LightRed, .caption = "Shift", .flags = Hidden},
    ControlSpec{.ref = Image2, .kind = ControlKind::Picture, .geometry = {385, 215, 37, 40},
                .picture = Picture::KeyMarker},
    ControlSpec{.ref = Label13, .kind = ControlKind::Label,
                .geometry = {KeyboardGeometry::PictureLeft, KeyboardGeometry::PictureTop,
                             KeyboardGeometry::PictureWidth, KeyboardGeometry::RowPitch},
                .font = {"Arial", 15, FontWeight::Bold}, .color = DarkRed, .background = LightYellow, .flags = Hidden},
    ControlSpec{.ref = GroupBox1, .kind = ControlKind::GroupBox, .geometry = {8, 0, 201, 105}, .font = groupFont,
                .caption = " Задание "},
    ControlSpec{.ref = Label7, .kind = ControlKind::Label, .parent = "GroupBox1", .geometry = {104, 16, 66, 16},
                .font = groupFont, .caption = "Осталось:"},
    ControlSpec{.ref = Bevel1, .kind = ControlKind::Bevel, .parent = "GroupBox1", .geometry = {8, 16, 81, 81},
                .flags = BevelBox},
    ControlSpec{.ref = Label8, .kind = ControlKind::Label, .parent = "GroupBox1", .geometry = {104, 32, 7, 16},
                .font = groupFont, .caption = "0"},
    ControlSpec{.ref = Label9, .kind = ControlKind::Label, .parent = "GroupBox1", .geometry = {104, 56, 55, 16},
                .font = groupFont, .caption = "Ошибок:"},
    ControlSpec{.ref = Label10, .kind = ControlKind::Label, .parent = "GroupBox1", .geometry = {104, 72, 7, 16},
                .font = groupFont, .caption = "0"},
    ControlSpec{.ref = Bevel2, .kind = ControlKind::Bevel, .parent = "GroupBox1", .geometry = {104, 56, 89, 2}},
    ControlSpec{.ref = Edit1, .kind = ControlKind::Edit, .parent = "GroupBox1", .geometry = {18, 24, 63, 68},
                .font = {"Times New Roman", 53, FontWeight::Bold}, .flags = ReadOnly | NoFocus | SingleCharacter},
    ControlSpec{.ref = GroupBox2, .kind = ControlKind::GroupBox, .geometry = {216, 0, 297, 105}, .font = groupFont,
                .caption = " Результаты "},
    ControlSpec{.ref = Label1, .kind = ControlKind::Label, .parent = "GroupBox2", .geometry = {16, 24, 46, 16},
                .font = groupFont, .caption = "Время:"},
    ControlSpec{.ref = Label2, .kind = ControlKind::Label, .parent = "GroupBox2", .geometry = {136, 24, 9, 19},
                .font = figureFont, .color = Purple, .caption = "0"},
    ControlSpec{.ref = Label3, .kind = ControlKind::Label, .parent = "GroupBox2", .geometry = {264, 24, 26, 16},
                .font = groupFont, .caption = "сек."},
    ControlSpec{.ref = Label4, .kind = ControlKind::Label, .parent = "GroupBox2", .geometry = {16, 64, 106, 16},
                .font = groupFont, .caption = "Среднее время:"},
    ControlSpec{.ref = Label5, .kind = ControlKind::Label, .parent = "GroupBox2", .geometry = {136, 63, 22, 19},
                .font = figureFont, .color = Red, .caption = "0,0"},
    ControlSpec{.ref = Label6, .kind = ControlKind::Label, .parent = "GroupBox2", .geometry = {264, 64, 26, 16},
                .font = groupFont, .caption = "сек."},
    ControlSpec{.ref = Bevel3, .kind = ControlKind::Bevel, .parent = "GroupBox2", .geometry = {8, 56, 281, 2}},
    ControlSpec{.ref = Timer1, .kind = ControlKind::Timer, .flags = Precise, .interval = 100},
};

// The span in this record only points at the table, so the table must stay at namespace scope,
// where it lives as long as the program. The width follows from the group boxes: the right one
// ends at 216 + 297 = 513, and 8 more pixels repeat the left margin, giving 521. Designated
// initializers must keep the order in which FormSpec declares its fields. The window starts
// hidden, and its timer, lacking the Enabled flag, starts stopped.
constexpr FormSpec form{.form = Form2,
                        .caption = ExerciseWindowCaption,
                        .clientWidth = 521,
                        .clientHeight = 292,
                        .font = timesNewRoman,
                        .frame = FrameKind::FixedDialogNoButtons,
                        .visibleAtStart = false,
                        .closingEndsProgram = false,
                        .controls = controls};

}  // namespace

// Hands out the same constant on each call, so a caller may keep the reference, and the span in
// it, for the whole run without copying.
const FormSpec& Form2Layout()
{
    return form;
}
