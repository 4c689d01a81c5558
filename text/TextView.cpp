// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextView.h"

#include "Contrast.h"
#include "Fonts.h"
#include "TextLines.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int FontPixels = 22;
constexpr int SideMargin = 12;
constexpr int TopMargin = 6;
// The lines stand apart by more than the font's own spacing, for the caret box and its underline.
constexpr qreal LineSpacing = 1.45;
constexpr int CaretUnderline = 2;
// Liberation Sans's letter "о" and its line, in ems: the view's size is known before any font is
// loaded, so that the window can go to the screen first.
constexpr qreal LetterWidth = 1139.0 / 2048;
constexpr qreal FontLineHeight = (1854.0 + 434) / 2048;
// The typed part is there to be found, not read.
constexpr double TypedContrast = 3.0;

const QColor WrongInk(0xc4, 0x10, 0x10);
const QColor CaretGround(0xd2, 0xe4, 0xff);
const QColor CaretLine(0x1f, 0x5f, 0xd0);
// Stands for a space where one must be seen: under the caret, or typed wrong.
const QChar SpaceMark(0x00b7);

// How a character of the current line is painted.
enum class Look { Typed, Wrong, Caret, Ahead };

Look LookOf(const TypingLines& typing, qsizetype index)
{
    if (index == typing.caret())
        return Look::Caret;
    switch (typing.mark(index)) {
    case TypingLines::Mark::Right: return Look::Typed;
    case TypingLines::Mark::Wrong: return Look::Wrong;
    case TypingLines::Mark::Untyped: break;
    }
    return Look::Ahead;
}

}  // namespace

TextView::TextView(QWidget* parent) : QWidget(parent), font_(LayoutFont("Liberation Sans", FontPixels))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TextView::setLines(const QStringList& lines)
{
    const QString before = typing_.currentText();
    typing_.setLines(lines);
    textChanged(before);
}

void TextView::appendLines(const QStringList& lines)
{
    const QString before = typing_.currentText();
    typing_.appendLines(lines);
    if (typing_.currentText() != before)
        textChanged(before);
    else
        update();
}

void TextView::press(bool right)
{
    if (typing_.finished())
        return;
    const qsizetype line = typing_.currentLine();
    const QString before = typing_.currentText();
    // Painted at once, before the window works out what follows the press (the figures, the
    // hints, at a line's end its record and the lines drawn after it): what was typed is what the
    // learner looks at, and it reaches the screen first.
    if (typing_.press(right)) {
        textChanged(before);
        repaint();
        Q_EMIT lineFinished(line);
        return;
    }
    // Only the character typed and the one the caret moved to look different now.
    QRegion changed;
    for (const qsizetype index : {typing_.caret() - 1, typing_.caret()})
        changed += characterRect(index).adjusted(-2, -1, 2, CaretUnderline + 1).toAlignedRect();
    repaint(changed);
    QAccessibleTextCursorEvent moved(this, int(typing_.caret()));
    QAccessible::updateAccessibility(&moved);
}

void TextView::textChanged(const QString& before)
{
    update();
    QAccessibleTextUpdateEvent changed(this, 0, before, typing_.currentText());
    QAccessible::updateAccessibility(&changed);
    QAccessibleTextCursorEvent moved(this, int(typing_.caret()));
    QAccessible::updateAccessibility(&moved);
}

qreal TextView::lineHeight() const
{
    return QFontMetricsF(font_).height() * LineSpacing;
}

TextView::LineSetting TextView::setting(int row, const QString& line) const
{
    const QFontMetricsF metrics(font_);
    LineSetting set{font_, SideMargin, 0};
    set.baseline = TopMargin + row * lineHeight() + (lineHeight() - metrics.height()) / 2 + metrics.ascent();
    // A line of wide letters that the widget cannot hold is set smaller rather than cut.
    const qreal room = width() - 2 * SideMargin;
    const qreal wide = metrics.horizontalAdvance(line);
    if (room > 0 && wide > room)
        set.font.setPixelSize(std::max(1, int(FontPixels * room / wide)));
    return set;
}

