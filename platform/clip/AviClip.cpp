// SPDX-License-Identifier: GPL-3.0-or-later
#include "AviClip.h"

#include "AviFormatError.h"
#include "AviVideoStream.h"
#include "DibFrame.h"
#include "RiffChunk.h"

#include <QFile>

namespace {

// Limits that keep a hostile file from taking the program's memory.
constexpr qint64 kMaxFileBytes = 256 << 20;
// Counted over all frames together, at 4 bytes a pixel: 16,777,216 pixels. A 320 x 240 clip has
// 76,800 a frame, so 218 frames fit and the 219th is refused.
constexpr qint64 kMaxClipPixels = (64 << 20) / sizeof(quint32);
constexpr qsizetype kMaxFrames = 65536;
constexpr quint32 kBlack = 0xFF000000;

// Only the first chunk of the file counts. An empty file and one of another type both reach
// Required as nullopt.
QByteArrayView AviForm(QByteArrayView bytes)
{
    RiffChunkWalker walker(bytes);
    const auto riff = walker.next();
    return Required(riff ? ListContents(*riff, FourCC("RIFF"), FourCC("AVI ")) : std::nullopt);
}

// Walks the stream's frames in file order, one level of 'rec ' lists included, decodes each over
// the one before and hands it to the sink.
class FrameWalker {
public:
    // Keeps references to the stream's format and the sink, so both must outlive the walker.
    FrameWalker(const AviVideoStream& stream, const AviFrameSink& sink)
        : format_{stream.format.width, stream.format.height, stream.frameIntervalUs},
          dibFormat_(stream.format),
          sink_(sink),
          compressedId_(FrameChunkId(stream.index, 'c')),
          uncompressedId_(FrameChunkId(stream.index, 'b')),
          pixelsPerFrame_(qint64(format_.width) * format_.height)
    {
    }

    // Chunks with other ids, such as sound or other streams, are passed over. A record inside a
    // record is skipped as well, which bounds the recursion at one extra level whatever the file
    // holds.
    void walk(QByteArrayView chunks, bool insideRecord)
    {
        RiffChunkWalker walker(chunks);
        while (const auto chunk = walker.next()) {
            if (chunk->id == compressedId_ || chunk->id == uncompressedId_)
                addFrame(chunk->body);
            else if (const auto record = ListContents(*chunk, FourCC("LIST"), FourCC("rec ")); record && !insideRecord)
                walk(*record, true);
        }
    }

    const AviClipFormat& format() const { return format_; }
    qsizetype frameCount() const { return frameCount_; }

private:
    // Stream n's frames are '<nn>db' (uncompressed) and '<nn>dc' (compressed).
    static quint32 FrameChunkId(int streamIndex, char kind)
    {
        // Stream 3 gives '03dc' and '03db', stream 12 gives '12dc' and '12db'.
        const char code[5] = {char('0' + streamIndex / 10 % 10), char('0' + streamIndex % 10), 'd', kind, 0};
        return FourCC(code);
    }

    void addFrame(QByteArrayView data)
    {
        // Includes the frame about to be drawn, and is checked before the canvas is allocated, so
        // even a single huge picture is refused before it takes memory.
        const qint64 pixelsSoFar = qint64(frameCount_ + 1) * pixelsPerFrame_;
        if (frameCount_ >= kMaxFrames || pixelsSoFar > kMaxClipPixels)
            ThrowCannotOpenAvi();
        // The first frame is drawn over black; the canvas waits for it, so a file without
        // frames costs no picture memory.
        if (canvas_.empty())
            canvas_.assign(pixelsPerFrame_, kBlack);
        // The canvas still holds the previous picture, so pixels this frame leaves untouched carry
        // over.
        DrawDibFrame(dibFormat_, data, canvas_);
        ++frameCount_;
        sink_(format_, canvas_);
    }

    AviClipFormat format_;
    const DibFormat& dibFormat_;
    const AviFrameSink& sink_;
    quint32 compressedId_;
    quint32 uncompressedId_;
    qint64 pixelsPerFrame_;
    qsizetype frameCount_ = 0;
    std::vector<quint32> canvas_;
};

}  // namespace

// The sink runs during the walk, so it may already have received frames when a later one makes
// this throw. The format is returned only after the whole clip has decoded.
AviClipFormat DecodeAviClip(QByteArrayView bytes, const AviFrameSink& frame)
{
    const QByteArrayView avi = AviForm(bytes);
    const AviVideoStream stream = ReadVideoStream(Required(FindList(avi, FourCC("hdrl"))));
    FrameWalker walker(stream, frame);
    walker.walk(Required(FindList(avi, FourCC("movi"))), false);
    if (walker.frameCount() == 0)
        ThrowCannotOpenAvi();
    return walker.format();
}

AviClip ReadAviClip(QByteArrayView bytes)
{
    AviClip clip;
    const AviClipFormat format = DecodeAviClip(bytes, [&clip](const AviClipFormat&, std::span<const quint32> pixels) {
        // Copies the pixels, because the walker draws the next frame into the same canvas.
        clip.frames.emplace_back(pixels.begin(), pixels.end());
    });
    clip.width = format.width;
    clip.height = format.height;
    clip.frameIntervalUs = format.frameIntervalUs;
    return clip;
}

QByteArray ReadAviFile(const QString& path)
{
    QFile file(path);
    // The size is checked before reading, so an oversized file is never loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        ThrowCannotOpenAvi();
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got when a read fails; only the error state tells a cut-off
    // result from a whole file.
    if (file.error() != QFileDevice::NoError)
        ThrowCannotOpenAvi();
    return bytes;
}

AviClip LoadAviClip(const QString& path)
{
    return ReadAviClip(ReadAviFile(path));
}
