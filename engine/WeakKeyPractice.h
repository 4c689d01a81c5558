// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseLength.h"
#include "KeyHalf.h"
#include "KeyLogRecord.h"
#include "ModeDraw.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <span>
#include <vector>

// The weak-key practice: every exercise is drawn around focus keys, the learner's chosen ones or
// else those the key log's last 30 days find weakest, picked afresh at each START.
class WeakKeyPractice {
public:
    struct Exercise {
        std::vector<KeyHalf> focus;
        std::array<QChar, ExerciseLength> characters{};
    };

    explicit WeakKeyPractice(std::vector<KeyHalf> chosen) : chosen_(std::move(chosen)) {}

    // The key log is read only when no chosen key belongs to the mode's sets.
    Exercise draw(const QString& keyLogPath, ExerciseMode mode, const QDateTime& now, ExerciseRandom& random) const;

    // "Обучающая программа — слабые клавиши"
    static QString StartWindowTitle();
    // "Пальцебег V2.2 — слабые клавиши: «ж», «э»", or without the colon and keys when there are none.
    static QString ExerciseWindowTitle(std::span<const KeyHalf> focus);

private:
    std::vector<KeyHalf> chosen_;
};
