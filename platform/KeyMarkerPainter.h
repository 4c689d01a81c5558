// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
class QSize;

// The key marker: a white frame 3 px wide set 1 px in from the edges of a 37 x 40 canvas,
// stretched to the given size; everything else stays transparent, so the key shows through.
void PaintKeyMarker(QPainter& painter, QSize size);
