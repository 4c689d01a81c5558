// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

enum class Hand : quint8 { Left, Right };

// The eight fingers that type the keys of the picture, left little to right little, as they lie on
// the keyboard; the thumbs keep to the space bar.
enum class Finger : quint8 {
    LeftLittle,
    LeftRing,
    LeftMiddle,
    LeftIndex,
    RightIndex,
    RightMiddle,
    RightRing,
    RightLittle,
};

constexpr Hand HandOf(Finger finger)
{
    return finger <= Finger::LeftIndex ? Hand::Left : Hand::Right;
}

constexpr Hand OtherHand(Hand hand)
{
    return hand == Hand::Left ? Hand::Right : Hand::Left;
}

// As the hints name it: "левый мизинец", "правый указательный".
QString FingerName(Finger finger);
