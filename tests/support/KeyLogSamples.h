// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

#include <QDateTime>

#include <ostream>
#include <string>
#include <string_view>

// Key-log records for the tests, and how GoogleTest shows them.

// 15 December 2026, 14:20:33 Moscow time.
inline const QDateTime SampleEnd(QDate(2026, 12, 15), QTime(14, 20, 33), Qt::OffsetFromUTC, 3 * 3600);

// An exercise as the trainer logs it: the fifteen characters shown and those typed for them, the
// n-th (from 0) after 812 + 100 n milliseconds.
inline KeyLogRecord Exercise(ExerciseMode mode, std::u16string_view shown, std::u16string_view typed,
                             const QDateTime& end = SampleEnd)
{
    KeyLogRecord record{end.toMSecsSinceEpoch(), end.offsetFromUtc(), mode};
    for (std::size_t i = 0; i < std::size_t(ExerciseLength); ++i)
        record.keys.append({shown.at(i), typed.at(i), quint32(812 + 100 * i)});
    return record;
}

// The key of that name in the Russian or the Latin layout.
inline KeyHalf Rus(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Russian);
}

inline KeyHalf Lat(char16_t name)
{
    return *KeyHalf::Named(QChar(name), Layout::Latin);
}

inline const std::u16string_view RussianKeys = u"жэхъбюёЁЖЭХЪБЮй";

// Every key typed right, in the Russian mode.
inline KeyLogRecord RussianExercise()
{
    return Exercise(ExerciseMode::Russian, RussianKeys, RussianKeys);
}

inline void PrintTo(const KeyLogRecord& record, std::ostream* out)
{
    *out << QDateTime::fromMSecsSinceEpoch(record.at, Qt::OffsetFromUTC, record.offsetFromUtc).toString(Qt::ISODate).toStdString()
         << ' ' << ModeWord{record.mode, record.kind}.text().toStdString() << " focus [";
    for (const KeyHalf half : record.focus)
        *out << ' ' << half.spelling().toStdString();
    *out << " ] course " << (record.course ? std::to_string(*record.course) : "none") << " opened "
         << record.opened.value_or(QStringLiteral("none")).toStdString() << (record.damaged ? " damaged" : "") << " keys";
    for (const KeyPress& press : record.keys)
        *out << ' ' << std::hex << int(press.shown) << '/' << int(press.typed) << std::dec << '/' << press.milliseconds;
}
