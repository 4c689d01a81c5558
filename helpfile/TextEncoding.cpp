// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"


#include <algorithm>

TextEncoding DetectTextEncoding(QByteArrayView text)
{
    const bool ascii = std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (ascii)
        return TextEncoding::Windows1251;
    // Qt's check rejects overlong forms, surrogates, code points beyond U+10FFFF and a sequence cut
    // short at the end.
    return text.isValidUtf8() ? TextEncoding::Utf8 : TextEncoding::Windows1251;
}
