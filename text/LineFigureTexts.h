// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The texts of the text window's figures, from numbers the running line and the session count.
// Speeds are characters per minute, shown whole.
namespace LineFigureTexts {

// The line being typed: "Скорость: 164 зн./мин, ошибок 1"; "—" for the speed until its second press.
QString Live(std::optional<double> speed, int errors);
// The line just typed: "Строка: 164 зн./мин, ошибок 1, оценка 7".
QString Finished(double speed, int errors, int grade);
// The lines typed since the window opened, their mean speed and the share of wrong presses among
// all of theirs: "Строк: 12, средняя скорость 158 зн./мин, ошибок 1,8 %"; "Строк: 0" before the first.
QString Session(int lines, double meanSpeed, int errors, int presses);

}  // namespace LineFigureTexts
