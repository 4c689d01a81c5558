// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exercise.h"

#include "Grading.h"
#include "KeyLogLine.h"

#include <QtGlobal>

#include <algorithm>

Exercise::Exercise(int length) : characters_(std::size_t(length)), presses_(std::size_t(length)) {}

void Exercise::restart()
{
    remaining_ = length();
    errors_ = 0;
    elapsed_ = 0;
    average_ = 0;
}

void Exercise::setCharacters(std::span<const QChar> characters, ExerciseMode mode)
{
    Q_ASSERT(characters.size() == characters_.size());
    std::ranges::copy(characters, characters_.begin());
    mode_ = mode;
}

bool Exercise::hasOnDisplay() const
{
    return remaining_ >= 1 && remaining_ <= length();
}

QChar Exercise::onDisplay() const
{
    return hasOnDisplay() ? characters_[remaining_ - 1] : QChar();
}

bool Exercise::press(QChar typed, qint64 at)
{
    // length + 1 − Remaining: the keys typed so far, this one included. One division, so an average
    // that lies exactly on a grade limit is that limit.
    const int typedSoFar = length() + 1 - remaining_;
    average_ = double(elapsed_) / double(TicksPerSecond * typedSoFar);
    const QChar shown = onDisplay();
    const bool wrong = typed != shown;
    errors_ += wrong;
    if (hasOnDisplay()) {
        // A learner who left the exercise standing still gets a line that reads back: the key log
        // holds at most ten minutes a press.
        const qint64 milliseconds = std::clamp<qint64>(at - shownAt_, 0, KeyLogLine::MaxMilliseconds);
        presses_[std::size_t(length() - remaining_)] = {shown.unicode(), typed.unicode(), quint32(milliseconds)};
    }
    remaining_ -= 1;
    return wrong;
}

int Exercise::Grade(const GradeLimits& limits) const
{
    return GradeFor(average_, limits);
}

int Exercise::RecordedGrade(const GradeLimits& limits) const
{
    return average_ == 0 ? 0 : Grade(limits);
}

KeyLogRecord Exercise::keyLogRecord() const
{
    KeyLogRecord line;
    line.mode = mode_;
    line.keys = {presses_.begin(), presses_.end()};
    return line;
}
