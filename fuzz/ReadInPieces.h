// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <algorithm>

// Gives a log reader the bytes in pieces of 1 to 64 bytes, their lengths taken from the bytes
// themselves, and joins what the pieces return.
template <typename Reader>
auto ReadInPieces(Reader& reader, QByteArrayView bytes)
{
    decltype(reader.read(bytes)) records;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = std::min<qsizetype>(1 + (static_cast<unsigned char>(bytes[at]) % 64), bytes.size() - at);
        records += reader.read(bytes.sliced(at, length));
        at += length;
    }
    return records;
}
