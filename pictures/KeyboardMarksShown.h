// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyboardMarks.h"
#include "PictureWidget.h"

// Shows the keyboard picture with new marks in place of those it shows. A new finger hint alone,
// as each character of the course brings, repaints the space bar's middle and nothing else.
void ShowKeyboardMarks(PictureWidget& keyboard, const KeyboardMarks& shown, const KeyboardMarks& marks);
