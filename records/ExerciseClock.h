// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// An exercise's clock counts ten-thousandths of a second, so it adds exact tenths.
inline constexpr qint64 TicksPerSecond = 10000;
