// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppendWhole.h"

#include <QFile>

namespace {

// What ends the file's last line: nothing after a line end or in an empty file, the rest of the
// line end after its start (LF after a lone CR), else the whole line end.
QByteArrayView MissingLineEnd(QFile& file, QByteArrayView lineEnd)
{
    const qint64 size = file.size();
    if (size == 0 || !file.seek(std::max<qint64>(0, size - lineEnd.size())))
        return {};
    const QByteArray tail = file.read(lineEnd.size());
    for (qsizetype begun = lineEnd.size(); begun > 0; --begun) {
        if (tail.endsWith(lineEnd.first(begun)))
            return begun == lineEnd.size() ? QByteArrayView() : lineEnd.sliced(begun);
    }
    return lineEnd;
}

}  // namespace

bool AppendWhole(const QString& path, const QByteArray& bytes, QByteArrayView lineEnd) noexcept
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const qint64 sizeBefore = file.size();
        const QByteArray whole = MissingLineEnd(file, lineEnd).toByteArray() + bytes;
        if (file.write(whole) == whole.size())
            return true;
        file.resize(sizeBefore);
    } catch (...) {
        // Nothing a log does may disturb the exercise that has just ended.
    }
    return false;
}
