// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineTyping.h"

#include "CourseLayout.h"

#include <algorithm>
#include <ranges>

// Runs one line of text through an Exercise and keeps the times of its first and last press beside
// it. A line begins with start, then takes press for each typed character until finished; next,
// speed and record read the state these leave.
void LineTyping::start(std::vector<TypedText::Character> characters)
{
    characters_ = std::move(characters);
    exercise_ = Exercise(int(characters_.size()));
    // The exercise presents its characters from the last down to the first.
    std::vector<QChar> shown(characters_.size());
    std::ranges::transform(characters_ | std::views::reverse, shown.begin(), &TypedText::Character::character);
    exercise_.setCharacters(shown, LayoutMode(characters_.front().layout));
    exercise_.restart();
}

bool LineTyping::press(QChar typed, qint64 at)
{
    if (finished())
        return false;
    if (presses() == 0)
        firstAt_ = at;
    // Called before lastAt_ moves on, so the exercise times this press from the one before it; the
    // first is timed from itself.
    exercise_.shown(presses() == 0 ? at : lastAt_);
    lastAt_ = at;
    return !exercise_.press(typed, at);
}

std::optional<TypedText::Character> LineTyping::next() const
{
    if (finished())
        return std::nullopt;
    return characters_[std::size_t(presses())];
}

std::optional<double> LineTyping::speed() const
{
    if (presses() < 2 || lastAt_ <= firstAt_)
        return std::nullopt;
    // Five presses over 2000 ms make four intervals: 4 * 60000 / 2000 = 120 a minute.
    return (presses() - 1) * 60000.0 / double(lastAt_ - firstAt_);
}

KeyLogRecord LineTyping::record() const
{
    KeyLogRecord line = exercise_.keyLogRecord();
    line.kind = ExerciseKind::Text;
    return line;
}
