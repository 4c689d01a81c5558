// SPDX-License-Identifier: GPL-3.0-or-later
#include "AviVideoStream.h"

#include "LittleEndianField.h"
#include "RiffChunk.h"

namespace {

// A clip's own rate is believed between 100 frames a second and one frame in ten seconds.
constexpr qint64 kMinIntervalUs = 10'000;
constexpr qint64 kMaxIntervalUs = 10'000'000;
// Played at 10 frames a second when neither header gives a believable rate.
constexpr qint64 kFallbackIntervalUs = 100'000;

// Offsets in the main header ('avih') and the stream header ('strh').
constexpr qsizetype kMicroSecPerFrame = 0;
constexpr qsizetype kStreamType = 0;
constexpr qsizetype kStreamScale = 20;
constexpr qsizetype kStreamRate = 24;

// Frame chunk ids carry the stream number in two decimal digits.
constexpr int kMaxStreams = 100;

bool Believable(qint64 intervalUs)
{
    return intervalUs >= kMinIntervalUs && intervalUs <= kMaxIntervalUs;
}

// The main header's frame time wins; the stream's rate (frames per second = rate / scale) stands
// in when the main header has none.
qint64 ChooseFrameInterval(QByteArrayView mainHeader, QByteArrayView streamHeader)
{
    const qint64 mainUs = ReadLittleEndian<quint32>(mainHeader, kMicroSecPerFrame);
    const qint64 scale = ReadLittleEndian<quint32>(streamHeader, kStreamScale);
    const qint64 rate = ReadLittleEndian<quint32>(streamHeader, kStreamRate);
    const qint64 streamUs = rate == 0 ? 0 : 1'000'000 * scale / rate;
    for (const qint64 candidate : {mainUs, streamUs}) {
        if (Believable(candidate))
            return candidate;
    }
    return kFallbackIntervalUs;
}

}  // namespace

AviVideoStream ReadVideoStream(QByteArrayView headerList)
{
    const QByteArrayView mainHeader = Required(FindChunk(headerList, FourCC("avih")));
    RiffChunkWalker walker(headerList);
    int index = 0;
    while (const auto chunk = walker.next()) {
        if (index >= kMaxStreams)
            break;
        const auto streamList = ListContents(*chunk, FourCC("LIST"), FourCC("strl"));
        if (!streamList)
            continue;
        const QByteArrayView streamHeader = Required(FindChunk(*streamList, FourCC("strh")));
        if (ReadLittleEndian<quint32>(streamHeader, kStreamType) == FourCC("vids")) {
            return AviVideoStream{index, ReadDibFormat(Required(FindChunk(*streamList, FourCC("strf")))),
                ChooseFrameInterval(mainHeader, streamHeader)};
        }
        ++index;
    }
    ThrowCannotOpenAvi();
}
