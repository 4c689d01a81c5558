// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"
#include "KeyLogRecord.h"
#include "ModeDraw.h"

#include <QDateTime>
#include <QString>

#include <deque>
#include <span>
#include <string_view>
#include <vector>

// The weak-key practice's focus keys as the key log's last RecentPractice::Days call for them:
// the exercises of that stretch are added as the log is read back, and the keys are picked from
// their figures. Whoever reads that stretch anyway can add its exercises, so the log is read once;
// the figures are only worked out when the keys are picked.
class PracticeFocus {
public:
    // Reads the stretch back from the key log's end.
    static PracticeFocus Read(const QString& keyLogPath, const QDateTime& now);

    void add(const KeyLogRecord& exercise);
    // The weakest keys of the mode's sets, see WeakKeyDrawing::PickFocusKeys; none when no exercise
    // was added.
    std::vector<KeyHalf> pick(std::span<const std::u16string_view> sets, ExerciseRandom& random);

private:
    // The exercises' presses, the last exercise first.
    std::deque<QList<KeyPress>> exercises_;
};
