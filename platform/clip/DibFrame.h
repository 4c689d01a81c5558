// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DibFormat.h"

#include <QByteArrayView>

#include <vector>

// Draws one frame's data over `pixels` (width * height, top row first), which hold the previous
// frame: uncompressed data covers every pixel, RLE data may leave some as they were. An empty
// chunk, which writers store for a dropped frame, leaves the picture unchanged.
void DrawDibFrame(const DibFormat& format, QByteArrayView data, std::vector<quint32>& pixels);
