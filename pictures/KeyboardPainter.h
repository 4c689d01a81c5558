// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"
#include "KeyboardMarks.h"

#include <QColor>
#include <QRect>
#include <QSize>

class QPainter;
struct KeyboardKey;

// The exercise window's keyboard, painted from the key table so that every key lies exactly where
// the marker frames it: Latin legends black at the left, the Russian one red at the lower right.
// Wide keys close the rows and the bottom row holds the space bar and the modifiers, under the
// places of the "Shift" and "Rus" labels. Painted on the picture's 507 x 176 canvas, stretched to
// the given size. The marks add to it what a learner still finding the keys is shown; without them
// the picture is the plain keyboard.
void PaintKeyboard(QPainter& painter, QSize size, const KeyboardMarks& marks = {});

// A new finger hint changes a picture of that size within this area only, where PaintSpaceBar,
// clipped to it, paints over the picture with another hint what PaintKeyboard paints with this one.
QRect FingerHintArea(QSize size);
void PaintSpaceBar(QPainter& painter, QSize size, const QString& hint);

// The picture's canvas, and the face of a key of the key table on it.
QSize KeyboardCanvasSize();
QRect KeyFaceOnCanvas(const KeyboardKey& key);

// A legend printed on a key of the key table, on the canvas: the box its ink fills, the baseline
// it stands on and the layout whose character it is.
struct KeyLegend {
    QRectF ink;
    qreal baseline = 0;
    Layout layout = Layout::Latin;
};

std::vector<KeyLegend> KeyLegends(const KeyboardKey& key);
// Paints a key's legends on the canvas as the picture does, over whatever its face has become.
void PaintKeyLegends(QPainter& painter, const KeyboardKey& key);
// The legends' ink: black for the Latin layout, red for the Russian one.
QColor LegendInk(Layout layout);
