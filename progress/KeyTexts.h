// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppendProbe.h"
#include "KeyFigures.h"
#include "LetterPairs.h"

#include <QString>

struct KeyMastery;

// The texts of the "Клавиши" page.
namespace KeyTexts {

// "1 нажатие", "3 нажатия", "12 нажатий": the plural by the last two digits.
QString Presses(int count);
// "«ж» (рус.): 23 нажатия, медиана 640 мс, ошибок 9 %, оценка 7", or "…: мало данных" without a
// grade; a key without presses has no figure.
QString Describe(KeyHalf half, const KeyFigure* figure);
// The tooltip of the key table's column "Оценка".
QString GradeColumn();
// "Слабые клавиши: «ж» (рус.), «э» (рус.), «ъ» (рус.)": the three weakest graded keys.
QString WeakKeys(const KeyFigures& figures);
// "Медленные сочетания: «ст» 420 мс, «ре» 390 мс": the slowest letter pairs, at least one.
QString SlowPairs(const std::vector<LetterPairFigure>& pairs);
// "Ошибки: не та раскладка N, Shift M, соседняя клавиша K, другие L".
QString Errors(const KeyFigures& figures);
QString UnreadLines(int count);
// "Журнал клавиш Klavishi.jsonl нельзя записать: это папка."
QString Unwritable(AppendBlock why);
// The lines whose presses count, but of which a member (the course's level, what it opened, the
// focus keys) could not be read.
QString DamagedLines(int count);
// A character typed in place of another: "f", or Backspace, Enter, Esc, пробел.
QString Typed(QChar typed);
// "f (не та раскладка)"; empty without errors.
QString CommonWrong(const KeyFigure& figure);

}  // namespace KeyTexts
