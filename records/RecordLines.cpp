// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordLines.h"

#include "ExerciseAccepted.h"
#include "ExerciseLength.h"

// Builds and parses lines against a shape: n fixed texts with n - 1 numbers in the gaps between
// them.
QString RecordLines::Compose(Shape shape, const QList<QString>& numbers)
{
    QString line = shape.front().toString();
    for (qsizetype i = 1; i < qsizetype(shape.size()); ++i) {
        // value() gives an empty text where the list has no number for a gap.
        line += numbers.value(i - 1);
        line += shape[i];
    }
    return line;
}

std::optional<RecordLines::Numbers> RecordLines::Split(QStringView line, Shape shape)
{
    if (!line.startsWith(shape.front()) || !line.endsWith(shape.back()))
        return std::nullopt;
    const qsizetype end = line.size() - shape.back().size();
    qsizetype position = shape.front().size();
    Numbers between;
    for (qsizetype i = 1; i < qsizetype(shape.size()); ++i) {
        const bool last = i + 1 == qsizetype(shape.size());
        const qsizetype next = last ? end : line.indexOf(shape[i], position);
        // Catches both a text not found (-1) and outer texts that overlap: "ОЦЕНКА БАЛЛОВ." gives
        // end 6 but position 7.
        if (next < position)
            return std::nullopt;
        // The views point into the line's characters, which must outlive them.
        between.append(line.sliced(position, next - position));
        position = next + shape[i].size();
    }
    return between;
}

// The grade goes unused when the errors rule out acceptance.
QStringList RecordLines::OfExercise(const QString& stamp, const QString& seconds, int errors, int grade)
{
    return {
        stamp,
        Compose(Speed, {seconds}),
        Compose(Count, {QString::number(ExerciseLength), QString::number(errors)}),
        ExerciseAccepted(errors) ? Compose(Grade, {QString::number(grade)}) : NotAccepted.toString(),
        QString(),
    };
}
