// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Contrast as the accessibility guidelines (WCAG 2) measure it: from 1:1 (the same luminance) to
// 21:1 (black on white). Text is read at 4.5:1, large or coloured text at 3:1.
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& a, const QColor& b);

// The ink mixed into the ground just so far that it stands out from the ground by the ratio: a
// legend still there to be found, but quiet.
QColor InkAtContrast(const QColor& ink, const QColor& ground, double ratio);
