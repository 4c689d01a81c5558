// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <QChar>
#include <QString>

// Which finger types a character, as the space bar tells the learner in the course: "левый
// указательный" for «а»; where Shift is needed, with the Shift of the other hand: "левый
// указательный + правый Shift" for «А». Empty for a character no key types.
QString FingerHint(QChar shown);
// The same for a key of the picture (an index into KeyMap::keys()) typed with or without Shift.
QString FingerHint(quint8 key, bool shift);

// The finger that types a key, as a sentence names it: "левый безымянный палец" for «ы», "правый
// мизинец" for «ж».
QString FingerOf(KeyHalf half);
