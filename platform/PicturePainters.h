// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyboardMarks.h"
#include "Layout.h"
#include "PictureWidget.h"

// The painter of each picture the layouts name.
PictureWidget::Painter PainterFor(Picture picture);

// Shows the keyboard picture with new marks in place of those it shows. A new finger hint alone,
// as each character of the course brings, repaints the space bar's middle and nothing else.
void ShowKeyboardMarks(PictureWidget& keyboard, const KeyboardMarks& shown, const KeyboardMarks& marks);
