// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One record of the results log read back: its four lines of text (the fifth is always empty).
struct LogRecord {
    QString stamp;
    QString speed;
    QString count;
    QString verdict;

    friend bool operator==(const LogRecord&, const LogRecord&) = default;
};

// Reads the bytes of a results log as whole records: five lines each, every line ended by CR LF,
// the fifth empty, no stray CR or LF. Anything else, a half record above all, gives none.
std::optional<QList<LogRecord>> ReadLogRecords(const QByteArray& bytes);
