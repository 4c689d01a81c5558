// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyntheticKeyLog.h"

#include "KeyLogLine.h"

#include <QFile>

#include <stdexcept>

// Composes the key log lines of evenly spaced made-up exercises and appends them to a file.
KeyLogRecord SyntheticKeyLog::exercise(int index) const
{
    const qint64 span = first.msecsTo(last);
    // The last exercise falls exactly on `last`: with 400, index 399 gives span * 399 / 399. A
    // single exercise stands at `first`, which avoids dividing by zero.
    const QDateTime at = first.addMSecs(exercises > 1 ? span * index / (exercises - 1) : 0);
    const QDateTime second = at.addMSecs(-at.time().msec());
    KeyLogRecord record{second.toMSecsSinceEpoch(), second.offsetFromUtc(), mode};
    for (int i = 0; i < ExerciseLength; ++i) {
        // Presses are numbered across exercises, so the cycle of characters continues where the
        // previous exercise stopped.
        const qint64 press = qint64(index) * ExerciseLength + i;
        const char16_t shown = characters[std::size_t(press % qint64(characters.size()))];
        record.keys[std::size_t(i)] = {shown, shown, milliseconds(QChar(shown), press)};
    }
    return record;
}

void SyntheticKeyLog::appendTo(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::Append))
        throw std::runtime_error("cannot write the key log");
    for (int i = 0; i < exercises; ++i) {
        if (file.write(KeyLogLine::Compose(exercise(i))) < 0)
            throw std::runtime_error("cannot write the key log");
    }
}
