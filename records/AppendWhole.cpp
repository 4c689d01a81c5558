// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppendWhole.h"

#include <QFile>

bool AppendWhole(const QString& path, const QByteArray& bytes) noexcept
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const qint64 sizeBefore = file.size();
        if (file.write(bytes) == bytes.size())
            return true;
        file.resize(sizeBefore);
    } catch (...) {
        // Nothing a log does may disturb the exercise that has just ended.
    }
    return false;
}
