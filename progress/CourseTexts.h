// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Course.h"

#include <QString>

// The "Клавиши" page's lines of a layout's course.
namespace CourseTexts {

// "Курс, русские буквы: 14 из 33, следующая «и».", or "Курс, русские буквы: пройден.".
QString Level(const Course& course);
// "Ещё не освоены: «т» (нажатий 7 из 10), «н» (ошибок 2 из 20), «е» (оценка 6).": the open keys
// not mastered, each with the first condition it fails; empty where every open key is mastered.
QString NotMastered(const Course& course);
// What the lines tell and what they are judged over, for their tooltip.
QString Explained();

}  // namespace CourseTexts
