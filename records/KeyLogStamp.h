// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// When a key-log line's exercise ended: the local date and time to the second, the offset always as
// ±HH:MM: 2026-12-15T14:20:33+03:00.
struct KeyLogStamp {
    // Milliseconds since the epoch, and the offset from UTC in seconds.
    qint64 at = 0;
    int offsetFromUtc = 0;

    QString text() const;
    // Exactly the writer's form, or Z for UTC.
    static std::optional<KeyLogStamp> Read(QStringView text);
};
