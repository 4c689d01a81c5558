// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlRef.h"

// Every control of both windows, by its layout name. The layout tables, the handlers, the engine,
// the Qt binding and the test fake all address controls through these. The numbered names are the
// ones the windows and their controls have always had; the layout tables and the handlers keep
// them, everything else uses the names below that say what a control is.
namespace Form1Controls {
inline constexpr ControlRef Form1{FormId::Form1, "Form1"};
inline constexpr ControlRef Image1{FormId::Form1, "Image1"};
inline constexpr ControlRef Bevel1{FormId::Form1, "Bevel1"};
inline constexpr ControlRef SpeedButton1{FormId::Form1, "SpeedButton1"};
inline constexpr ControlRef Animate1{FormId::Form1, "Animate1"};
inline constexpr ControlRef Memo1{FormId::Form1, "Memo1"};
inline constexpr ControlRef GroupBox1{FormId::Form1, "GroupBox1"};
inline constexpr ControlRef RadioButton1{FormId::Form1, "RadioButton1"};
inline constexpr ControlRef RadioButton2{FormId::Form1, "RadioButton2"};
inline constexpr ControlRef RadioButton3{FormId::Form1, "RadioButton3"};
inline constexpr ControlRef RadioButton4{FormId::Form1, "RadioButton4"};
inline constexpr ControlRef Timer1{FormId::Form1, "Timer1"};
inline constexpr ControlRef Timer2{FormId::Form1, "Timer2"};

// What the numbered controls are.
inline constexpr ControlRef StartForm = Form1;
inline constexpr ControlRef Banner = Image1;
inline constexpr ControlRef StartButton = SpeedButton1;
inline constexpr ControlRef Animation = Animate1;
inline constexpr ControlRef HintMemo = Memo1;
inline constexpr ControlRef ModeGroup = GroupBox1;
inline constexpr ControlRef LatinButton = RadioButton1;
inline constexpr ControlRef RussianButton = RadioButton2;
inline constexpr ControlRef SpecialButton = RadioButton3;
inline constexpr ControlRef MixedButton = RadioButton4;
// Shows the introductory texts: 3000 ms to the first, 10000 ms to the second.
inline constexpr ControlRef HintTimer = Timer1;
// Makes START blink.
inline constexpr ControlRef BlinkTimer = Timer2;
}  // namespace Form1Controls

namespace Form2Controls {
inline constexpr ControlRef Form2{FormId::Form2, "Form2"};
inline constexpr ControlRef Image1{FormId::Form2, "Image1"};
inline constexpr ControlRef Label11{FormId::Form2, "Label11"};
inline constexpr ControlRef Label12{FormId::Form2, "Label12"};
inline constexpr ControlRef Image2{FormId::Form2, "Image2"};
inline constexpr ControlRef Label13{FormId::Form2, "Label13"};
inline constexpr ControlRef GroupBox1{FormId::Form2, "GroupBox1"};
inline constexpr ControlRef Label7{FormId::Form2, "Label7"};
inline constexpr ControlRef Bevel1{FormId::Form2, "Bevel1"};
inline constexpr ControlRef Label8{FormId::Form2, "Label8"};
inline constexpr ControlRef Label9{FormId::Form2, "Label9"};
inline constexpr ControlRef Label10{FormId::Form2, "Label10"};
inline constexpr ControlRef Bevel2{FormId::Form2, "Bevel2"};
inline constexpr ControlRef Edit1{FormId::Form2, "Edit1"};
inline constexpr ControlRef GroupBox2{FormId::Form2, "GroupBox2"};
inline constexpr ControlRef Label1{FormId::Form2, "Label1"};
inline constexpr ControlRef Label2{FormId::Form2, "Label2"};
inline constexpr ControlRef Label3{FormId::Form2, "Label3"};
inline constexpr ControlRef Label4{FormId::Form2, "Label4"};
inline constexpr ControlRef Label5{FormId::Form2, "Label5"};
inline constexpr ControlRef Label6{FormId::Form2, "Label6"};
inline constexpr ControlRef Bevel3{FormId::Form2, "Bevel3"};
inline constexpr ControlRef Timer1{FormId::Form2, "Timer1"};

// What the numbered controls are.
inline constexpr ControlRef ExerciseForm = Form2;
inline constexpr ControlRef KeyboardPicture = Image1;
inline constexpr ControlRef RusLabel = Label11;
inline constexpr ControlRef ShiftLabel = Label12;
inline constexpr ControlRef KeyMarker = Image2;
// Over the keyboard: the other layout is on.
inline constexpr ControlRef LayoutWarningLabel = Label13;
// "Задание": the character on display in its frame, what remains and the errors.
inline constexpr ControlRef TaskGroup = GroupBox1;
inline constexpr ControlRef CharacterFrame = Bevel1;
inline constexpr ControlRef RemainingLabel = Label8;
inline constexpr ControlRef ErrorsLabel = Label10;
// The character on display.
inline constexpr ControlRef CharacterDisplay = Edit1;
// "Результаты": the clock and the average.
inline constexpr ControlRef ResultsGroup = GroupBox2;
inline constexpr ControlRef ClockLabel = Label2;
inline constexpr ControlRef AverageLabel = Label5;
// The exercise's clock, a tick every 100 ms.
inline constexpr ControlRef ClockTimer = Timer1;
}  // namespace Form2Controls
