// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseSource.h"
#include "KeyHalf.h"
#include "PracticeFocus.h"

#include <functional>
#include <vector>

// The weak-key practice: every exercise is drawn around focus keys, the learner's chosen ones or
// else those the key log's last 30 days find weakest, picked afresh at each START. Both windows'
// titles say so, the exercise window's with the focus keys, which the keyboard picture marks and
// the key log's line names.
class WeakKeyPractice : public ExerciseSource {
public:
    explicit WeakKeyPractice(std::vector<KeyHalf> chosen) : chosen_(std::move(chosen)) {}

    // "Обучающая программа — слабые клавиши"
    std::optional<QString> startWindowTitle() const override;
    // Titled "Пальцебег V2.2 — слабые клавиши: «ж», «э»", or without the colon and keys when there
    // are none. The key log is read only when no chosen key belongs to the mode's sets.
    DrawnExercise draw(const SourceContext& context) override;
    // The same, from the key log's stretch as another reading of it at this START found it.
    DrawnExercise draw(const SourceContext& context, PracticeFocus fromKeyLog);
    void describe(KeyLogRecord& line, const SourceContext& context) const override;
    bool goesOnFromKeyLog() const override { return true; }

private:
    // The key log is read only when asked for.
    DrawnExercise drawAround(const SourceContext& context, const std::function<PracticeFocus()>& fromKeyLog);

    std::vector<KeyHalf> chosen_;
    // Those of the exercise drawn last.
    std::vector<KeyHalf> focus_;
};
