// SPDX-License-Identifier: GPL-3.0-or-later
#include "FingerHint.h"

#include "KeyMap.h"

QString FingerHint(QChar shown)
{
    const KeyMap::Entry* entry = KeyMap::entry(shown);
    if (!entry)
        return {};
    const KeyboardKey& key = KeyMap::keys()[entry->key];
    const QString finger = FingerName(key.finger);
    if (!entry->hint.shift)
        return finger;
    return finger + (key.shiftHand() == Hand::Left ? QStringLiteral(" + левый Shift") : QStringLiteral(" + правый Shift"));
}

QString FingerOf(KeyHalf half)
{
    const Finger finger = KeyMap::keys()[half.key].finger;
    // "мизинец" names a finger by itself; the other names need the noun.
    if (finger == Finger::LeftLittle || finger == Finger::RightLittle)
        return FingerName(finger);
    return FingerName(finger) + QStringLiteral(" палец");
}
