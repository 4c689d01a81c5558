// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <stdexcept>

namespace {

// Creating a converter loads the code page from ICU (milliseconds), so each thread makes one,
// once. Windows-1251 has one byte per character, so nothing carries over from call to call.
template <typename Converter>
Converter& SharedConverter()
{
    thread_local Converter converter("windows-1251");
    if (!converter.isValid())
        throw std::runtime_error("The Windows-1251 code page is not available");
    return converter;
}

// The encoder's own error flag cannot be cleared once set (Qt 6.4 with ICU), and for a
// character it cannot hold it writes byte 26, which would end the file for anyone reading it
// back; so a byte counts only if it reads back as the same character.
char EncodeUnit(QChar unit)
{
    // A lone surrogate would be held back by the encoder, and a pair never maps.
    if (unit.isSurrogate())
        return '?';
    const QByteArray bytes = SharedConverter<QStringEncoder>().encode(QStringView(&unit, 1));
    const bool held = bytes.size() == 1 && AnsiText::Decode(bytes) == unit;
    return held ? bytes.front() : '?';
}

}  // namespace

QString AnsiText::Decode(QByteArrayView bytes)
{
    return SharedConverter<QStringDecoder>().decode(bytes);
}

QByteArray AnsiText::Encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar unit : text)
        bytes.append(EncodeUnit(unit));
    return bytes;
}
