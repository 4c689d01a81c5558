// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <QChar>
#include <QString>

#include <cstddef>

// What a wrong press most likely was, tried in this order: a character the wanted key types in the
// other layout (either Shift), the wanted key with the other Shift, a key next to the wanted one
// (diagonals included), or anything else (Backspace, Enter and Escape among it).
enum class WrongPress : quint8 { OtherLayout, Shift, Neighbour, Other };
inline constexpr std::size_t WrongPressKinds = 4;

WrongPress ClassifyWrongPress(KeyHalf wanted, QChar typed);

// What the learner is told after presses in the other layout, when the character wanted belongs to
// `wanted`: "Включена латинская раскладка: переключите на русскую." and the other way round.
QString WrongLayoutWarningText(Layout wanted);

// "не та раскладка", "Shift", "соседняя клавиша", "другая".
QString WrongPressName(WrongPress kind);

// Whether the faces of two keys of the picture lie at most 4 blank pixels apart both across and
// down; a key is no neighbour of itself.
bool AreNeighbours(quint8 key, quint8 other);
