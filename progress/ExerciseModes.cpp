// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseModes.h"

QString ExerciseModes::Name(ExerciseMode mode)
{
    // In the order of ExerciseMode, the start window's buttons.
    static const std::array<QString, 4> names{QStringLiteral("латинские"), QStringLiteral("русские"),
                                              QStringLiteral("спецсимволы"), QStringLiteral("смешанный")};
    // The enum's value is the index, so reordering ExerciseMode renames the modes; a value past
    // the last name makes at() throw.
    return names.at(std::size_t(mode));
}

QString ExerciseModes::DrawnIn(const ResultsRecord& record)
{
    if (!record.mode)
        return QStringLiteral("—");
    // In the order of ExerciseKind.
    static const std::array<QString, ExerciseKinds> kinds{QString(), QStringLiteral(", слабые клавиши"), QStringLiteral(", курс"),
                                                          QStringLiteral(", текст")};
    // An exercise of the first kind gets an empty suffix and shows the mode's name alone.
    return Name(*record.mode) + kinds.at(std::size_t(record.kind));
}

QString ExerciseModes::Choice::name() const
{
    // Tested before the mode: the texts choice has no mode either and would otherwise be called
    // "Все".
    if (texts)
        return QStringLiteral("тексты");
    return mode ? Name(*mode) : QStringLiteral("Все");
}

bool ExerciseModes::Choice::holds(const ResultsRecord& record) const
{
    if (texts)
        return record.mode && record.kind == ExerciseKind::Text;
    // An empty record.mode equals no set mode, so a record without one passes only when the choice
    // has none. The kind is not looked at: a text line in Russian also belongs to "русские".
    return !mode || record.mode == mode;
}

bool ExerciseModes::Choice::holds(const KeyLogRecord& exercise) const
{
    if (texts)
        return exercise.kind == ExerciseKind::Text;
    return !mode || exercise.mode == *mode;
}
