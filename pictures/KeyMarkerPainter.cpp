// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMarkerPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QSize>

namespace {
constexpr int CanvasWidth = 37;
constexpr int CanvasHeight = 40;
constexpr int EdgeWidth = 1;
constexpr int BandWidth = 3;
// The white band alone is lost on light keys, a dark line alone on dark ones: together they read
// on any key, whatever lies under the marker.
constexpr QColor Band{255, 255, 255};
constexpr QColor Edge{0, 0, 0};

void fillRing(QPainter& painter, const QRectF& outer, qreal width, const QColor& color)
{
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(outer.adjusted(width, width, -width, -width));
    painter.fillPath(ring, color);
}
}  // namespace

void PaintKeyMarker(QPainter& painter, QSize size)
{
    painter.save();
    painter.scale(double(size.width()) / CanvasWidth, double(size.height()) / CanvasHeight);
    const QRectF canvas(0, 0, CanvasWidth, CanvasHeight);
    fillRing(painter, canvas, 2 * EdgeWidth + BandWidth, Edge);
    fillRing(painter, canvas.adjusted(EdgeWidth, EdgeWidth, -EdgeWidth, -EdgeWidth), BandWidth, Band);
    painter.restore();
}
