// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    // The wall clock that dates the results log.
    std::function<QDateTime()> now;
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

    TrainerState& state() { return state_; }
    WindowOps& ops() { return ops_; }
    const NumberTexts& numbers() const { return numbers_; }

private:
    QChar drawFrom(std::u16string_view set);
    int computeGrade() const;
    QString resultMessage() const;
    void appendResultsRecord();

    TrainerState& state_;
    WindowOps& ops_;
    TrainerSeams seams_;
    NumberTexts numbers_;
    std::mt19937_64 random_;
};
