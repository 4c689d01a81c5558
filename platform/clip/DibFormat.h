// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <array>

// The pixel layouts a silent clip's frames come in.
enum class DibEncoding { Indexed8, Rgb555, Rgb24, Rgb32, Rle8 };

// What the stream format (a BITMAPINFOHEADER and its palette) says about every frame.
struct DibFormat {
    int width = 0;
    int height = 0;
    bool topDown = false;
    DibEncoding encoding = DibEncoding::Indexed8;
    std::array<quint32, 256> palette{};  // 0xAARRGGBB, opaque; indices past the file's palette are black
};

// Throws "Cannot open AVI" for formats the player does not take and for sizes out of range.
DibFormat ReadDibFormat(QByteArrayView bitmapInfo);
