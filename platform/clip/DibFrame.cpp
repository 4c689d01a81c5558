// SPDX-License-Identifier: GPL-3.0-or-later
#include "DibFrame.h"

#include "AviFormatError.h"
#include "Rle8.h"

#include <QtEndian>

namespace {

// Converts one frame's data into opaque 0xAARRGGBB pixels. DrawDibFrame passes RLE data to
// DrawRle8; for the rest, DrawUncompressed takes the pixel size and converter from kLayouts and
// writes the rows top first. Nothing here resizes the pixel buffer, so it must already hold width
// * height entries.
constexpr quint32 kOpaque = 0xFF000000;

// Repeats the top three bits in the low ones so that the full range is reached: 31 becomes 248 | 7
// = 255, and 0 stays 0.
quint32 Expand5(quint32 value)
{
    return value << 3 | value >> 2;
}

quint32 Indexed8Pixel(const DibFormat& format, const char* p)
{
    return format.palette[quint8(p[0])];
}

quint32 Rgb555Pixel(const DibFormat&, const char* p)
{
    const quint32 v = qFromLittleEndian<quint16>(p);
    return kOpaque | Expand5(v >> 10 & 31) << 16 | Expand5(v >> 5 & 31) << 8 | Expand5(v & 31);
}

// 24- and 32-bit pixels are stored blue, green, red (and an unused byte).
quint32 BgrPixel(const DibFormat&, const char* p)
{
    return kOpaque | quint32(quint8(p[2])) << 16 | quint32(quint8(p[1])) << 8 | quint8(p[0]);
}

struct UncompressedLayout {
    DibEncoding encoding;
    int bytesPerPixel;
    quint32 (*pixel)(const DibFormat&, const char*);
};

constexpr UncompressedLayout kLayouts[] = {
    {DibEncoding::Indexed8, 1, Indexed8Pixel},
    {DibEncoding::Rgb555, 2, Rgb555Pixel},
    {DibEncoding::Rgb24, 3, BgrPixel},
    {DibEncoding::Rgb32, 4, BgrPixel},
};

const UncompressedLayout& LayoutOf(DibEncoding encoding)
{
    for (const auto& layout : kLayouts) {
        if (layout.encoding == encoding)
            return layout;
    }
    ThrowCannotOpenAvi();
}

// Rows are padded to whole 32-bit words; a chunk too short for all rows is broken.
void DrawUncompressed(const DibFormat& format, QByteArrayView data, std::vector<quint32>& pixels)
{
    const UncompressedLayout& layout = LayoutOf(format.encoding);
    // A row of 5 pixels at 3 bytes takes 15 bytes: 15 + 3 = 18, rounded down to a multiple of 4,
    // gives 16.
    const qsizetype stride = (qsizetype(format.width) * layout.bytesPerPixel + 3) & ~qsizetype(3);
    // Checked once for the whole frame, since the loops below read without bounds checks.
    if (data.size() < stride * format.height)
        ThrowCannotOpenAvi();
    for (int row = 0; row < format.height; ++row) {
        const char* source = data.data() + row * stride;
        // In a bottom-up frame of 240 rows, stored row 0 goes to row 239.
        const int y = format.topDown ? row : format.height - 1 - row;
        quint32* target = pixels.data() + qsizetype(y) * format.width;
        for (int x = 0; x < format.width; ++x)
            target[x] = layout.pixel(format, source + x * layout.bytesPerPixel);
    }
}

}  // namespace

void DrawDibFrame(const DibFormat& format, QByteArrayView data, std::vector<quint32>& pixels)
{
    if (data.isEmpty())
        return;
    if (format.encoding == DibEncoding::Rle8)
        DrawRle8(format, data, pixels);
    else
        DrawUncompressed(format, data, pixels);
}
