// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogReader.h"

#include "KeyLogLine.h"

// Cuts the log's bytes into lines at each LF and passes each line to KeyLogLine::Parse. What
// follows a piece's last LF waits in partialLine_ for later calls, so one reader must get the
// pieces in file order.
QList<KeyLogRecord> KeyLogReader::read(QByteArrayView bytes)
{
    QList<KeyLogRecord> records;
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n')) {
        endLine(bytes.first(end), records);
        bytes = bytes.sliced(end + 1);
    }
    keep(bytes);
    return records;
}

// A line that lies whole in the piece is read where it lies; one begun in an earlier piece is
// completed in the buffer.
void KeyLogReader::endLine(QByteArrayView rest, QList<KeyLogRecord>& records)
{
    // An overlong line has emptied the buffer, so the flag alone tells that it was begun.
    const bool begunBefore = !partialLine_.isEmpty() || overlong_;
    if (begunBefore)
        keep(rest);
    std::optional<KeyLogRecord> record = overlong_ ? std::nullopt : KeyLogLine::Parse(begunBefore ? partialLine_ : rest);
    partialLine_.clear();
    overlong_ = false;
    if (!record) {
        ++unreadableLines_;
        return;
    }
    if (record->damaged)
        ++damagedLines_;
    // QList shares its data implicitly: assigning the equal list drops the record's own copy.
    if (!record->focus.isEmpty()) {
        if (record->focus == lastFocus_)
            record->focus = lastFocus_;
        else
            lastFocus_ = record->focus;
    }
    records.append(std::move(*record));
}

void KeyLogReader::keep(QByteArrayView bytes)
{
    if (overlong_)
        return;
    // Tested before appending, so the buffer never outgrows MaxLength.
    if (partialLine_.size() + bytes.size() > KeyLogLine::MaxLength) {
        overlong_ = true;
        partialLine_.clear();
        return;
    }
    partialLine_.append(bytes);
}
