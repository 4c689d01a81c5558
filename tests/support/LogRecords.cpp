// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogRecords.h"

#include "AnsiText.h"

#include <QStringList>

namespace {
// Decodes the log, cuts it at each CR LF and groups the lines by this many, giving up with nullopt
// at the first breach of the format. Empty input is valid and gives an empty list, not nullopt.
constexpr int LinesPerRecord = 5;
}

std::optional<QList<LogRecord>> ReadLogRecords(const QByteArray& bytes)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString text = AnsiText::Decode(bytes);
    if (!text.isEmpty() && !text.endsWith(crlf))
        return std::nullopt;
    QStringList lines = text.split(crlf);
    lines.removeLast();  // what follows the last line end
    if (lines.size() % LinesPerRecord != 0)
        return std::nullopt;
    QList<LogRecord> records;
    for (qsizetype first = 0; first < lines.size(); first += LinesPerRecord) {
        const QStringList record = lines.mid(first, LinesPerRecord);
        // Splitting took out whole CR LF pairs only, so a CR or LF still inside a line stood
        // alone.
        const bool stray = std::ranges::any_of(record, [](const QString& line) {
            return line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'));
        });
        if (stray || !record.last().isEmpty())
            return std::nullopt;
        records.append({record[0], record[1], record[2], record[3]});
    }
    return records;
}
