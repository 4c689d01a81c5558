// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as key-log lines by both paths: each line, and the whole input as one
// line, must give the fast path's record only where QJsonDocument gives the same, and Parse must
// give what QJsonDocument gives. The reader, over the whole input and over pieces cut where the
// input's own bytes say, must give the records of the lines ended, count the others, and count the
// damaged records among them.
#include "KeyLogLine.h"
#include "KeyLogReader.h"
#include "KeyLogScanner.h"
#include "ReadInPieces.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

std::optional<KeyLogRecord> CheckLine(QByteArrayView line)
{
    const std::optional<KeyLogRecord> reference = KeyLogLine::ParseDocument(line);
    const std::optional<KeyLogRecord> scanned = KeyLogScanner::Scan(line);
    Check(!scanned || scanned == reference);
    Check(KeyLogLine::Parse(line) == reference);
    return reference;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckLine(bytes);
    QList<KeyLogRecord> expected;
    int unreadableLines = 0;
    int damagedLines = 0;
    QByteArrayView rest = bytes;
    for (qsizetype end = rest.indexOf('\n'); end >= 0; end = rest.indexOf('\n')) {
        if (const std::optional<KeyLogRecord> record = CheckLine(rest.first(end))) {
            expected.append(*record);
            damagedLines += record->damaged;
        } else
            ++unreadableLines;
        rest = rest.sliced(end + 1);
    }
    CheckLine(rest);

    KeyLogReader whole;
    Check(whole.read(bytes) == expected && whole.unreadableLines() == unreadableLines && whole.damagedLines() == damagedLines);
    KeyLogReader pieces;
    Check(ReadInPieces(pieces, bytes) == expected && pieces.unreadableLines() == unreadableLines &&
          pieces.damagedLines() == damagedLines);
    return 0;
}
