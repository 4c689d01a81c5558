// SPDX-License-Identifier: GPL-3.0-or-later
#include "FingerHint.h"

#include "KeyMap.h"

// Names in Russian the finger that types a character or key: the character form finds its KeyMap
// entry and passes key and Shift on to the index form, while FingerOf words the finger for a
// sentence and leaves Shift out.
QString FingerHint(QChar shown)
{
    const KeyMap::Entry* entry = KeyMap::entry(shown);
    if (!entry)
        return {};
    return FingerHint(entry->key, entry->hint.shift);
}

QString FingerHint(quint8 index, bool shift)
{
    const KeyboardKey& key = KeyMap::keys()[index];
    const QString finger = FingerName(key.finger);
    if (!shift)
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
