// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// How well one colour reads on another, as the Web Content Accessibility Guidelines measure it:
// text wants 4.5:1 against its background, large or coloured marks 3:1.
namespace Contrast {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(const QColor& colour);
// From 1 (the same) to 21 (black on white), whichever of the two is the lighter.
double Ratio(const QColor& a, const QColor& b);

}  // namespace Contrast
