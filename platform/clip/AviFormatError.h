// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every way a clip can be unusable (missing, unreadable, truncated, foreign or out of range)
// ends in the one message the user reads.
[[noreturn]] void ThrowCannotOpenAvi();
