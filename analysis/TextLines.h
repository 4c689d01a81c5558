// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QStringView>

// How the text window lays a text out to be typed.
namespace TextLines {

// The most characters of a line, the space that ends it counted.
inline constexpr int LineLength = 60;
// The lines shown at a time.
inline constexpr int LinesShown = 3;

// The text in lines of at most LineLength characters, each as long as it can be, broken after a
// space: the space at a break ends its line and is typed there, so every line but the last ends
// with a space and the next starts with a word. A word that cannot end a line with its space
// (LineLength letters or more) is cut after LineLength - 1 of them, so that its rest, not a
// space, starts the next line.
QStringList Break(QStringView text);

}  // namespace TextLines
