// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <optional>
#include <span>

// The lines of a results-log record. The second to fourth are fixed texts with a number between
// each two; the trainer writes them and the progress window reads them back from this one
// description.
namespace RecordLines {

using Shape = std::span<const QStringView>;
// A line holds two numbers at most.
using Numbers = QVarLengthArray<QStringView, 2>;

inline constexpr std::array<QStringView, 2> Speed{u"Скорость печати: ", u" символов в секунду."};
inline constexpr std::array<QStringView, 3> Count{u"Набранно ", u" символов. Допущенно ", u" ошибок."};
inline constexpr std::array<QStringView, 2> Grade{u"ОЦЕНКА ", u" БАЛЛОВ."};
inline constexpr QStringView NotAccepted = u"Результат не засчитан.";

// The shape's texts with the numbers between them.
QString Compose(Shape shape, const QList<QString>& numbers);

// A whole record, its five lines: the stamp, the seconds per character as the exercise window
// showed them ("0,8"), the count and errors, the grade with at most one error or else the verdict
// that the exercise was not accepted, and the empty line.
QStringList OfExercise(const QString& stamp, const QString& seconds, int errors, int grade);

// The texts between the shape's fixed texts, when the line has the shape; they are not checked
// to be numbers.
std::optional<Numbers> Split(QStringView line, Shape shape);

}  // namespace RecordLines
