// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExercisePresses.h"
#include "NumberTexts.h"
#include "TrainerState.h"
#include "WindowOps.h"

#include <QDateTime>
#include <QLocale>

#include <functional>
#include <random>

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
    TrainerCore(TrainerState& state, WindowOps& ops, TrainerSeams seams);

    void FillCharSets();
    void StartExercise();
    void GenerateExercise();
    void ShowNextChar();
    void FinishExercise();
    // Notes a key press on the character on display, for the key log.
    void recordKeyPress(QChar typed);

    TrainerState& state() { return state_; }
    WindowOps& ops() { return ops_; }
    const NumberTexts& numbers() const { return numbers_; }

private:
    QChar drawFrom(std::u16string_view set);
    QString resultMessage() const;
    void appendResultsRecord(const QDateTime& when);
    void appendKeyLogLine(const QDateTime& when) const;
    ExerciseMode checkedMode() const;

    TrainerState& state_;
    WindowOps& ops_;
    TrainerSeams seams_;
    NumberTexts numbers_;
    std::mt19937_64 random_;
    ExercisePresses presses_;
};
