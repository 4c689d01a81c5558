// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypingLines.h"

// Keeps a typing position in a list of lines; each move to another line goes through startLine,
// which resets caret and marks together, so the marks fit the line being typed.
void TypingLines::setLines(const QStringList& lines)
{
    lines_ = lines;
    startLine(0);
}

void TypingLines::appendLines(const QStringList& lines)
{
    const bool wasFinished = finished();
    lines_ += lines;
    // With all lines typed, current_ already indexes the first added line, whose marks still need
    // sizing.
    if (wasFinished)
        startLine(current_);
}

QString TypingLines::currentText() const
{
    return finished() ? QString() : lines_[current_];
}

bool TypingLines::press(bool right)
{
    if (finished())
        return false;
    marks_[size_t(caret_)] = right ? Mark::Right : Mark::Wrong;
    if (++caret_ < lines_[current_].size())
        return false;
    startLine(current_ + 1);
    return true;
}

QStringList TypingLines::visible(qsizetype shown) const
{
    return lines_.mid(current_, shown);
}

void TypingLines::startLine(qsizetype line)
{
    current_ = line;
    caret_ = 0;
    marks_.assign(size_t(currentText().size()), Mark::Untyped);
}
