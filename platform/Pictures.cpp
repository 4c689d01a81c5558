/*
 * Gives the banner its painter and every other picture one that draws nothing.
 */
#include "Pictures.h"

#include "BannerPainter.h"

PictureWidget::Painter PainterFor(Picture picture)
{
    switch (picture) {
    case Picture::Banner:
        return PaintBanner;
    case Picture::Keyboard:
    case Picture::KeyMarker:
    case Picture::None:
        break;
    }
    return [](QPainter&, QSize) {};
}
