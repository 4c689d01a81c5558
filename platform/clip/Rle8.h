// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DibFormat.h"

#include <QByteArrayView>

#include <vector>

// Draws an RLE8 frame over `pixels` (top row first). Pixels the data skips (by a delta, an early
// end of line or an early end of bitmap) keep the previous frame's colour. Runs past the end of
// a row or the bitmap, and data ending inside a command, throw.
void DrawRle8(const DibFormat& format, QByteArrayView data, std::vector<quint32>& pixels);
