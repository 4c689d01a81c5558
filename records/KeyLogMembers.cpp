// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogMembers.h"

#include "CourseLayout.h"
#include "CourseOrder.h"
#include "KeyLogStamp.h"
#include "KeyMap.h"

#include <QJsonArray>

#include <cmath>

namespace {

// A level counts a layout's open keys: a larger number is no level of any layout.
constexpr quint32 MostCourseLevel = 99;

// A whole number from 0 to `most`.
std::optional<quint32> Whole(std::optional<double> number, quint32 most)
{
    if (!number || *number != std::floor(*number) || *number < 0 || *number > most)
        return std::nullopt;
    return quint32(*number);
}

// A name alone stands for the key of that name in the layout of the mode; the mixed mode's keys
// are in either, a Cyrillic name's first in the Russian layout and any other's in the Latin one.
std::optional<KeyHalf> NamedInMode(QChar name, ExerciseMode mode)
{
    const bool russian = mode == ExerciseMode::Russian || (mode == ExerciseMode::Mixed && name.script() == QChar::Script_Cyrillic);
    const Layout layout = russian ? Layout::Russian : Layout::Latin;
    const std::optional<KeyHalf> half = KeyHalf::Named(name, layout);
    if (half || mode != ExerciseMode::Mixed)
        return half;
    return KeyHalf::Named(name, russian ? Layout::Latin : Layout::Russian);
}

int LastLevel(Layout layout)
{
    return int(CourseOrder::Keys(layout).size());
}

bool IsLevel(int level, std::optional<Layout> layout)
{
    return layout && level >= CourseOrder::FirstOpen && level <= LastLevel(*layout);
}

// A key of the layout, or the end of the course at its last level.
bool IsOpening(const QString& opened, std::optional<int> level, std::optional<Layout> layout)
{
    if (!layout)
        return false;
    if (opened == CoursePassed)
        return level == LastLevel(*layout);
    const std::optional<KeyHalf> half = KeyHalf::FromSpelling(opened);
    return half && half->layout == *layout;
}

// Leaves out the member that fails its check, and marks the record damaged.
template <typename T>
void KeepIf(std::optional<T>& member, bool sound, KeyLogRecord& record)
{
    if (member && !sound) {
        member.reset();
        record.damaged = true;
    }
}

}  // namespace

bool KeyLogMembers::ReadAt(std::optional<QStringView> text, Draft& draft)
{
    const std::optional<KeyLogStamp> stamp = text ? KeyLogStamp::Read(*text) : std::nullopt;
    if (stamp) {
        draft.record.at = stamp->at;
        draft.record.offsetFromUtc = stamp->offsetFromUtc;
    }
    return stamp.has_value();
}

// Checked against the levels of the mode's layout once the mode is read.
bool KeyLogMembers::ReadCourse(std::optional<double> number, Draft& draft)
{
    const std::optional<quint32> level = Whole(number, MostCourseLevel);
    if (level)
        draft.record.course = int(*level);
    else
        draft.record.damaged = true;
    return true;
}

bool KeyLogMembers::ReadMode(std::optional<QStringView> text, Draft& draft)
{
    const std::optional<ModeWord> word = text ? ModeWord::Read(*text) : std::nullopt;
    if (word) {
        draft.record.mode = word->mode;
        draft.record.kind = word->kind;
    }
    return word.has_value();
}

// The key a course exercise opened, or that it passed the course: checked against the mode's
// layout and the level once both are read.
bool KeyLogMembers::ReadOpened(std::optional<QStringView> text, Draft& draft)
{
    if (text)
        draft.record.opened = text->toString();
    else
        draft.record.damaged = true;
    return true;
}

// Spelled, or in older lines by its name alone.
std::optional<std::variant<KeyHalf, QChar>> KeyLogMembers::FocusKey(QStringView text)
{
    if (text.size() == 1)
        return text.front();
    const std::optional<KeyHalf> half = KeyHalf::FromSpelling(text);
    return half ? std::optional<std::variant<KeyHalf, QChar>>(*half) : std::nullopt;
}

std::optional<KeyPress> KeyLogMembers::Press(QChar shown, QChar typed, std::optional<double> milliseconds)
{
    const std::optional<quint32> whole = Whole(milliseconds, MaxMilliseconds);
    if (!whole || !KeyMap::entry(shown))
        return std::nullopt;
    return KeyPress{shown.unicode(), typed.unicode(), *whole};
}

std::optional<QJsonValue> KeyLogMembers::WriteAt(const KeyLogRecord& record)
{
    return KeyLogStamp{record.at, record.offsetFromUtc}.text();
}

std::optional<QJsonValue> KeyLogMembers::WriteCourse(const KeyLogRecord& record)
{
    return record.course ? std::optional<QJsonValue>(*record.course) : std::nullopt;
}

std::optional<QJsonValue> KeyLogMembers::WriteFocus(const KeyLogRecord& record)
{
    if (record.kind == ExerciseKind::Plain)
        return std::nullopt;
    QJsonArray keys;
    for (const KeyHalf half : record.focus)
        keys.append(half.spelling());
    return keys;
}

std::optional<QJsonValue> KeyLogMembers::WriteKeys(const KeyLogRecord& record)
{
    QJsonArray keys;
    for (const KeyPress& press : record.keys)
        keys.append(QJsonArray{QString(QChar(press.shown)), QString(QChar(press.typed)), qint64(press.milliseconds)});
    return keys;
}

std::optional<QJsonValue> KeyLogMembers::WriteMode(const KeyLogRecord& record)
{
    return ModeWord{record.mode, record.kind}.text();
}

std::optional<QJsonValue> KeyLogMembers::WriteOpened(const KeyLogRecord& record)
{
    return record.opened ? std::optional<QJsonValue>(*record.opened) : std::nullopt;
}

std::optional<QJsonValue> KeyLogMembers::WriteVersion(const KeyLogRecord&)
{
    return QJsonValue(1);
}

// Focus keys of which one names no key name none.
KeyLogRecord KeyLogMembers::Finish(Draft&& draft)
{
    KeyLogRecord record = std::move(draft.record);
    for (const std::variant<KeyHalf, QChar>& key : draft.focus) {
        const std::optional<KeyHalf> half =
            std::holds_alternative<KeyHalf>(key) ? std::get<KeyHalf>(key) : NamedInMode(std::get<QChar>(key), record.mode);
        if (!half) {
            record.focus.clear();
            record.damaged = true;
            break;
        }
        record.focus.append(*half);
    }
    const std::optional<Layout> layout = CourseLayout(record.mode);
    KeepIf(record.course, record.course && IsLevel(*record.course, layout), record);
    KeepIf(record.opened, record.opened && IsOpening(*record.opened, record.course, layout), record);
    return record;
}
