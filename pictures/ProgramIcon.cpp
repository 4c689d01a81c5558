// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include "ProgramIconPictures.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// Hands out the built-in pictures as they are asked for. The window frames ask for each size in
// turn and send it to the window system: a pixmap shares the picture's pixels, and only the
// window system's copy is made. Every mode and state looks the same.
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const IconPicture& picture = closestTo(size);
        QPixmap pixmap = QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.side,
                                                   picture.side, QImage::Format_ARGB32_Premultiplied));
        if (pixmap.size() == size)
            return pixmap;
        return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const IconPicture& picture : ProgramIconPictures())
            sizes.append(QSize(picture.side, picture.side));
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }

private:
    // The smallest picture that covers the size, or the largest there is.
    static const IconPicture& closestTo(const QSize& size)
    {
        const std::span<const IconPicture> pictures = ProgramIconPictures();
        const int side = std::max(size.width(), size.height());
        const auto covering = std::ranges::find_if(pictures, [side](const IconPicture& p) { return p.side >= side; });
        return covering != pictures.end() ? *covering : pictures.back();
    }
};

}  // namespace

QIcon ProgramIcon()
{
    return QIcon(new ProgramIconEngine);
}
