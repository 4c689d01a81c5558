// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMarkerPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QSize>

namespace {
// Draws in fixed canvas units and lets the painter's scale stretch the frame to the requested
// size.
constexpr int CanvasWidth = 37;
constexpr int CanvasHeight = 40;
constexpr int Inset = 1;
constexpr int FrameWidth = 3;
}  // namespace

void PaintKeyMarker(QPainter& painter, QSize size)
{
    painter.save();
    painter.scale(double(size.width()) / CanvasWidth, double(size.height()) / CanvasHeight);
    const QRectF outer = QRectF(0, 0, CanvasWidth, CanvasHeight).adjusted(Inset, Inset, -Inset, -Inset);
    QPainterPath frame;
    frame.addRect(outer);
    // Under the path's default odd-even rule this second rectangle cuts a hole: 29 x 32 at (4, 4)
    // inside 35 x 38.
    frame.addRect(outer.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth));
    painter.fillPath(frame, Qt::white);
    painter.restore();
}
