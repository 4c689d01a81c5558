// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureWidget.h"

#include <QPainter>

// Each paint event hands a fresh antialiased painter and the current size to the stored function,
// which must not be empty.
PictureWidget::PictureWidget(Painter painter, QWidget* parent) : QWidget(parent), painter_(std::move(painter)) {}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter_(painter, size());
}
