// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentKeyLog.h"

#include "KeyLogLine.h"

#include <QFile>

namespace {

constexpr qint64 PieceBytes = 64 * 1024;

class BackReader {
public:
    BackReader(qint64 since, const std::function<void(const KeyLogRecord&)>& visit) : since_(since), visit_(visit) {}

    // Takes one piece, the one before those taken so far; returns false once a line is too old.
    bool takePiece(QByteArray piece, bool first);
    int visited() const { return visited_; }

private:
    bool takeLine(QByteArrayView line);

    qint64 since_;
    const std::function<void(const KeyLogRecord&)>& visit_;
    int visited_ = 0;
    // The start of a line whose end the pieces taken so far hold, and whether that line has already
    // grown past what a readable line may be.
    QByteArray carried_;
    bool carriedTooLong_ = false;
};

bool BackReader::takeLine(QByteArrayView line)
{
    if (line.isEmpty())
        return true;
    const std::optional<KeyLogRecord> record = KeyLogLine::Parse(line);
    if (!record)
        return true;
    if (record->at < since_)
        return false;
    visit_(*record);
    ++visited_;
    return true;
}

bool BackReader::takePiece(QByteArray piece, bool first)
{
    piece.append(carried_);
    const QByteArrayView bytes(piece);
    qsizetype lineEnd = bytes.size();
    qsizetype lineFeed = -1;
    while (lineEnd > 0 && (lineFeed = bytes.lastIndexOf('\n', lineEnd - 1)) >= 0) {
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

int RecentKeyLog::ReadBackTo(const QString& path, qint64 since, const std::function<void(const KeyLogRecord&)>& visit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    BackReader reader(since, visit);
    for (qint64 end = file.size(); end > 0;) {
        const qint64 start = std::max<qint64>(0, end - PieceBytes);
        QByteArray piece;
        if (!file.seek(start) || (piece = file.read(end - start)).size() != end - start)
            break;
        if (!reader.takePiece(std::move(piece), start == 0))
            break;
        end = start;
    }
    return reader.visited();
}
