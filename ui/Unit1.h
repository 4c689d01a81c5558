// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormEvent.h"
#include "HelpFile.h"
#include "TrainerCore.h"

#include <QString>

#include <functional>

// The start window: the mode is picked here and START pressed, with guidance from the help file.
class TForm1 {
public:
    // currentDirectory tells the working directory at start-up.
    TForm1(TrainerCore& core, std::function<QString()> currentDirectory);

    void FormCreate();
    void SpeedButton1Click();
    void Timer1Timer();
    void Timer2Timer();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void Memo1KeyPress(QChar key);
    void RadioButton1KeyPress(QChar key);
    void RadioButton2KeyPress(QChar key);
    void RadioButton3KeyPress(QChar key);
    void RadioButton4KeyPress(QChar key);
    void Image1DblClick();

    void handle(std::string_view control, FormEvent event, QChar key);

private:
    HelpFile helpFile() const;
    // Puts the marker's text into the memo if the help file has it; returns whether it did.
    bool showHelp(const char* marker);
    void showIntroductoryText();
    // The source's own text for the mode if it has one, else the marker's; START blinks.
    void showModeHelp(ExerciseMode mode, const char* marker);
    void startOnEnter(QChar key);

    TrainerCore& core_;
    WindowOps& ops_;
    std::function<QString()> currentDirectory_;
    bool hintErrorOpen_ = false;
};

using StartWindow = TForm1;
