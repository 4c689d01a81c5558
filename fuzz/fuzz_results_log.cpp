// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the results log reader: whole, then in pieces cut where the input's
// own bytes say, which must give the same records and the same count of runs skipped. Every
// record's figures must be usable as they are: a speed is finite and positive, counts are not
// negative.
#include "ReadInPieces.h"
#include "ResultsLogReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckFigures(const QList<ResultsRecord>& records)
{
    for (const ResultsRecord& record : records) {
        const std::optional<double> speed = record.speed();
        Check(!speed || (std::isfinite(*speed) && *speed > 0));
        Check(record.errors >= 0 && record.grade.value_or(0) >= 0);
        Check(record.time.has_value() == record.unreadStamp.isEmpty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QLocale& locale : {QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        ResultsLogReader whole(locale);
        const QList<ResultsRecord> records = whole.read(bytes);
        CheckFigures(records);
        ResultsLogReader pieces(locale);
        Check(ReadInPieces(pieces, bytes) == records);
        Check(pieces.unreadRuns() == whole.unreadRuns());
    }
    return 0;
}