const TextView::CurrentLine& TextView::currentLineSet() const
{
    const QString line = typing_.currentText();
    if (current_ && current_->text == line && current_->width == width())
        return *current_;
    // Laid out and shaped once for the line's presses: a press repaints two of its characters.
    CurrentLine set{line, width(), setting(0, line)};
    QTextLayout layout(line, set.set.font);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    layout.endLayout();
    laid.setPosition(QPointF(set.set.left, set.set.baseline - laid.ascent()));
    for (qsizetype index = 0; index <= line.size(); ++index)
        set.edges.push_back(laid.cursorToX(int(index)));
    for (qsizetype index = 0; index < line.size(); ++index)
        set.glyphs.push_back(laid.glyphRuns(int(index), 1));
    QTextLayout mark(SpaceMark, set.set.font);
    mark.beginLayout();
    const QTextLine markLine = mark.createLine();
    mark.endLayout();
    set.spaceMark = markLine.glyphRuns();
    set.spaceMarkWidth = markLine.naturalTextWidth();
    const QFontMetricsF metrics(set.set.font);
    set.edges.push_back(set.edges.back() + metrics.horizontalAdvance(QLatin1Char(' ')));
    set.top = set.set.baseline - metrics.ascent();
    set.height = metrics.height();
    current_ = std::move(set);
    return *current_;
}

QRectF TextView::characterRect(qsizetype index) const
{
    const CurrentLine& set = currentLineSet();
    const auto at = std::size_t(index);
    return QRectF(set.edges[at], set.top, set.edges[at + 1] - set.edges[at], set.height);
}

qsizetype TextView::characterAt(QPointF point) const
{
    for (qsizetype index = 0; index < typing_.currentText().size(); ++index) {
        if (characterRect(index).contains(point))
            return index;
    }
    return -1;
}

QSize TextView::Size()
{
    // Room for a line of the longest length in letters of a middling width.
    const qreal line = TextLines::LineLength * LetterWidth * FontPixels;
    const qreal lines = TextLines::LinesShown * FontLineHeight * FontPixels * LineSpacing;
    return QSize(qCeil(line) + 2 * SideMargin, qCeil(lines) + 2 * TopMargin);
}

void TextView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, palette().color(QPalette::Base));
    const QStringList shown = typing_.visible(TextLines::LinesShown);
    for (int row = 0; row < shown.size(); ++row) {
        if (row == 0)
            paintCurrentLine(painter, shown[row], dirty);
        else if (dirty.bottom() >= TopMargin + row * lineHeight())
            paintLine(painter, row, shown[row]);
    }
}

void TextView::paintLine(QPainter& painter, int row, const QString& line) const
{
    const LineSetting set = setting(row, line);
    painter.setFont(set.font);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPointF(set.left, set.baseline), line);
}

void TextView::paintCurrentLine(QPainter& painter, const QString& line, const QRect& dirty) const
{
    const CurrentLine& set = currentLineSet();
    const QColor ink = palette().color(QPalette::Text);
    const QColor typedInk = InkAtContrast(ink, palette().color(QPalette::Base), TypedContrast);

    const QRectF caret = characterRect(typing_.caret());
    painter.fillRect(caret.adjusted(-1, 0, 1, 0), CaretGround);
    painter.fillRect(QRectF(caret.left() - 1, caret.bottom(), caret.width() + 2, CaretUnderline), CaretLine);

    // Only the characters under the repainted part are painted, each from the glyphs the line's
    // shaping gave it, so that their letters keep the font's spacing.
    const auto edge = [&set](qsizetype index) { return set.edges[std::size_t(index)]; };
    qsizetype start = 0;
    while (start < line.size() && edge(start + 1) < dirty.left() - 1)
        ++start;
    qsizetype stop = start;
    while (stop < line.size() && edge(stop) <= dirty.right() + 1)
        ++stop;
    for (qsizetype index = start; index < stop; ++index) {
        const Look look = LookOf(typing_, index);
        painter.setPen(look == Look::Typed ? typedInk : look == Look::Wrong ? WrongInk : ink);
        for (const QGlyphRun& glyphs : set.glyphs[std::size_t(index)])
            painter.drawGlyphRun(QPointF(), glyphs);
        if ((look == Look::Wrong || look == Look::Caret) && line[index] == QLatin1Char(' ')) {
            painter.setPen(look == Look::Caret ? ink : WrongInk);
            const QPointF centred((edge(index) + edge(index + 1) - set.spaceMarkWidth) / 2, set.top);
            for (const QGlyphRun& glyphs : set.spaceMark)
                painter.drawGlyphRun(centred, glyphs);
        }
    }
}
