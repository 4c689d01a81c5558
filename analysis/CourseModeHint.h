// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Course.h"

#include <QString>

// What the start window's hint box says of a layout's course when its mode is chosen: the level, the
// open letters, the next key with its finger and what opens it, "Курс русских букв: открыто 8 из 33
// (а о в л ы д ф ж). Следующая клавиша «п», правый указательный палец. Она откроется, когда …"; at
// the last level what passes the course; once it is passed, that the practice goes on.
QString CourseModeHint(const Course& course);
