// SPDX-License-Identifier: GPL-3.0-or-later
#include "DibFormat.h"

#include "LittleEndianField.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Turns the bitmap header and palette of a stream format into a DibFormat, and throws for anything
// outside the encodings and sizes listed here. ReadDibFormat reads the fixed fields, looks up the
// encoding, checks the sizes and only then reads a palette, which just the 8-bit encodings have.
// Fields go through ReadLittleEndian, so a header cut short throws.
constexpr qint64 kMaxSide = 4096;
constexpr qint64 kHeaderSize = 40;
constexpr quint32 kOpaque = 0xFF000000;

struct EncodingEntry {
    quint16 bitCount;
    quint32 compression;
    DibEncoding encoding;
};

// BI_RGB is 0 and BI_RLE8 is 1.
constexpr EncodingEntry kEncodings[] = {
    {8, 0, DibEncoding::Indexed8},
    {16, 0, DibEncoding::Rgb555},
    {24, 0, DibEncoding::Rgb24},
    {32, 0, DibEncoding::Rgb32},
    {8, 1, DibEncoding::Rle8},
};

DibEncoding FindEncoding(quint16 bitCount, quint32 compression)
{
    const auto entry = std::find_if(std::begin(kEncodings), std::end(kEncodings), [&](const EncodingEntry& e) {
        return e.bitCount == bitCount && e.compression == compression;
    });
    // Both values must match one entry: 24 bits with compression 1 throws, though each occurs in
    // the table.
    if (entry == std::end(kEncodings))
        ThrowCannotOpenAvi();
    return entry->encoding;
}

bool IsPalettized(DibEncoding encoding)
{
    return encoding == DibEncoding::Indexed8 || encoding == DibEncoding::Rle8;
}

// The palette follows the header; a colour count of 0 means all 256.
std::array<quint32, 256> ReadPalette(QByteArrayView bitmapInfo, quint32 headerSize, quint32 colourCount)
{
    std::array<quint32, 256> palette;
    palette.fill(kOpaque);
    const quint32 count = colourCount == 0 ? 256 : colourCount;
    // The count comes from the file, so it is checked before the loop writes into the 256 entries.
    if (count > palette.size())
        ThrowCannotOpenAvi();
    for (quint32 i = 0; i < count; ++i)
        palette[i] = kOpaque | (ReadLittleEndian<quint32>(bitmapInfo, headerSize + 4 * qint64(i)) & 0xFFFFFF);
    return palette;
}

// With both sides at most 4096, a picture has at most 16,777,216 pixels, which fits in an int.
bool InRange(qint64 side)
{
    return side >= 1 && side <= kMaxSide;
}

}  // namespace

DibFormat ReadDibFormat(QByteArrayView bitmapInfo)
{
    const quint32 headerSize = ReadLittleEndian<quint32>(bitmapInfo, 0);
    const qint64 width = ReadLittleEndian<qint32>(bitmapInfo, 4);
    // Held in 64 bits so that std::abs is defined even for the lowest 32-bit value.
    const qint64 height = ReadLittleEndian<qint32>(bitmapInfo, 8);
    const quint16 bitCount = ReadLittleEndian<quint16>(bitmapInfo, 14);
    const quint32 compression = ReadLittleEndian<quint32>(bitmapInfo, 16);
    const quint32 colourCount = ReadLittleEndian<quint32>(bitmapInfo, 32);

    DibFormat format;
    format.encoding = FindEncoding(bitCount, compression);
    // A height of -240 means 240 rows, top row first.
    format.topDown = height < 0;
    // Compressed bitmaps are always stored bottom-up.
    if (headerSize < kHeaderSize || !InRange(width) || !InRange(std::abs(height))
        || (format.topDown && format.encoding == DibEncoding::Rle8))
        ThrowCannotOpenAvi();
    format.width = int(width);
    format.height = int(std::abs(height));
    if (IsPalettized(format.encoding))
        format.palette = ReadPalette(bitmapInfo, headerSize, colourCount);
    return format;
}
