// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentKeyLog.h"

#include "KeyLogLine.h"
#include "PeriodEdge.h"

#include <QFile>

#include <cstring>

namespace {

constexpr qint64 PieceBytes = 64 * 1024;

// The last LF before `end`, or -1: glibc's memrchr, several times faster over a long log than
// QByteArrayView::lastIndexOf.
qsizetype LastLineFeed(QByteArrayView bytes, qsizetype end)
{
    const void* found = memrchr(bytes.data(), '\n', std::size_t(end));
    return found ? static_cast<const char*>(found) - bytes.data() : -1;
}

class BackReader {
public:
    explicit BackReader(const std::function<bool(QByteArrayView)>& visit) : visit_(visit) {}

    // Takes one piece, the one before those taken so far; returns false once a visit has.
    bool takePiece(QByteArray piece, bool first);

private:
    bool takeLine(QByteArrayView line);

    const std::function<bool(QByteArrayView)>& visit_;
    // The start of a line whose end the pieces taken so far hold, and whether that line has already
    // grown past what a readable line may be.
    QByteArray carried_;
    bool carriedTooLong_ = false;
};

bool BackReader::takeLine(QByteArrayView line)
{
    return line.isEmpty() || line.size() > KeyLogLine::MaxLength || visit_(line);
}

bool BackReader::takePiece(QByteArray piece, bool first)
{
    piece.append(carried_);
    const QByteArrayView bytes(piece);
    qsizetype lineEnd = bytes.size();
    qsizetype lineFeed = -1;
    while (lineEnd > 0 && (lineFeed = LastLineFeed(bytes, lineEnd)) >= 0) {
        if (!carriedTooLong_ && !takeLine(bytes.sliced(lineFeed + 1, lineEnd - lineFeed - 1)))
            return false;
        carriedTooLong_ = false;
        lineEnd = lineFeed;
    }
    if (first)
        return carriedTooLong_ || takeLine(bytes.first(lineEnd));
    // Of a line too long to read only the fact is kept, never its bytes.
    carriedTooLong_ = carriedTooLong_ || lineEnd > KeyLogLine::MaxLength;
    carried_ = carriedTooLong_ ? QByteArray() : piece.first(lineEnd);
    return true;
}

}  // namespace

void RecentKeyLog::ReadLinesBack(const QString& path, const std::function<bool(QByteArrayView line)>& visit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    BackReader reader(visit);
    for (qint64 end = file.size(); end > 0;) {
        const qint64 start = std::max<qint64>(0, end - PieceBytes);
        QByteArray piece;
        if (!file.seek(start) || (piece = file.read(end - start)).size() != end - start)
            break;
        if (!reader.takePiece(std::move(piece), start == 0))
            break;
        end = start;
    }
}

int RecentKeyLog::ReadBackTo(const QString& path, qint64 since, const std::function<void(const KeyLogRecord&)>& visit)
{
    int visited = 0;
    PeriodEdge edge(since);
    ReadLinesBack(path, [&](QByteArrayView line) {
        const std::optional<KeyLogRecord> record = KeyLogLine::Parse(line);
        if (record && edge.take(*record)) {
            visit(*record);
            ++visited;
        }
        return !edge.passed();
    });
    return visited;
}
