// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <QFont>
#include <QRectF>

// Where a key half lies on the keyboard picture's canvas and where its grade is written, clear of
// every legend. A key with a Russian half is split at its middle, the Latin legends at the left,
// the Russian one at the lower right. The Russian half's grade stands at the top right, on the
// upper legends' baseline; the Latin half's in the first free place of: the top right (a key
// without a Russian half), the lower left under a letter, the left between two legends, or
// right of its legends at the top, where the split moves right past it.
struct KeyHalfFace {
    QRectF area;
    // The box the grade's ink fills: as wide as "10", as tall as a digit.
    QRectF grade;

    static KeyHalfFace Of(KeyHalf half);
    // Bold, in the canvas's pixels.
    static const QFont& GradeFont();
};
