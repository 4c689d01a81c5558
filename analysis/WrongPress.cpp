// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrongPress.h"

#include "KeyMap.h"
#include "KeyboardGeometry.h"

#include <algorithm>

namespace {

// Names the likeliest cause of a wrong press and supplies the Russian texts for it. Characters are
// compared first, against the wanted key in both layouts; only when they do not match is the typed
// character traced to its key and the distance measured in the keyboard picture.
constexpr int NeighbourGap = 4;

bool TypesEither(const KeyHalf& half, QChar typed)
{
    // A null character is ruled out first, so that it cannot equal a null one of the half.
    return !typed.isNull() && (typed == half.plain() || typed == half.shifted());
}

// Blank pixels between [a, a + length) and [b, b + length); 0 where they overlap.
int Gap(int a, int b, int length)
{
    // Faces 30 long at 0 and 34 leave 34 - 0 - 30 = 4; overlapping ones would come out negative.
    return std::max(0, std::max(a, b) - std::min(a, b) - length);
}

}  // namespace

bool AreNeighbours(quint8 key, quint8 other)
{
    using namespace KeyboardGeometry;
    // Both numbers index the key table directly, so they must be keys of it.
    const KeyboardKey& a = KeyMap::keys()[key];
    const KeyboardKey& b = KeyMap::keys()[other];
    return key != other && Gap(a.left, b.left, FaceWidth) <= NeighbourGap && Gap(a.top, b.top, FaceHeight) <= NeighbourGap;
}

WrongPress ClassifyWrongPress(KeyHalf wanted, QChar typed)
{
    if (TypesEither(wanted.otherLayout(), typed))
        return WrongPress::OtherLayout;
    if (TypesEither(wanted, typed))
        return WrongPress::Shift;
    // A character without an entry has no place in the picture and falls through to Other.
    const KeyMap::Entry* typedKey = KeyMap::entry(typed);
    if (typedKey && AreNeighbours(wanted.key, typedKey->key))
        return WrongPress::Neighbour;
    return WrongPress::Other;
}

QString WrongLayoutWarningText(Layout wanted)
{
    return wanted == Layout::Russian
               ? QStringLiteral("Включена латинская раскладка: переключите на русскую.")
               : QStringLiteral("Включена русская раскладка: переключите на латинскую.");
}

QString WrongPressName(WrongPress kind)
{
    switch (kind) {
    case WrongPress::OtherLayout:
        return QStringLiteral("не та раскладка");
    case WrongPress::Shift:
        return QStringLiteral("Shift");
    case WrongPress::Neighbour:
        return QStringLiteral("соседняя клавиша");
    case WrongPress::Other:
        break;
    }
    return QStringLiteral("другая");
}
