// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <span>
#include <vector>

// A silent clip, decoded whole: it is a small decoration, so every frame is kept ready to show.
struct AviClip {
    int width = 0;
    int height = 0;
    qint64 frameIntervalUs = 0;
    std::vector<std::vector<quint32>> frames;  // each width * height pixels, 0xAARRGGBB (opaque), top row first
};

// The size of a clip's pictures and the time each frame lasts.
struct AviClipFormat {
    int width = 0;
    int height = 0;
    qint64 frameIntervalUs = 0;
};

// Receives each frame of a clip in turn: its width * height pixels as in AviClip, valid during
// the call only.
using AviFrameSink = std::function<void(const AviClipFormat& format, std::span<const quint32> pixels)>;

// Decodes a RIFF AVI file whose video is uncompressed (8-bit palettized, 16-bit 5-5-5, 24- or
// 32-bit) or RLE8, handing each frame to the sink as it is decoded, so a player keeps only the
// pictures it needs. Throws std::runtime_error("Cannot open AVI") on anything else, broken or too
// big, possibly after some frames.
AviClipFormat DecodeAviClip(QByteArrayView bytes, const AviFrameSink& frame);

// Decodes the whole clip, every frame kept.
AviClip ReadAviClip(QByteArrayView bytes);

// The file's bytes; a missing or unreadable file, or one over 256 MiB, throws the same error.
QByteArray ReadAviFile(const QString& path);

// Reads the file and decodes it.
AviClip LoadAviClip(const QString& path);
