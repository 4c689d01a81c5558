// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModeDraw.h"
#include "NumberTexts.h"
#include "TrainerOptions.h"
#include "TrainerState.h"
#include "WeakKeyPractice.h"
#include "WindowOps.h"

#include <QDateTime>
#include <QLocale>

#include <functional>
#include <optional>

// Where the engine gets what changes from run to run; tests replace each with a fixed one.
struct TrainerSeams {
    QLocale locale = QLocale::system();
    // A fresh seed for every exercise.
    std::function<quint64()> freshSeed;
    // The wall clock that dates the results log and the key log.
    std::function<QDateTime()> now;
    // A monotonic clock in milliseconds that times each key press.
    std::function<qint64()> steadyMilliseconds;
};

// The exercise engine: it has no window of its own and works on the controls of both windows
// through WindowOps, on the one TrainerState.
class TrainerCore {
public:
    TrainerCore(TrainerState& state, WindowOps& ops, TrainerSeams seams, TrainerOptions options = {});

    void FillCharSets();
    void StartExercise();
    void GenerateExercise();
    void ShowNextChar();
    void FinishExercise();
    // The key typed on the character on display, at this moment: counted, noted for the key log,
    // and the exercise moves on. Returns whether the key was wrong.
    bool press(QChar typed);
    // The average so far as the exercise window shows it, cut to tenths.
    QString averageText() const;
    // Whether the trainer runs the weak-key practice.
    bool practising() const { return practice_.has_value(); }

    TrainerState& state() { return state_; }
    WindowOps& ops() { return ops_; }
    const NumberTexts& numbers() const { return numbers_; }

private:
    // The practice's draw in place of GenerateExercise, with the exercise window's title.
    void GenerateWeakKeyExercise();
    QString resultMessage() const;
    void appendResultsRecord(const QDateTime& when);
    void appendKeyLogLine(const QDateTime& when) const;
    QString keyLogPath() const;

    TrainerState& state_;
    WindowOps& ops_;
    TrainerSeams seams_;
    NumberTexts numbers_;
    ExerciseRandom random_;
    std::optional<WeakKeyPractice> practice_;
    // The running exercise's focus keys in the practice.
    std::vector<KeyHalf> focus_;
};
