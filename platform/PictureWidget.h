// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

// A picture painted with Qt at the widget's logical size, so it stays sharp at any device pixel ratio.
class PictureWidget : public QWidget {
public:
    using Painter = std::function<void(QPainter&, QSize)>;

    PictureWidget(Painter painter, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter painter_;
};
