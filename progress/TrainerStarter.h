// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"
#include "PracticeArgument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Starts the trainer in the weak-key practice or in the course, in this window's folder, as the
// launcher would: the trainer installed beside this program, or the one the launcher's
// PALTSEBEG_PROGRAM names in a build tree.
class TrainerStarter {
public:
    // Looks for the trainer once.
    TrainerStarter();

    bool available() const { return !program_.isEmpty(); }
    // Why it cannot start, for the buttons' tooltips.
    QString whyUnavailable() const;
    // "--weak-keys", or with chosen keys "--weak-keys=rжrэl;": each as its layout's letter and name.
    static QStringList PracticeArguments(const QList<KeyHalf>& chosen);
    // "--course", "--course=rus", or from a key "--course=rus:п".
    static QStringList CourseArguments(std::optional<CourseStart> start = std::nullopt);
    bool start(const QStringList& arguments) const;

private:
    QString program_;
};
