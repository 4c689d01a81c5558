// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureWidget.h"

#include <QPaintEvent>
#include <QPainter>

PictureWidget::PictureWidget(Painter painter, QWidget* parent) : QWidget(parent), painter_(std::move(painter)) {}

const QPixmap& PictureWidget::picture(qreal ratio)
{
    if (picture_.deviceIndependentSize() != QSizeF(size()) || picture_.devicePixelRatio() != ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter_(painter, size());
    }
    return picture_;
}

void PictureWidget::paintEvent(QPaintEvent* event)
{
    // The ratio of what is painted on, which is not the screen's when the widget is rendered to an image.
    QPainter painter(this);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPixmap& shown = picture(ratio);
    // Rectangle by rectangle: the marker's old and new places may lie far apart on the keyboard.
    for (const QRect& rect : event->region()) {
        const QRectF area = rect;
        painter.drawPixmap(area, shown, QRectF(area.topLeft() * ratio, area.size() * ratio));
    }
}
