// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrongLayoutWarning.h"

#include "FormControls.h"
#include "KeyHalf.h"
#include "KeyMap.h"
#include "KeyboardGeometry.h"
#include "WrongPress.h"

void WrongLayoutWarning::pressed(WindowOps& ops, QChar shown, QChar typed)
{
    if (typed == shown) {
        reset(ops);
        return;
    }
    const std::optional<KeyHalf> wanted = KeyHalf::Of(shown);
    if (!wanted || ClassifyWrongPress(*wanted, typed) != WrongPress::OtherLayout) {
        inARow_ = 0;
        return;
    }
    if (++inARow_ < PressesInARow)
        return;
    ops.setText(Form2Controls::LayoutWarningLabel, WrongLayoutWarningText(wanted->layout));
    if (!showing_)
        ops.setVisible(Form2Controls::LayoutWarningLabel, true);
    showing_ = true;
}

void WrongLayoutWarning::reset(WindowOps& ops)
{
    inARow_ = 0;
    if (showing_)
        ops.setVisible(Form2Controls::LayoutWarningLabel, false);
    showing_ = false;
}

void WrongLayoutWarning::follow(WindowOps& ops, QChar onDisplay)
{
    if (!showing_)
        return;
    const KeyMap::Entry* entry = KeyMap::entry(onDisplay);
    const bool overBottomRow = entry && entry->hint.top == KeyboardGeometry::DigitRowTop;
    if (overBottomRow == overBottomRow_)
        return;
    overBottomRow_ = overBottomRow;
    using namespace KeyboardGeometry;
    ops.setTop(Form2Controls::LayoutWarningLabel, overBottomRow ? PictureTop + 4 * RowPitch : PictureTop);
}
