// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsLog.h"

#include "AnsiText.h"

#include <QFile>
#include <QStringList>

ResultsLog::ResultsLog(QString path) : path_(std::move(path)) {}

void ResultsLog::append(const QStringList& lines) const noexcept
{
    try {
        const QString crlf = QStringLiteral("\r\n");
        const QByteArray record = AnsiText::Encode(lines.join(crlf) + crlf);
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return;
        const qint64 sizeBefore = file.size();
        if (file.write(record) != record.size())
            file.resize(sizeBefore);
    } catch (...) {
        // Nothing the log does may disturb the exercise that has just ended.
    }
}
