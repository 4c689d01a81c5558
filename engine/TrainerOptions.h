// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"
#include "PracticeArgument.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <variant>
#include <vector>

// What the trainer's command line asks for. Without an argument the trainer starts as it always
// has; --weak-keys starts the weak-key practice, and --weak-keys=KEYS the practice around up to
// five keys of the learner's choice, each spelled as KeyHalf::spelling() spells it: rжrэl;.
// --course starts the course from zero; --course=rus and --course=lat open it with that mode
// chosen, and --course=rus:п from the level at which «п» is the newest key.
struct TrainerOptions {
    bool weakKeys = false;
    std::vector<KeyHalf> chosenKeys;
    bool course = false;
    std::optional<CourseStart> courseStart;
};

// Why a command line is refused, in either of the learner's languages.
struct OptionsRefusal {
    QString russian;
    QString english;
};

// `arguments` are those after the program's name.
std::variant<TrainerOptions, OptionsRefusal> ParseTrainerOptions(const QStringList& arguments);

// The one line for standard error, "Paltsebeg: …": in Russian when the locale for messages (the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty) is a Russian one.
QString RefusalLine(const OptionsRefusal& refusal, const QString& program);
