// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TypingLines.h"

#include <QFont>
#include <QGlyphRun>
#include <QWidget>

#include <optional>
#include <vector>

// The text being typed, three lines at a time: the current line on top, its typed part dimmed
// and each character typed wrong red, the next character under a caret box, the lines to come
// below it. A finished line leaves at once and the next takes its place. Screen readers read it
// as one text named "Текст": the current line, with its caret at the next character.
class TextView : public QWidget {
    Q_OBJECT

public:
    explicit TextView(QWidget* parent = nullptr);

    // A text to type from its first line; its lines are not empty, as TextLines::Break makes them.
    void setLines(const QStringList& lines);
    // More lines after those there, as an endless material draws them.
    void appendLines(const QStringList& lines);
    // A press at the character under the caret, right or wrong: it marks the character and moves
    // the caret on; at the line's end lineFinished follows and the next line becomes current.
    void press(bool right);

    const TypingLines& typing() const { return typing_; }
    qsizetype currentLine() const { return typing_.currentLine(); }
    qsizetype caret() const { return typing_.caret(); }

    // Where the character at `index` of the current line stands, in the widget's pixels; the
    // position after its last character for `index` at its end.
    QRectF characterRect(qsizetype index) const;
    // The character of the current line at `point`, or -1.
    qsizetype characterAt(QPointF point) const;

    // The size it asks for, known without laying text out.
    static QSize Size();
    QSize sizeHint() const override { return Size(); }
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    // The line at this index of the text was typed to its end.
    void lineFinished(qsizetype line);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How one shown line is set: its font (made smaller for a line too wide for the widget), its
    // left edge and its baseline.
    struct LineSetting {
        QFont font;
        qreal left = 0;
        qreal baseline = 0;
    };
    // The current line as set, with its characters' edges: the left of each, the end of the last,
    // and the end of a space after it, where the caret stands at the line's end; the glyphs of
    // each character where the line's shaping put them, in the widget's pixels; and those of the
    // mark that shows a space, from the top left of its line, and its width.
    struct CurrentLine {
        QString text;
        int width = 0;
        LineSetting set;
        std::vector<qreal> edges;
        std::vector<QList<QGlyphRun>> glyphs;
        QList<QGlyphRun> spaceMark;
        qreal spaceMarkWidth = 0;
        qreal top = 0;
        qreal height = 0;
    };
    LineSetting setting(int row, const QString& line) const;
    const CurrentLine& currentLineSet() const;
    qreal lineHeight() const;
    void paintLine(QPainter& painter, int row, const QString& line) const;
    void paintCurrentLine(QPainter& painter, const QString& line, const QRect& dirty) const;
    void textChanged(const QString& before);

    QFont font_;
    TypingLines typing_;
    mutable std::optional<CurrentLine> current_;
};
