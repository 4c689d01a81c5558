// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>

TextEncoding DetectTextEncoding(QByteArrayView text)
{
    const bool ascii = std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (ascii)
        return TextEncoding::Windows1251;
    // Qt's decoder rejects overlong forms, surrogates and code points beyond U+10FFFF; stateless,
    // it also counts a sequence cut short at the end as an error instead of waiting for more.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The error shows only once the bytes are converted.
    const QString decoded = utf8.decode(text);
    return utf8.hasError() ? TextEncoding::Windows1251 : TextEncoding::Utf8;
}
