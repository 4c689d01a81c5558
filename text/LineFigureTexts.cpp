// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineFigureTexts.h"

#include "RussianFormat.h"

#include <cmath>

namespace {

// Builds the figure lines as Russian text from plain numbers, keeping no state; the functions
// share one speed format, and the session line also turns errors into a share of presses.
QString Speed(double speed)
{
    return RussianFormat::WholeSpeed(speed) + QStringLiteral(" зн./мин");
}

// A percentage to a tenth, as short as it reads: "2 %", "1,8 %".
QString Percent(int part, int whole)
{
    // Rounds in tenths of a percent: 3 of 170 gives 17.6, rounded to 18, so 1.8. The whole must
    // not be 0.
    return RussianFormat::Decimal(std::round(1000.0 * part / whole) / 10) + QStringLiteral(" %");
}

}  // namespace

QString LineFigureTexts::Live(std::optional<double> speed, int errors)
{
    return QStringLiteral("Скорость: %1, ошибок %2").arg(speed ? Speed(*speed) : QStringLiteral("—")).arg(errors);
}

QString LineFigureTexts::Finished(double speed, int errors, int grade)
{
    return QStringLiteral("Строка: %1, ошибок %2, оценка %3").arg(Speed(speed)).arg(errors).arg(grade);
}

QString LineFigureTexts::Session(int lines, double meanSpeed, int errors, int presses)
{
    const QString count = QStringLiteral("Строк: %1").arg(lines);
    // With no presses there is no share to work out, and Percent would divide by 0.
    if (lines == 0 || presses == 0)
        return count;
    return count + QStringLiteral(", средняя скорость %1, ошибок %2").arg(Speed(meanSpeed), Percent(errors, presses));
}
