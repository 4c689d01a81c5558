// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// A silent clip, decoded whole: it is a small decoration, so every frame is kept ready to show.
struct AviClip {
    int width = 0;
    int height = 0;
    qint64 frameIntervalUs = 0;
    std::vector<std::vector<quint32>> frames;  // each width * height pixels, 0xAARRGGBB (opaque), top row first
};

// Decodes a RIFF AVI file whose video is uncompressed (8-bit palettized, 16-bit 5-5-5, 24- or
// 32-bit) or RLE8. Throws std::runtime_error("Cannot open AVI") on anything else, broken or too big.
AviClip ReadAviClip(QByteArrayView bytes);

// Reads the file and decodes it; a missing or unreadable file, or one over 256 MiB, throws the
// same error.
AviClip LoadAviClip(const QString& path);
