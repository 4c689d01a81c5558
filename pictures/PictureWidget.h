// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <functional>

// A picture painted with Qt at the widget's logical size, so it stays sharp at any device pixel
// ratio. It is painted once per picture, size and ratio; a repaint, such as the key marker moving
// over the keyboard, copies the part it needs. Or, where memory counts more than the repaint,
// it keeps no copy and paints the part anew.
class PictureWidget : public QWidget {
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter&, QSize)>;

    enum class Keeping {
        // A pixmap of the picture, painted once per picture, size and ratio.
        Pixmap,
        // Nothing: each repaint paints the picture clipped to the part repainted, for a painter
        // that paints only what the clip reaches.
        Nothing,
    };

    PictureWidget(Painter painter, QWidget* parent, Keeping keeping = Keeping::Pixmap);

    // Shows another picture, painted whole when next shown.
    void setPainter(Painter painter);
    // Shows another picture that differs from the one shown only within `area`: `patch`, clipped to
    // it, paints that part over the picture painted so far, and only that part is shown anew. The
    // part is kept under `patchName` until the picture is painted whole again: the same name copies
    // it back rather than painting it again, as the course's exercises do with their
    // handful of finger hints. Keeping nothing, the new picture's painter paints the area.
    void setPainter(Painter painter, const QRect& area, const QString& patchName, const Painter& patch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& picture(qreal ratio);

    Painter painter_;
    Keeping keeping_;
    QPixmap picture_;
    QHash<QString, QPixmap> patches_;
};
