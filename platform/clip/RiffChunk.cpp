// SPDX-License-Identifier: GPL-3.0-or-later
#include "RiffChunk.h"

#include "LittleEndianField.h"

#include <algorithm>

// Splits RIFF data into chunks that are views into the caller's bytes, so those bytes must outlive
// the results. FindChunk and FindList each start a walker of their own and stop at the first
// match; Required turns a missing part into an error.
std::optional<RiffChunk> RiffChunkWalker::next()
{
    if (position_ == bytes_.size())
        return std::nullopt;
    const quint32 id = ReadLittleEndian<quint32>(bytes_, position_);
    const qsizetype size = ReadLittleEndian<quint32>(bytes_, position_ + 4);
    const qsizetype start = position_ + 8;
    // The two reads above have shown that start is within the bytes, so the subtraction cannot go
    // negative.
    if (size > bytes_.size() - start)
        ThrowCannotOpenAvi();
    // Some writers leave out the pad byte after the last chunk of a list.
    position_ = std::min(start + size + (size & 1), bytes_.size());
    return RiffChunk{id, bytes_.sliced(start, size)};
}

std::optional<QByteArrayView> ListContents(const RiffChunk& chunk, quint32 id, quint32 type)
{
    // The id is tested first, so a short chunk of another kind is passed over, while a matching
    // one under 4 bytes throws.
    if (chunk.id != id || ReadLittleEndian<quint32>(chunk.body, 0) != type)
        return std::nullopt;
    return chunk.body.sliced(4);
}

std::optional<QByteArrayView> FindChunk(QByteArrayView bytes, quint32 id)
{
    RiffChunkWalker walker(bytes);
    while (const auto chunk = walker.next()) {
        if (chunk->id == id)
            return chunk->body;
    }
    return std::nullopt;
}

std::optional<QByteArrayView> FindList(QByteArrayView bytes, quint32 type)
{
    RiffChunkWalker walker(bytes);
    while (const auto chunk = walker.next()) {
        if (const auto contents = ListContents(*chunk, FourCC("LIST"), type))
            return contents;
    }
    return std::nullopt;
}

QByteArrayView Required(std::optional<QByteArrayView> part)
{
    if (!part)
        ThrowCannotOpenAvi();
    return *part;
}
