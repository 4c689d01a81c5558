// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rle8.h"

#include "AviFormatError.h"

#include <algorithm>

namespace {

// The escape codes that follow a zero count.
constexpr quint8 kEndOfLine = 0;
constexpr quint8 kEndOfBitmap = 1;
constexpr quint8 kDelta = 2;

// The position is kept in the bitmap's own order: row 0 is the bottom row.
class Rle8Canvas {
public:
    Rle8Canvas(const DibFormat& format, QByteArrayView data, std::vector<quint32>& pixels)
        : format_(format), data_(data), pixels_(pixels)
    {
    }

    void draw();

private:
    quint8 take()
    {
        if (position_ >= data_.size())
            ThrowCannotOpenAvi();
        return quint8(data_[position_++]);
    }

    // Checks that a run of `count` pixels fits in the current row, and returns where it starts.
    quint32* startRun(int count)
    {
        if (y_ >= format_.height || count > format_.width - x_)
            ThrowCannotOpenAvi();
        quint32* target = pixels_.data() + qsizetype(format_.height - 1 - y_) * format_.width + x_;
        x_ += count;
        return target;
    }

    void encodedRun(int count, quint8 index)
    {
        quint32* target = startRun(count);
        std::fill_n(target, count, format_.palette[index]);
    }

    // Absolute runs are padded to a whole 16-bit word.
    void absoluteRun(int count)
    {
        quint32* target = startRun(count);
        for (int i = 0; i < count; ++i)
            target[i] = format_.palette[take()];
        if (count % 2 != 0)
            take();
    }

    void delta()
    {
        x_ += take();
        y_ += take();
        if (x_ > format_.width || y_ > format_.height)
            ThrowCannotOpenAvi();
    }

    const DibFormat& format_;
    QByteArrayView data_;
    std::vector<quint32>& pixels_;
    qsizetype position_ = 0;
    int x_ = 0;
    int y_ = 0;
};

void Rle8Canvas::draw()
{
    while (position_ < data_.size()) {
        const quint8 count = take();
        const quint8 value = take();
        if (count > 0) {
            encodedRun(count, value);
            continue;
        }
        switch (value) {
        case kEndOfLine:
            x_ = 0;
            ++y_;
            break;
        case kEndOfBitmap:
            return;
        case kDelta:
            delta();
            break;
        default:
            absoluteRun(value);
            break;
        }
    }
}

}  // namespace

void DrawRle8(const DibFormat& format, QByteArrayView data, std::vector<quint32>& pixels)
{
    Rle8Canvas(format, data, pixels).draw();
}
