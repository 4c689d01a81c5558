// SPDX-License-Identifier: GPL-3.0-or-later
#include "PicturePainters.h"

#include "BannerPainter.h"
#include "KeyMarkerPainter.h"
#include "KeyboardPainter.h"

PictureWidget::Painter PainterFor(Picture picture)
{
    // With no default case, the compiler can warn when a new picture is not handled here.
    switch (picture) {
    case Picture::Banner:
        return PaintBanner;
    case Picture::Keyboard:
        return [](QPainter& painter, QSize size) { PaintKeyboard(painter, size); };
    case Picture::KeyMarker:
        return PaintKeyMarker;
    case Picture::None:
        break;
    }
    // A painter that draws nothing, since calling an empty std::function would throw.
    return [](QPainter&, QSize) {};
}
