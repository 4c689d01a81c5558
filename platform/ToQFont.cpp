// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToQFont.h"

#include "Fonts.h"

namespace {

// Turns a layout row's font into a QFont through LayoutFont, with the weight mapped to Qt's own
// and anything but Bold or Black taken as Normal.
QFont::Weight toWeight(FontWeight weight)
{
    switch (weight) {
    case FontWeight::Bold:
        return QFont::Bold;
    case FontWeight::Black:
        return QFont::Black;
    case FontWeight::Normal:
        break;
    }
    return QFont::Normal;
}

}  // namespace

QFont ToQFont(const FontSpec& wanted)
{
    return LayoutFont(wanted.family, wanted.pixelSize, toWeight(wanted.weight), wanted.italic);
}
