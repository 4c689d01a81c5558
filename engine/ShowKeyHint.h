// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowOps.h"

// Shows which key types the character on display: moves the marker over the key and shows "Shift"
// and "Rus" as the character needs them. A character no key types only hides "Shift"; "Rus" and
// the marker keep what they showed.
void ShowKeyHint(WindowOps& ops);
