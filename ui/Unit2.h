// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormEvent.h"
#include "TrainerCore.h"

// The exercise window: the clock, the key presses and the focus guard of the character display.
class TForm2 {
public:
    explicit TForm2(TrainerCore& core);

    void Timer1Timer();
    void FormKeyPress(QChar key);
    void FormClose();
    void Edit1MouseMove();
    void Edit1MouseUp();
    void FormMouseMove();
    void Image1MouseMove();
    void GroupBox1MouseMove();
    void GroupBox2MouseMove();

    void handle(std::string_view control, FormEvent event, QChar key);

private:
    void enableDisplay();

    TrainerCore& core_;
    WindowOps& ops_;
    TrainerState& state_;
};

using ExerciseWindow = TForm2;
