// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <span>

// One square picture of the program's icon: its side in pixels and its pixels, premultiplied
// ARGB32, row by row.
struct IconPicture {
    int side;
    const quint32* pixels;
};

// The icon's pictures, smallest first, made from the installed PNGs when the program is built.
std::span<const IconPicture> ProgramIconPictures();
