// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeFocus.h"

#include "KeyFigures.h"
#include "RecentKeyLog.h"
#include "Rules.h"
#include "WeakKeyDrawing.h"

// Collects recent exercises and picks focus keys from them. Read asks the log for the stretch
// ending at now and hands each exercise to add; pick rebuilds the figures on every call, so later
// additions count in the next pick.
PracticeFocus PracticeFocus::Read(const QString& keyLogPath, const QDateTime& now)
{
    PracticeFocus focus;
    RecentKeyLog::ReadBackTo(keyLogPath, now.toMSecsSinceEpoch() - RecentPractice::Milliseconds,
                             [&focus](const KeyLogRecord& exercise) { focus.add(exercise); });
    return focus;
}

void PracticeFocus::add(const KeyLogRecord& exercise)
{
    // Appended at the back, so callers add the newest exercise first.
    exercises_.push_back(exercise.keys);
}

std::vector<KeyHalf> PracticeFocus::pick(std::span<const std::u16string_view> sets, ExerciseRandom& random)
{
    if (exercises_.empty())
        return {};
    KeyFiguresBuilder figures;
    KeyLogRecord exercise;
    for (const QList<KeyPress>& presses : exercises_) {
        exercise.keys = presses;
        figures.add(exercise);
    }
    // The order of the keys does not depend on the grade limits.
    return WeakKeyDrawing::PickFocusKeys(sets, figures.finish({}), random);
}
