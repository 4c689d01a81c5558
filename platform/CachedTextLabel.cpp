// SPDX-License-Identifier: GPL-3.0-or-later
#include "CachedTextLabel.h"

#include <QPainter>

#include <cmath>

// Size hints and painting both go through laidOut(), which rebuilds the cached layout only after
// the text or font has changed.
CachedTextLabel::CachedTextLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    laidOut_.setPerformanceHint(QStaticText::AggressiveCaching);
}

const QStaticText& CachedTextLabel::laidOut() const
{
    // Nothing reports a change to the cache, so each use compares; the same text in a new font
    // must be laid out again.
    if (laidOut_.text() != text() || laidOutFont_ != font()) {
        laidOut_.setText(text());
        laidOut_.prepare(QTransform(), font());
        laidOutFont_ = font();
    }
    return laidOut_;
}

QSize CachedTextLabel::sizeHint() const
{
    const QSizeF size = laidOut().size();
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

QSize CachedTextLabel::minimumSizeHint() const
{
    return sizeHint();
}

void CachedTextLabel::paintEvent(QPaintEvent*)
{
    // The painter starts with the label's font and its palette's text colour.
    QPainter painter(this);
    painter.drawStaticText(QPointF(0, 0), laidOut());
}
