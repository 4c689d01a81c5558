// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
class QSize;

// The start window's banner: the program's title in large maroon italic letters with a grey
// shadow on a pale green ground, drawn on a 306 x 42 canvas stretched to the given size.
void PaintBanner(QPainter& painter, QSize size);
