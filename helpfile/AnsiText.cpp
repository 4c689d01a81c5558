// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiText.h"

#include <array>

namespace {

// The upper half of Windows-1251; the lower half is ASCII. The unassigned byte 0x98 stands for
// the control character U+0098, so that every byte reads back as it was. A table of its own costs
// nothing to set up, where a converter would load ICU's code page (milliseconds and a megabyte).
constexpr std::array<char16_t, 64> UpperSpecials{
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',  // 0x80
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',  // 0x88
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',  // 0x90
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',  // 0x98
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',  // 0xA0
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',  // 0xA8
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',  // 0xB0
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',  // 0xB8
};

// From 0xC0 on, the 64 Russian letters А–я in alphabetical order.
constexpr unsigned char FirstLetterByte = 0xC0;
constexpr char16_t FirstLetter = u'\u0410';

char16_t DecodeByte(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < FirstLetterByte)
        return UpperSpecials[byte - 0x80];
    return char16_t(FirstLetter + (byte - FirstLetterByte));
}

// A character that has no byte becomes '?'; so does a surrogate, half of a pair that never maps.
char EncodeUnit(QChar unit)
{
    const char16_t code = unit.unicode();
    if (code < 0x80)
        return char(code);
    if (code >= FirstLetter && code < FirstLetter + 64)
        return char(FirstLetterByte + (code - FirstLetter));
    for (std::size_t i = 0; i < UpperSpecials.size(); ++i) {
        if (UpperSpecials[i] == code)
            return char(0x80 + i);
    }
    return '?';
}

}  // namespace

QString AnsiText::Decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(DecodeByte(static_cast<unsigned char>(byte)));
    return text;
}

QByteArray AnsiText::Encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar unit : text)
        bytes.append(EncodeUnit(unit));
    return bytes;
}
