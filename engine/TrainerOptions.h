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

// Without an argument the trainer starts as it always has.
struct PlainTrainer {
    friend bool operator==(const PlainTrainer&, const PlainTrainer&) = default;
};

// --weak-keys starts the weak-key practice, and --weak-keys=KEYS the practice around up to five
// keys of the learner's choice, each spelled as KeyHalf::spelling() spells it: rжrэl;.
struct WeakKeyTrainer {
    std::vector<KeyHalf> chosenKeys;

    friend bool operator==(const WeakKeyTrainer&, const WeakKeyTrainer&) = default;
};

// --course starts the course from zero; --course=rus and --course=lat open it with that mode
// chosen, and --course=rus:п from the level at which «п» is the newest key.
struct CourseTrainer {
    std::optional<CourseStart> start;

    friend bool operator==(const CourseTrainer&, const CourseTrainer&) = default;
};

// What the trainer's command line asks for: one kind of trainer.
using TrainerOptions = std::variant<PlainTrainer, WeakKeyTrainer, CourseTrainer>;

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
