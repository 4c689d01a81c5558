// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShowKeyHint.h"

#include "FormControls.h"
#include "KeyMap.h"
#include "KeyboardGeometry.h"

namespace {

int ShiftLabelLeft(Hand shiftHand)
{
    return shiftHand == Hand::Left ? KeyboardGeometry::LeftShiftLabelLeft : KeyboardGeometry::RightShiftLabelLeft;
}

}  // namespace

// Hides "Shift" first, so a character without a key leaves no stale one, and the label is moved
// while unseen.
void ShowKeyHint(WindowOps& ops, ShiftLabelPlace shiftPlace)
{
    using namespace Form2Controls;
    ops.setVisible(ShiftLabel, false);
    const QString shown = ops.text(CharacterDisplay);
    // An empty display is tested first, since front() needs a character.
    const KeyMap::Entry* entry = shown.isEmpty() ? nullptr : KeyMap::entry(shown.front());
    if (!entry)
        return;
    const KeyHint& hint = entry->hint;
    // With LeftShift the label isn't moved, so a caller that used OtherHand before must put it
    // back.
    if (hint.shift && shiftPlace == ShiftLabelPlace::OtherHand)
        ops.setLeft(ShiftLabel, ShiftLabelLeft(KeyMap::keys()[entry->key].shiftHand()));
    ops.setVisible(ShiftLabel, hint.shift);
    ops.setVisible(RusLabel, hint.rus);
    ops.setTop(KeyMarker, hint.top);
    ops.setLeft(KeyMarker, hint.left);
}
