// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
class QSize;

// The key marker on a 37 x 40 canvas, stretched to the given size: a white band 3 px wide set
// 1 px in from the edges, with a dark edge 1 px wide on both sides of it; the inside stays
// transparent, so the key shows through.
void PaintKeyMarker(QPainter& painter, QSize size);
