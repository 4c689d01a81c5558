#include "FormControls.h"
#include "Layout.h"

#include <array>

using namespace Form1Controls;
using namespace ControlFlag;
using namespace Colors;

namespace {

constexpr FontSpec sansSerif{"MS Sans Serif", 11};
constexpr FontSpec sansSerifBold{"MS Sans Serif", 11, FontWeight::Bold};
constexpr FontSpec startFont{"Arial Black", 27, FontWeight::Black};

constexpr std::array controls{
    ControlSpec{Image1, ControlKind::Picture, {}, {0, 0, 305, 39}, {}, {}, {}, "", 0, 0, Picture::Banner},
    ControlSpec{Bevel1, ControlKind::Bevel, {}, {0, 40, 363, 2}},
    ControlSpec{SpeedButton1, ControlKind::FlatButton, {}, {208, 152, 153, 65}, startFont, Blue, {}, "СТАРТ", NoFocus},
    ControlSpec{Animate1, ControlKind::ClipPlayer, {}, {304, 0, 60, 39}},
    ControlSpec{Memo1, ControlKind::Memo, {}, {8, 147, 193, 70}, sansSerifBold, {}, Teal, "", ReadOnly | WordWrap},
    ControlSpec{GroupBox1, ControlKind::GroupBox, {}, {8, 48, 353, 97}, sansSerifBold, {}, {}, " Режим "},
    ControlSpec{RadioButton1, ControlKind::RadioButton, "GroupBox1", {8, 24, 225, 17}, sansSerifBold, Blue, {},
                "Набор букв латинского алфавита"},
    ControlSpec{RadioButton2, ControlKind::RadioButton, "GroupBox1", {8, 40, 225, 17}, sansSerifBold, Blue, {},
                "Набор букв русского алфавита"},
    ControlSpec{RadioButton3, ControlKind::RadioButton, "GroupBox1", {8, 56, 209, 17}, sansSerifBold, Green, {},
                "Набор специальных символов"},
    ControlSpec{RadioButton4, ControlKind::RadioButton, "GroupBox1", {8, 72, 305, 17}, sansSerifBold, Red, {},
                "Набор произвольной символьной информации"},
    ControlSpec{Timer1, ControlKind::Timer, {}, {}, {}, {}, {}, "", Enabled, 3000},
    ControlSpec{Timer2, ControlKind::Timer, {}, {}, {}, {}, {}, "", 0, 200},
};

constexpr FormSpec form{Form1, "Обучающая программа", 364, 224, sansSerif, FrameKind::FixedWithCloseButton, true, true,
                        controls};

}  // namespace

const FormSpec& Form1Layout()
{
    return form;
}
