// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExercisePresses.h"

#include "KeyLogLine.h"

#include <algorithm>

void ExercisePresses::pressed(QChar shown, QChar typed, qint64 at)
{
    if (count_ == ExerciseLength)
        return;
    // A learner who left the exercise standing still gets a line that reads back: the key log
    // holds at most ten minutes a press.
    const qint64 milliseconds = std::clamp<qint64>(at - shownAt_, 0, KeyLogLine::MaxMilliseconds);
    presses_[count_++] = {shown.unicode(), typed.unicode(), quint32(milliseconds)};
}
