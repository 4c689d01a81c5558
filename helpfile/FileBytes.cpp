// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileBytes.h"

#include <QFile>

#include <stdexcept>

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(QFile::exists(path) ? "Access is denied"
                                                     : "The specified file was not found");
    }
    QByteArray bytes = file.readAll();
    // readAll() returns whatever it managed to read and has no failure result of its own, so
    // without this check a partly read file would pass as complete.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("I/O error");
    return bytes;
}
