#include "FormControls.h"
#include "Layout.h"

#include <array>

using namespace Form2Controls;
using namespace ControlFlag;
using namespace Colors;

namespace {

constexpr FontSpec timesNewRoman{"Times New Roman", 11};
constexpr FontSpec groupFont{"Arial", 13, FontWeight::Bold};
constexpr FontSpec figureFont{"Arial", 16, FontWeight::Bold};

// Pictures and labels that overlap are drawn in table order: the keyboard lowest, then "Rus" and
// "Shift", the marker over all.
constexpr std::array controls{
    ControlSpec{Image1, ControlKind::Picture, {}, {8, 112, 507, 176}, {}, {}, {}, "", 0, 0, Picture::Keyboard},
    ControlSpec{Label11, ControlKind::Label, {}, {93, 256, 37, 24}, {"MS Sans Serif", 19, FontWeight::Bold}, Blue, {},
                "Rus", Transparent},
    ControlSpec{Label12, ControlKind::Label, {}, {24, 224, 45, 25}, {"MS Sans Serif", 21, FontWeight::Bold}, LightRed,
                {}, "Shift", Transparent | Hidden},
    ControlSpec{Image2, ControlKind::Picture, {}, {385, 215, 37, 40}, {}, {}, {}, "", Transparent, 0,
                Picture::KeyMarker},
    ControlSpec{GroupBox1, ControlKind::GroupBox, {}, {8, 0, 201, 105}, groupFont, {}, {}, " Задание "},
    ControlSpec{Label7, ControlKind::Label, "GroupBox1", {104, 16, 66, 16}, groupFont, {}, {}, "Осталось:"},
    ControlSpec{Bevel1, ControlKind::Bevel, "GroupBox1", {8, 16, 81, 81}, {}, {}, {}, "", BevelBox},
    ControlSpec{Label8, ControlKind::Label, "GroupBox1", {104, 32, 7, 16}, groupFont, {}, {}, "0"},
    ControlSpec{Label9, ControlKind::Label, "GroupBox1", {104, 56, 55, 16}, groupFont, {}, {}, "Ошибок:"},
    ControlSpec{Label10, ControlKind::Label, "GroupBox1", {104, 72, 7, 16}, groupFont, {}, {}, "0"},
    ControlSpec{Bevel2, ControlKind::Bevel, "GroupBox1", {104, 56, 89, 2}},
    ControlSpec{Edit1, ControlKind::Edit, "GroupBox1", {18, 24, 63, 68}, {"Times New Roman", 53, FontWeight::Bold},
                {}, {}, "", ReadOnly | NoFocus | SingleCharacter},
    ControlSpec{GroupBox2, ControlKind::GroupBox, {}, {216, 0, 297, 105}, groupFont, {}, {}, " Результаты "},
    ControlSpec{Label1, ControlKind::Label, "GroupBox2", {16, 24, 46, 16}, groupFont, {}, {}, "Время:"},
    ControlSpec{Label2, ControlKind::Label, "GroupBox2", {136, 24, 9, 19}, figureFont, Purple, {}, "0"},
    ControlSpec{Label3, ControlKind::Label, "GroupBox2", {264, 24, 26, 16}, groupFont, {}, {}, "сек."},
    ControlSpec{Label4, ControlKind::Label, "GroupBox2", {16, 64, 106, 16}, groupFont, {}, {}, "Среднее время:"},
    ControlSpec{Label5, ControlKind::Label, "GroupBox2", {136, 63, 22, 19}, figureFont, Red, {}, "0,0"},
    ControlSpec{Label6, ControlKind::Label, "GroupBox2", {264, 64, 26, 16}, groupFont, {}, {}, "сек."},
    ControlSpec{Bevel3, ControlKind::Bevel, "GroupBox2", {8, 56, 281, 2}},
    ControlSpec{Timer1, ControlKind::Timer, {}, {}, {}, {}, {}, "", 0, 100},
};

constexpr FormSpec form{Form2, "Пальцебег V2.2", 521, 292, timesNewRoman, FrameKind::FixedDialogNoButtons, false, false,
                        controls};

}  // namespace

const FormSpec& Form2Layout()
{
    return form;
}
