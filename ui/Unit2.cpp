// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include "FormControls.h"

using namespace Form2Controls;

namespace {
constexpr qint64 ClockStep = TicksPerSecond / 10;
}

TForm2::TForm2(TrainerCore& core) : core_(core), ops_(core.ops()), state_(core.state()) {}

void TForm2::Timer1Timer()
{
    state_.Exercise.addTime(ClockStep);
    const NumberTexts& numbers = core_.numbers();
    ops_.setText(ClockLabel, numbers.TrimToTenths(numbers.elapsed(state_.Exercise.ElapsedTime()), 2));
}

void TForm2::FormKeyPress(QChar key)
{
    const Exercise& exercise = state_.Exercise;
    const bool wrong = core_.press(key);
    ops_.setText(AverageLabel, core_.averageText());
    if (wrong)
        ops_.setText(ErrorsLabel, QString::number(exercise.errors()));
    ops_.setText(RemainingLabel, QString::number(exercise.Remaining()));
    if (exercise.Remaining() == 0) {
        core_.FinishExercise();
        ops_.setTimerEnabled(Form1Controls::BlinkTimer, true);
    } else {
        core_.ShowNextChar();
    }
}

// Closing abandons the exercise: no result, and the clock goes on unseen until the next START.
void TForm2::FormClose()
{
    ops_.showForm(FormId::Form1);
    ops_.setTimerEnabled(Form1Controls::BlinkTimer, true);
    ops_.hideForm(FormId::Form2);
}

// A display greyed out under the mouse cannot be clicked into, so it never takes the keys.
void TForm2::Edit1MouseMove()
{
    ops_.setEnabled(CharacterDisplay, false);
}

void TForm2::Edit1MouseUp()
{
    ops_.focusForm(FormId::Form2);
}

void TForm2::enableDisplay()
{
    ops_.setEnabled(CharacterDisplay, true);
}

void TForm2::FormMouseMove()
{
    enableDisplay();
}

void TForm2::Image1MouseMove()
{
    enableDisplay();
}

void TForm2::GroupBox1MouseMove()
{
    enableDisplay();
}

void TForm2::GroupBox2MouseMove()
{
    enableDisplay();
}

void TForm2::handle(std::string_view control, FormEvent event, QChar key)
{
    static constexpr EventBinding<TForm2> bindings[] = {
        {Timer1.name, FormEvent::Timer, &TForm2::Timer1Timer},
        {Form2.name, FormEvent::KeyPress, &TForm2::FormKeyPress},
        {Form2.name, FormEvent::Close, &TForm2::FormClose},
        {Edit1.name, FormEvent::MouseMove, &TForm2::Edit1MouseMove},
        {Edit1.name, FormEvent::MouseUp, &TForm2::Edit1MouseUp},
        {Form2.name, FormEvent::MouseMove, &TForm2::FormMouseMove},
        {Image1.name, FormEvent::MouseMove, &TForm2::Image1MouseMove},
        {GroupBox1.name, FormEvent::MouseMove, &TForm2::GroupBox1MouseMove},
        {GroupBox2.name, FormEvent::MouseMove, &TForm2::GroupBox2MouseMove},
    };
    RunHandler<TForm2>(*this, bindings, control, event, key);
}
