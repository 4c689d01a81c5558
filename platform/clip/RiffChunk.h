// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <optional>

// A four-character code as it lies in the file, read as a little-endian number.
constexpr quint32 FourCC(const char (&code)[5])
{
    return quint32(quint8(code[0])) | quint32(quint8(code[1])) << 8 | quint32(quint8(code[2])) << 16
        | quint32(quint8(code[3])) << 24;
}

struct RiffChunk {
    quint32 id = 0;
    QByteArrayView body;
};

// Walks the chunks that follow one another in a RIFF body: an id, a 32-bit size and the data,
// padded to an even length. A chunk reaching past the body throws.
class RiffChunkWalker {
public:
    explicit RiffChunkWalker(QByteArrayView bytes) : bytes_(bytes) {}

    std::optional<RiffChunk> next();

private:
    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

// The contents of a chunk with the given id and type code (RIFF 'AVI ', LIST 'hdrl'), if it is one.
std::optional<QByteArrayView> ListContents(const RiffChunk& chunk, quint32 id, quint32 type);

// The body of the first chunk with this id among the chunks of `bytes`.
std::optional<QByteArrayView> FindChunk(QByteArrayView bytes, quint32 id);

// The contents of the first LIST of this type among the chunks of `bytes`.
std::optional<QByteArrayView> FindList(QByteArrayView bytes, quint32 type);

// A part the file cannot do without: its absence throws "Cannot open AVI".
QByteArrayView Required(std::optional<QByteArrayView> part);
