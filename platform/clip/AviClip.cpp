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
constexpr qint64 kMaxClipPixels = (64 << 20) / sizeof(quint32);
constexpr qsizetype kMaxFrames = 65536;
constexpr quint32 kBlack = 0xFF000000;

QByteArrayView AviForm(QByteArrayView bytes)
{
    RiffChunkWalker walker(bytes);
    const auto riff = walker.next();
    return Required(riff ? ListContents(*riff, FourCC("RIFF"), FourCC("AVI ")) : std::nullopt);
}

// Collects the stream's frames in file order, one level of 'rec ' lists included, and decodes
// each over the one before.
class FrameCollector {
public:
    explicit FrameCollector(const AviVideoStream& stream)
        : format_(stream.format),
          compressedId_(FrameChunkId(stream.index, 'c')),
          uncompressedId_(FrameChunkId(stream.index, 'b')),
          pixelsPerFrame_(qint64(format_.width) * format_.height)
    {
    }

    void collect(QByteArrayView chunks, bool insideRecord)
    {
        RiffChunkWalker walker(chunks);
        while (const auto chunk = walker.next()) {
            if (chunk->id == compressedId_ || chunk->id == uncompressedId_)
                addFrame(chunk->body);
            else if (const auto record = ListContents(*chunk, FourCC("LIST"), FourCC("rec ")); record && !insideRecord)
                collect(*record, true);
        }
    }

    std::vector<std::vector<quint32>> takeFrames() { return std::move(frames_); }

private:
    // Stream n's frames are '<nn>db' (uncompressed) and '<nn>dc' (compressed).
    static quint32 FrameChunkId(int streamIndex, char kind)
    {
        const char code[5] = {char('0' + streamIndex / 10 % 10), char('0' + streamIndex % 10), 'd', kind, 0};
        return FourCC(code);
    }

    void addFrame(QByteArrayView data)
    {
        const qint64 pixelsSoFar = qint64(frames_.size() + 1) * pixelsPerFrame_;
        if (qsizetype(frames_.size()) >= kMaxFrames || pixelsSoFar > kMaxClipPixels)
            ThrowCannotOpenAvi();
        // The first frame is drawn over black; the canvas waits for it, so a file without
        // frames costs no picture memory.
        if (canvas_.empty())
            canvas_.assign(pixelsPerFrame_, kBlack);
        DrawDibFrame(format_, data, canvas_);
        frames_.push_back(canvas_);
    }

    const DibFormat& format_;
    quint32 compressedId_;
    quint32 uncompressedId_;
    qint64 pixelsPerFrame_;
    std::vector<quint32> canvas_;
    std::vector<std::vector<quint32>> frames_;
};

}  // namespace

AviClip ReadAviClip(QByteArrayView bytes)
{
    const QByteArrayView avi = AviForm(bytes);
    const AviVideoStream stream = ReadVideoStream(Required(FindList(avi, FourCC("hdrl"))));
    FrameCollector collector(stream);
    collector.collect(Required(FindList(avi, FourCC("movi"))), false);

    AviClip clip{stream.format.width, stream.format.height, stream.frameIntervalUs, collector.takeFrames()};
    if (clip.frames.empty())
        ThrowCannotOpenAvi();
    return clip;
}

AviClip LoadAviClip(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        ThrowCannotOpenAvi();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        ThrowCannotOpenAvi();
    return ReadAviClip(bytes);
}
