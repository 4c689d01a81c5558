// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The lines of a text as they are typed, apart from how they are painted: the line the caret is
// in, the caret, and how each character of that line was typed. Every press is an attempt at the
// character under the caret, right or wrong, and moves the caret on; the press on a line's last
// character finishes the line and puts the caret at the start of the next.
class TypingLines {
public:
    enum class Mark : quint8 { Untyped, Right, Wrong };

    // A text to be typed from its first line on; its lines are not empty, as TextLines::Break
    // makes them.
    void setLines(const QStringList& lines);
    // Lines to come after those there, as an endless material draws them.
    void appendLines(const QStringList& lines);

    const QStringList& lines() const { return lines_; }
    // The index of the line being typed; lines().size() once all are typed.
    qsizetype currentLine() const { return current_; }
    // The line being typed; empty once all are typed.
    QString currentText() const;
    // The index in the current line of the next character to type.
    qsizetype caret() const { return caret_; }
    bool finished() const { return current_ >= lines_.size(); }

    // How the character at `index` of the current line was typed.
    Mark mark(qsizetype index) const { return marks_[size_t(index)]; }

    // Counts a press at the character under the caret and moves the caret on; true when the
    // press finished the line. Nothing happens once all lines are typed.
    bool press(bool right);

    // The lines shown: the current one first and those after it, as many as there are up to `shown`.
    QStringList visible(qsizetype shown) const;

private:
    void startLine(qsizetype line);

    QStringList lines_;
    qsizetype current_ = 0;
    qsizetype caret_ = 0;
    std::vector<Mark> marks_;
};
