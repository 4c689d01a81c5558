// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureWidget.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

void smoothly(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

}  // namespace

PictureWidget::PictureWidget(Painter painter, QWidget* parent, Keeping keeping)
    : QWidget(parent), painter_(std::move(painter)), keeping_(keeping)
{
}

void PictureWidget::setPainter(Painter painter)
{
    painter_ = std::move(painter);
    // A null pixmap makes picture() paint afresh and drop the patches, which were cut from the old
    // picture.
    picture_ = QPixmap();
    update();
}

// The painter is kept for the next whole painting, so inside the area it must give what the patch
// gives.
void PictureWidget::setPainter(Painter painter, const QRect& area, const QString& patchName, const Painter& patch)
{
    painter_ = std::move(painter);
    // With no pixmap painted yet, or none kept, the new painter does the work at the next repaint.
    if (!picture_.isNull()) {
        const qreal ratio = picture_.devicePixelRatio();
        // Rounded outwards to whole device pixels: at ratio 1.5, x 101 and width 50 span 151.5 to
        // 226.5, so 76 pixels from 151 are taken.
        const QRect pixels = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
        QPainter over(&picture_);
        if (const auto kept = patches_.constFind(patchName); kept != patches_.constEnd()) {
            // Replaces the pixels, alpha included, instead of blending with the previous patch.
            over.setCompositionMode(QPainter::CompositionMode_Source);
            over.drawPixmap(QPointF(pixels.topLeft()) / ratio, *kept);
        } else {
            smoothly(over);
            over.setClipRect(area);
            patch(over, size());
            // Painting must end before the pixmap is copied from.
            over.end();
            patches_.insert(patchName, picture_.copy(pixels));
        }
    }
    update(area);
}

const QPixmap& PictureWidget::picture(qreal ratio)
{
    if (picture_.deviceIndependentSize() != QSizeF(size()) || picture_.devicePixelRatio() != ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        // A new pixmap's content is undefined until it is filled.
        picture_.fill(Qt::transparent);
        patches_.clear();
        QPainter painter(&picture_);
        smoothly(painter);
        painter_(painter, size());
    }
    return picture_;
}

void PictureWidget::paintEvent(QPaintEvent* event)
{
    // The ratio of what is painted on, which is not the screen's when the widget is rendered to an image.
    QPainter painter(this);
    if (keeping_ == Keeping::Nothing) {
        smoothly(painter);
        painter.setClipRegion(event->region());
        painter_(painter, size());
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPixmap& shown = picture(ratio);
    // Rectangle by rectangle: the marker's old and new places may lie far apart on the keyboard.
    for (const QRect& rect : event->region()) {
        const QRectF area = rect;
        // The target is in logical units, the source in device pixels: at ratio 2, a rectangle 30
        // wide at x 10 is read 60 wide from x 20.
        painter.drawPixmap(area, shown, QRectF(area.topLeft() * ratio, area.size() * ratio));
    }
}
