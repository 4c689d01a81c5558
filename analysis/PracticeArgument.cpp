// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeArgument.h"

// Joins the chosen keys' spellings without a separator, and leaves out the equals sign when none
// is chosen.
QString WeakKeysArgument(std::span<const KeyHalf> chosen)
{
    if (chosen.empty())
        return WeakKeysOption;
    QString keys;
    for (const KeyHalf& half : chosen)
        keys += half.spelling();
    return WeakKeysOption + u'=' + keys;
}
