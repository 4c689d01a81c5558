// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

// The key log's recent exercises, read back from the end of the file, which is in time order, in
// pieces: a long log costs no more than the stretch asked for.
namespace RecentKeyLog {

// Calls `visit` with every line from the last back to the first, without its LF, until a visit
// returns false; empty lines and lines longer than KeyLogLine::MaxLength, which are unreadable, are
// skipped. A log that cannot be read has no lines.
void ReadLinesBack(const QString& path, const std::function<bool(QByteArrayView line)>& visit);

// Calls `visit` with the record of every readable line dated `since` (milliseconds since the
// epoch) or later, from the last back to the PeriodEdge, where it stops: lines dated before, and
// unreadable lines, are skipped. Returns how many it visited; a log that cannot be read has none.
int ReadBackTo(const QString& path, qint64 since, const std::function<void(const KeyLogRecord&)>& visit);

}  // namespace RecentKeyLog
