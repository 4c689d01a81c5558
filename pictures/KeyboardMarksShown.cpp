// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardMarksShown.h"

#include "KeyboardPainter.h"

namespace {

// Compares after putting the new hint into a copy, so it is true for equal marks too.
bool onlyTheHintDiffers(const KeyboardMarks& shown, const KeyboardMarks& marks)
{
    KeyboardMarks hinted = shown;
    hinted.fingerHint = marks.fingerHint;
    return hinted == marks;
}

}  // namespace

void ShowKeyboardMarks(PictureWidget& keyboard, const KeyboardMarks& shown, const KeyboardMarks& marks)
{
    // Holds its own copy of the marks, because the widget calls it after this function returns.
    PictureWidget::Painter painter = [marks](QPainter& p, QSize size) { PaintKeyboard(p, size, marks); };
    if (!onlyTheHintDiffers(shown, marks)) {
        keyboard.setPainter(std::move(painter));
        return;
    }
    // The hint's text names the patch, so a hint shown before can reuse its pixels.
    keyboard.setPainter(std::move(painter), FingerHintArea(keyboard.size()), marks.fingerHint,
                        [hint = marks.fingerHint](QPainter& p, QSize size) { PaintSpaceBar(p, size, hint); });
}
