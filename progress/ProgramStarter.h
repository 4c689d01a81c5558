// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"
#include "PracticeArgument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The programs this window starts: the trainer, in the weak-key practice or in the course, and the
// text program.
enum class StartedProgram { Trainer, Text };

// Starts one of them in this window's folder, as the launcher would: the one installed beside this
// program, or the one the launcher's variable (PALTSEBEG_PROGRAM, PALTSEBEG_TEXT) names in a build
// tree.
class ProgramStarter {
public:
    // Looks for the program once.
    explicit ProgramStarter(StartedProgram program);

    bool available() const { return !path_.isEmpty(); }
    // Why it cannot start, for the buttons' tooltips.
    QString whyUnavailable() const;
    // Why it did not start, for a message box.
    QString failed() const;
    // The trainer's "--weak-keys", or with chosen keys "--weak-keys=rжrэl;": each as its layout's
    // letter and name.
    static QStringList PracticeArguments(const QList<KeyHalf>& chosen);
    // The trainer's "--course", "--course=rus", or from a key "--course=rus:п".
    static QStringList CourseArguments(std::optional<CourseStart> start = std::nullopt);
    bool start(const QStringList& arguments = {}) const;

private:
    StartedProgram program_;
    QString path_;
};
