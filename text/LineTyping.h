// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"
#include "TypedText.h"

#include <optional>
#include <vector>

// The line being typed, as the running exercise counts it: each press an attempt at the next
// character, right or wrong, timed from the press before. The line's clock starts at its first
// press, so that press's time is 0 and the line's time runs from the first press to the last.
class LineTyping {
public:
    // A line of characters, each in the layout it is typed in; not empty.
    void start(std::vector<TypedText::Character> characters);
    // A press at the next character at `at` (milliseconds on a steady clock); whether it was right.
    bool press(QChar typed, qint64 at);

    bool finished() const { return exercise_.complete(); }
    // The next character to type and its layout; none once the line is typed.
    std::optional<TypedText::Character> next() const;
    int presses() const { return exercise_.length() - exercise_.Remaining(); }
    int errors() const { return exercise_.errors(); }
    // Characters per minute: the presses after the first over the time from the first to the last;
    // none before the second press.
    std::optional<double> speed() const;
    // From the first press to the last.
    qint64 milliseconds() const { return lastAt_ - firstAt_; }
    // The line's key-log line, undated and without its material: its mode, the layout of its first
    // character, and its presses.
    KeyLogRecord record() const;

private:
    std::vector<TypedText::Character> characters_;
    Exercise exercise_{0};
    qint64 firstAt_ = 0;
    qint64 lastAt_ = 0;
};
