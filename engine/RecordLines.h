// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <optional>
#include <span>

// The second to fourth lines of a results-log record: fixed texts with a number between each two.
// The trainer writes them and the progress window reads them back from this one description.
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

// The texts between the shape's fixed texts, when the line has the shape; they are not checked
// to be numbers.
std::optional<Numbers> Split(QStringView line, Shape shape);

}  // namespace RecordLines
