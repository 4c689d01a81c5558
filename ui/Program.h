// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlainDraw.h"
#include "TrainerCore.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QDir>

// The trainer as a whole: its state, the engine and both windows' handlers, behind one entry point
// that the Qt binding and the test fake both feed with window events.
class Program {
public:
    struct Environment {
        TrainerSeams seams;
        std::function<QString()> currentDirectory = [] { return QDir::currentPath(); };
        // Where the exercises come from: the trainer's own draw unless the command line asks otherwise.
        std::unique_ptr<ExerciseSource> source = std::make_unique<PlainDraw>();
    };

    Program(WindowOps& ops, Environment environment);

    // Runs the handler bound to the event. An error ends that handler and is shown in the error box;
    // the program goes on.
    void handle(ControlRef control, FormEvent event, QChar key = {});

    TrainerState state;
    TrainerCore core;
    StartWindow Form1;
    ExerciseWindow Form2;

private:
    WindowOps& ops_;
};
