// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppendWhole.h"

#include <QFile>

namespace {

// What ends the file's last line: nothing after a line end (LF alone too, as an editor may save
// one) or in an empty file, the rest of the line end after its start (LF after a lone CR), else
// the whole line end. A file that may be written but not read keeps its last line as it is.
QByteArray MissingLineEnd(const QString& path, qint64 size, QByteArrayView lineEnd)
{
    QFile file(path);
    if (size == 0 || !file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, size - lineEnd.size())))
        return {};
    const QByteArray tail = file.read(lineEnd.size());
    if (tail.endsWith('\n'))
        return {};
    for (qsizetype begun = lineEnd.size() - 1; begun > 0; --begun) {
        if (tail.endsWith(lineEnd.first(begun)))
            return lineEnd.sliced(begun).toByteArray();
    }
    return lineEnd.toByteArray();
}

}  // namespace

bool AppendWhole(const QString& path, const QByteArray& bytes, QByteArrayView lineEnd) noexcept
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const qint64 sizeBefore = file.size();
        const QByteArray whole = MissingLineEnd(path, sizeBefore, lineEnd) + bytes;
        if (file.write(whole) == whole.size())
            return true;
        file.resize(sizeBefore);
    } catch (...) {
        // Nothing a log does may disturb the exercise that has just ended.
    }
    return false;
}
