// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsLog.h"

#include "AnsiText.h"
#include "AppendWhole.h"

#include <QStringList>

ResultsLog::ResultsLog(QString path) : path_(std::move(path)) {}

void ResultsLog::append(const QStringList& lines) const noexcept
{
    try {
        const QString crlf = QStringLiteral("\r\n");
        AppendWhole(path_, AnsiText::Encode(lines.join(crlf) + crlf), "\r\n");
    } catch (...) {
        // Nothing the log does may disturb the exercise that has just ended.
    }
}
