// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyntheticKeyLog.h"

#include "CharSets.h"
#include "CourseOrder.h"
#include "KeyLogLine.h"

#include <QFile>

#include <stdexcept>

// Two factories fill in the recipe of a log, and appendTo() writes it out, asking exercise() for
// one record at a time. The characters and the timing both follow a press number that runs on
// through the whole log, so the records depend only on the recipe and their index.
SyntheticKeyLog SyntheticKeyLog::RussianWithSlowKeys(const std::u16string& slowFirst, QDateTime first, QDateTime last,
                                                     int exercises)
{
    // The small letters and ё: one character of each key.
    std::u16string turn = std::u16string(CharSets::Rus.substr(0, 32)) + u'ё';
    for (int i = 0; i < 6; ++i)
        turn += slowFirst;
    return {std::move(first), std::move(last), exercises, ExerciseMode::Russian, turn,
            [slowFirst](QChar shown, qint64) {
                // The place in slowFirst sets the time: the first key takes 1900 ms, the third
                // 1900 - 200 = 1700 ms. Past twenty keys the unsigned subtraction would wrap.
                const std::size_t slow = slowFirst.find(shown.unicode());
                return slow == std::u16string::npos ? quint32(300) : quint32(1900 - 100 * slow);
            }};
}

SyntheticKeyLog SyntheticKeyLog::RussianCourse(int level, QDateTime first, QDateTime last, int exercises)
{
    // The level must be at least 1, since the last open key becomes the focus, and at most the
    // number of keys in the course.
    const std::span<const KeyHalf> open = CourseOrder::Keys(Layout::Russian).first(std::size_t(level));
    std::u16string shown;
    for (const KeyHalf key : open)
        shown += key.name().unicode();
    return {std::move(first), std::move(last), exercises, ExerciseMode::Russian, shown,
            [](QChar, qint64) { return quint32(2000); }, level, {open.back()}};
}

KeyLogRecord SyntheticKeyLog::exercise(qint64 at, int index) const
{
    KeyLogRecord record{at - at % 1000, first.offsetFromUtc(), mode};
    if (course) {
        record.kind = ExerciseKind::Course;
        record.course = course;
        record.focus = focus;
    }
    for (int i = 0; i < ExerciseLength; ++i) {
        // The turn does not restart with each exercise: with 15 presses apiece, exercise 1 begins
        // at press 15. The characters must not be empty, or the remainder below divides by zero.
        const qint64 press = qint64(index) * ExerciseLength + i;
        const char16_t shown = characters[std::size_t(press % qint64(characters.size()))];
        record.keys.append({shown, shown, milliseconds(QChar(shown), press)});
    }
    return record;
}

void SyntheticKeyLog::appendTo(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::Append))
        throw std::runtime_error("cannot write the key log");
    // On the epoch's milliseconds: local time would ask the time zone for every exercise.
    const qint64 start = first.toMSecsSinceEpoch();
    const qint64 span = first.msecsTo(last);
    for (int i = 0; i < exercises; ++i) {
        // Multiplying before dividing puts the final exercise exactly on last: three over 10000 ms
        // fall at 0, 5000 and 10000. A single exercise would divide by zero, so it stays at the
        // start.
        const qint64 at = start + (exercises > 1 ? span * i / (exercises - 1) : 0);
        if (file.write(KeyLogLine::Compose(exercise(at, i))) < 0)
            throw std::runtime_error("cannot write the key log");
    }
}
