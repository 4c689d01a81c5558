// SPDX-License-Identifier: GPL-3.0-or-later
#include "BannerPainter.h"

#include <QFont>
#include <QPainter>
#include <QSize>

namespace {
// Draws in fixed canvas units and lets the painter's scale stretch them to the requested size, so
// no position or font size depends on it. The painter's state is saved first and restored last, so
// the caller gets its transform, font and pen back.
constexpr int CanvasWidth = 306;
constexpr int CanvasHeight = 42;
constexpr QColor Ground{198, 223, 198};
constexpr QColor Letters{128, 0, 0};
constexpr QColor Shadow{150, 150, 150};
}  // namespace

void PaintBanner(QPainter& painter, QSize size)
{
    painter.save();
    // The cast keeps the fraction: a width of 153 gives 0.5, where integer division would give 0.
    painter.scale(double(size.width()) / CanvasWidth, double(size.height()) / CanvasHeight);
    const QRectF canvas(0, 0, CanvasWidth, CanvasHeight);
    painter.fillRect(canvas, Ground);

    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setPixelSize(34);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);

    const QString title = QStringLiteral("Пальцебег");
    const QRectF text = canvas.adjusted(0, 0, 0, -2);
    painter.setPen(Shadow);
    // The shadow goes first, so that the letters cover it.
    painter.drawText(text.translated(3, 3), Qt::AlignCenter, title);
    painter.setPen(Letters);
    painter.drawText(text, Qt::AlignCenter, title);
    painter.restore();
}
