// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyboardMarks.h"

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

// The picture's canvas, and the face of a key of the key table on it.
QSize KeyboardCanvasSize();
QRect KeyFaceOnCanvas(const KeyboardKey& key);
