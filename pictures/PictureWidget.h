// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

// A picture painted with Qt at the widget's logical size, so it stays sharp at any device pixel
// ratio. It is painted once per size and ratio; a repaint, such as the key marker moving over the
// keyboard, copies the part it needs.
class PictureWidget : public QWidget {
public:
    using Painter = std::function<void(QPainter&, QSize)>;

    PictureWidget(Painter painter, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& picture(qreal ratio);

    Painter painter_;
    QPixmap picture_;
};
