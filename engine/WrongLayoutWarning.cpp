// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrongLayoutWarning.h"

#include "FormControls.h"
#include "KeyHalf.h"
#include "KeyMap.h"
#include "KeyboardGeometry.h"

// Keeps the warning label in step with run_, touching the window only on a change. follow does
// nothing while shown_ is empty, so a new warning is placed only by a call after pressed.
void WrongLayoutWarning::pressed(WindowOps& ops, QChar shown, QChar typed)
{
    const QString& warning = run_.pressed(KeyHalf::Of(shown), typed, typed == shown);
    if (warning == shown_)
        return;
    // The text goes in before the label appears, so no older warning shows.
    if (!warning.isEmpty())
        ops.setText(Form2Controls::LayoutWarningLabel, warning);
    if (warning.isEmpty() != shown_.isEmpty())
        ops.setVisible(Form2Controls::LayoutWarningLabel, !warning.isEmpty());
    shown_ = warning;
}

void WrongLayoutWarning::reset(WindowOps& ops)
{
    run_.reset();
    if (!shown_.isEmpty())
        ops.setVisible(Form2Controls::LayoutWarningLabel, false);
    shown_.clear();
}

void WrongLayoutWarning::follow(WindowOps& ops, QChar onDisplay)
{
    if (shown_.isEmpty())
        return;
    const KeyMap::Entry* entry = KeyMap::entry(onDisplay);
    const bool overBottomRow = entry && entry->hint.top == KeyboardGeometry::DigitRowTop;
    if (overBottomRow == overBottomRow_)
        return;
    // Remembers where the label stands; reset leaves both alone, since hiding does not move it.
    overBottomRow_ = overBottomRow;
    using namespace KeyboardGeometry;
    ops.setTop(Form2Controls::LayoutWarningLabel, overBottomRow ? PictureTop + 4 * RowPitch : PictureTop);
}
