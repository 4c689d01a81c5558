// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearnerText.h"

#include "TextReader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

LearnerText Failure(const QString& sentence)
{
    return {std::nullopt, sentence};
}

LearnerText Unreadable(const QString& reason)
{
    return Failure(QStringLiteral("Файл не читается: %1.").arg(reason));
}

LearnerText TooLarge()
{
    return Failure(QStringLiteral("Файл больше 10 МБ: выберите текст поменьше."));
}

// In pieces, so that a small file costs no more than its size: one byte past the limit tells a
// file that grew since it was measured, or a device that never ends, from one that fits.
QByteArray ReadUpTo(QFile& file, qint64 limit)
{
    constexpr qint64 Piece = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() < limit) {
        const QByteArray piece = file.read(std::min(Piece, limit - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    return bytes;
}

}  // namespace

LearnerText LearnerText::Read(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Unreadable(QStringLiteral("такого файла нет"));
    if (info.isDir())
        return Unreadable(QStringLiteral("это папка, а не файл"));
    if (info.size() > MaxFileBytes)
        return TooLarge();
    QFile file(path);
    // A file that is there and is no folder opens unless its permissions forbid it.
    if (!file.open(QIODevice::ReadOnly))
        return Unreadable(QStringLiteral("нет прав на его чтение"));
    const QByteArray bytes = ReadUpTo(file, MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Unreadable(QStringLiteral("ошибка чтения с диска"));
    if (bytes.size() > MaxFileBytes)
        return TooLarge();
    return FromBytes(bytes);
}

LearnerText LearnerText::FromBytes(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return Failure(QStringLiteral("Это не текстовый файл: в нём есть нулевой байт."));
    TextReader reader = TextReader::DetectingEncoding(bytes);
    QStringList lines;
    while (!reader.atEnd())
        lines.append(reader.readLine());
    return {TypedText::From(lines.join(u' ')), {}};
}
