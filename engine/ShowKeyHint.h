// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowOps.h"

// Where "Shift" stands when the character on display needs it: over the left Shift key, as the
// trainer has it, or over the Shift key of the other hand than the character's key, as touch
// typists are taught.
enum class ShiftLabelPlace : quint8 { LeftShift, OtherHand };

// Shows which key types the character on display: moves the marker over the key and shows "Shift"
// and "Rus" as the character needs them. A character no key types only hides "Shift"; "Rus" and
// the marker keep what they showed.
void ShowKeyHint(WindowOps& ops, ShiftLabelPlace shiftPlace = ShiftLabelPlace::LeftShift);
