// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseSource.h"
#include "ModeDraw.h"
#include "NumberTexts.h"
#include "TrainerState.h"
#include "WindowOps.h"
#include "WrongLayoutWarning.h"

#include <QDateTime>
#include <QLocale>

#include <functional>
#include <memory>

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
// through WindowOps, on the one TrainerState. Its exercises come from the source it is given.
class TrainerCore {
public:
    TrainerCore(TrainerState& state, WindowOps& ops, TrainerSeams seams, std::unique_ptr<ExerciseSource> source);

    void StartExercise();
    void GenerateExercise();
    void ShowNextChar();
    void FinishExercise();
    // The key typed on the character on display, at this moment: counted, noted for the key log,
    // and the exercise moves on. Returns whether the key was wrong.
    bool press(QChar typed);
    // The average so far as the exercise window shows it, cut to tenths.
    QString averageText() const;
    const ExerciseSource& source() const { return *source_; }
    // The source's own text for the start window's hint box when the mode is chosen, if it has one.
    std::optional<QString> modeHint(ExerciseMode mode);

    TrainerState& state() { return state_; }
    WindowOps& ops() { return ops_; }
    const NumberTexts& numbers() const { return numbers_; }

private:
    SourceContext context(ExerciseMode mode);
    // The finished exercise's key-log line, undated.
    KeyLogRecord keyLogLine();
    std::optional<QString> resultLine(const KeyLogRecord& line) const;
    // In the mode the exercise was drawn in.
    QString resultMessage(const KeyLogRecord& line) const;
    void appendResultsRecord(const QDateTime& when);
    void appendKeyLogLine(KeyLogRecord line, const QDateTime& when) const;
    QString keyLogPath() const;
    // Names the finger for the character on display, where the exercise drawn asks for it.
    void showFingers();

    TrainerState& state_;
    WindowOps& ops_;
    TrainerSeams seams_;
    NumberTexts numbers_;
    ExerciseRandom random_;
    std::unique_ptr<ExerciseSource> source_;
    // Those of the exercise drawn last, with the finger hint for the character on display.
    KeyboardMarks marks_;
    // Whether the exercise drawn last warns of the other layout, and the warning.
    bool layoutWarnings_ = false;
    WrongLayoutWarning layoutWarning_;
};
