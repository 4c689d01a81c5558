// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Course.h"
#include "KeyFigures.h"

#include <QString>

// The "Клавиши" page's lines of a layout's course, and its verdict on each open key.
namespace CourseTexts {

// "Курс, русские буквы: 14 из 33, следующая «и».", or "Курс, русские буквы: пройден.".
QString Level(const Course& course);
// "Ещё не освоены: «т» (нажатий 7 из 10), «н» (ошибок 2 из 20), «е» (оценка 6).": the open keys
// not mastered, each with the first condition it fails; empty where every open key is mastered.
QString NotMastered(const Course& course);
// The key page's choice of the level the course starts from: "«ы» — 5 из 33", the first level's
// keys all named: "«а», «о», «в», «л» — 4 из 33".
QString LevelChoice(Layout layout, int level);
// What the lines tell and what they are judged over, for their tooltip.
QString Explained();
// An open key's cell in the key table: "освоена", or the first condition it fails as NotMastered
// gives it, "нажатий 7 из 10".
QString Verdict(const KeyMastery& key);
// An open key's verdict as its tooltip ends: "в курсе освоена (последние 20 нажатий)", "в курсе не
// освоена: ошибок 2 из 20 (последние 20 нажатий)".
QString VerdictTold(const KeyMastery& key);
// A key as KeyTexts::Describe tells it; one open in a course adds the course's verdict, and says the
// grade is the period's: "…, оценка 6 за период; в курсе освоена (последние 20 нажатий)".
QString Describe(KeyHalf half, const KeyFigure* figure, const KeyMastery* course);
// The tooltips of the key table's columns "Оценка", where the column "Курс" stands beside it, and
// "Курс": the grade is the period's, the verdict the course's presses'.
QString GradeBesideCourse();
QString CourseColumn();

}  // namespace CourseTexts
