// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultsRecord.h"

#include <QByteArray>
#include <QList>

// The records for spreadsheets: UTF-8 with a byte order mark, fields parted by semicolons,
// decimal commas, dates as "yyyy-MM-dd HH:mm:ss" in local time (a date that could not be read as
// it stands in the log), one record a line after the header row.
QByteArray CsvOf(const QList<ResultsRecord>& records, const QList<qsizetype>& rows);
