// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sends the window requests made so far to the X server now, rather than when the event loop next
// waits, and handles no event: a window shown just before goes to the screen while the program
// goes on working, and paints only when the event loop runs. Elsewhere it does nothing.
void FlushWindowRequests();
