#pragma once

#include "FormEvent.h"
#include "TrainerCore.h"

#include <QString>

#include <functional>

// The start window: the mode is picked here and START pressed.
class TForm1 {
public:
    // currentDirectory tells the working directory at start-up.
    TForm1(TrainerCore& core, std::function<QString()> currentDirectory);

    void FormCreate();
    void SpeedButton1Click();

    bool handle(std::string_view control, FormEvent event, QChar key);

private:
    TrainerCore& core_;
    WindowOps& ops_;
    std::function<QString()> currentDirectory_;
};
