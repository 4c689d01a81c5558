// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogMembers.h"

#include "KeyLogStamp.h"
#include "KeyMap.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using KeyLogMembers::Draft;
using KeyLogMembers::MaxMilliseconds;

// A level counts a layout's open keys: a larger number is no level.
constexpr quint32 MostCourseLevel = 99;

// The value's text as `read` takes it; none when the value is no text.
template <typename Read>
auto FromText(KeyLogValue& value, Read read) -> decltype(read(QStringView()))
{
    const std::optional<QStringView> text = value.text();
    return text ? read(*text) : std::nullopt;
}

// A whole number from 0 to `most`.
std::optional<quint32> Whole(std::optional<double> number, quint32 most)
{
    if (!number || *number != std::floor(*number) || *number < 0 || *number > most)
        return std::nullopt;
    return quint32(*number);
}

bool ReadAt(KeyLogValue& value, Draft& draft)
{
    const std::optional<KeyLogStamp> stamp = FromText(value, &KeyLogStamp::Read);
    if (stamp) {
        draft.record.at = stamp->at;
        draft.record.offsetFromUtc = stamp->offsetFromUtc;
    }
    return stamp.has_value();
}

std::optional<QJsonValue> WriteAt(const KeyLogRecord& record)
{
    return KeyLogStamp{record.at, record.offsetFromUtc}.text();
}

bool ReadCourse(KeyLogValue& value, Draft& draft)
{
    const std::optional<quint32> level = Whole(value.number(), MostCourseLevel);
    if (level)
        draft.record.course = int(*level);
    return level.has_value();
}

std::optional<QJsonValue> WriteCourse(const KeyLogRecord& record)
{
    return record.course ? std::optional<QJsonValue>(*record.course) : std::nullopt;
}

// A focus key as the line writes it: spelled, or in older lines by its name alone.
std::optional<std::variant<KeyHalf, QChar>> FocusKey(QStringView text)
{
    if (text.size() == 1)
        return text.front();
    const std::optional<KeyHalf> half = KeyHalf::FromSpelling(text);
    return half ? std::optional<std::variant<KeyHalf, QChar>>(*half) : std::nullopt;
}

// A member that is no list of focus keys names none; the line stays readable.
bool ReadFocus(KeyLogValue& value, Draft& draft)
{
    draft.focus.clear();
    const bool keys = value.list([&] {
        const auto key = FromText(value, FocusKey);
        if (key)
            draft.focus.append(*key);
        return key.has_value();
    });
    if (!keys)
        draft.focus.clear();
    return true;
}

std::optional<QJsonValue> WriteFocus(const KeyLogRecord& record)
{
    if (record.kind == ExerciseKind::Plain)
        return std::nullopt;
    QJsonArray keys;
    for (const KeyHalf half : record.focus)
        keys.append(half.spelling());
    return keys;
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

// [shown, typed, milliseconds]: each text one UTF-16 unit, a key of the picture typing the shown
// one, the milliseconds whole, from 0 to MaxMilliseconds.
std::optional<KeyPress> PressOf(KeyLogValue& value)
{
    std::array<char16_t, 2> texts{};
    std::optional<quint32> milliseconds;
    int items = 0;
    const bool read = value.list([&] {
        const int item = items++;
        if (item < 2) {
            const std::optional<QStringView> text = value.text();
            if (!text || text->size() != 1)
                return false;
            texts[item] = text->front().unicode();
            return true;
        }
        // A fourth item is one too many.
        milliseconds = item == 2 ? Whole(value.number(), MaxMilliseconds) : std::nullopt;
        return milliseconds.has_value();
    });
    if (!read || items != 3 || !KeyMap::entry(QChar(texts[0])))
        return std::nullopt;
    return KeyPress{texts[0], texts[1], *milliseconds};
}

bool ReadKeys(KeyLogValue& value, Draft& draft)
{
    std::size_t count = 0;
    const bool read = value.list([&] {
        const std::optional<KeyPress> press = count < draft.record.keys.size() ? PressOf(value) : std::nullopt;
        if (press)
            draft.record.keys[count++] = *press;
        return press.has_value();
    });
    return read && count == draft.record.keys.size();
}

std::optional<QJsonValue> WriteKeys(const KeyLogRecord& record)
{
    QJsonArray keys;
    for (const KeyPress& press : record.keys)
        keys.append(QJsonArray{QString(QChar(press.shown)), QString(QChar(press.typed)), qint64(press.milliseconds)});
    return keys;
}

bool ReadMode(KeyLogValue& value, Draft& draft)
{
    const std::optional<ModeWord> word = FromText(value, &ModeWord::Read);
    if (word) {
        draft.record.mode = word->mode;
        draft.record.kind = word->kind;
    }
    return word.has_value();
}

std::optional<QJsonValue> WriteMode(const KeyLogRecord& record)
{
    return ModeWord{record.mode, record.kind}.text();
}

// The key a course exercise opened, or that it passed the course.
bool ReadOpened(KeyLogValue& value, Draft& draft)
{
    const std::optional<QStringView> text = value.text();
    if (!text || (*text != CoursePassed && !KeyHalf::FromSpelling(*text)))
        return false;
    draft.record.opened = text->toString();
    return true;
}

std::optional<QJsonValue> WriteOpened(const KeyLogRecord& record)
{
    return record.opened ? std::optional<QJsonValue>(*record.opened) : std::nullopt;
}

bool ReadVersion(KeyLogValue& value, Draft&)
{
    return value.number() == 1.0;
}

std::optional<QJsonValue> WriteVersion(const KeyLogRecord&)
{
    return QJsonValue(1);
}

const std::array<KeyLogMembers::Member, 7> Members{{
    {u"at", true, ReadAt, WriteAt},
    {u"course", false, ReadCourse, WriteCourse},
    {u"focus", false, ReadFocus, WriteFocus},
    {u"keys", true, ReadKeys, WriteKeys},
    {u"mode", true, ReadMode, WriteMode},
    {u"opened", false, ReadOpened, WriteOpened},
    {u"v", true, ReadVersion, WriteVersion},
}};
static_assert(Members.size() <= 32, "the reader marks the members read in 32 bits");

}  // namespace

std::span<const KeyLogMembers::Member> KeyLogMembers::All()
{
    return Members;
}

const KeyLogMembers::Member* KeyLogMembers::Named(QStringView name)
{
    const auto member = std::ranges::find(Members, name, &Member::name);
    return member == Members.end() ? nullptr : &*member;
}

QJsonObject KeyLogMembers::Compose(const KeyLogRecord& record)
{
    QJsonObject line;
    for (const Member& member : Members) {
        if (const std::optional<QJsonValue> value = member.write(record))
            line.insert(member.name, *value);
    }
    return line;
}

bool KeyLogMembers::Reader::read(const Member& member, KeyLogValue& value)
{
    const quint32 bit = 1u << (&member - Members.data());
    if (membersRead_ & bit)
        return false;
    membersRead_ |= bit;
    return member.read(value, draft_);
}

// Focus keys of which one names no key name none.
std::optional<KeyLogRecord> KeyLogMembers::Reader::record() const
{
    for (std::size_t i = 0; i < Members.size(); ++i) {
        if (Members[i].required && !(membersRead_ & 1u << i))
            return std::nullopt;
    }
    KeyLogRecord record = draft_.record;
    for (const std::variant<KeyHalf, QChar>& key : draft_.focus) {
        const std::optional<KeyHalf> half =
            std::holds_alternative<KeyHalf>(key) ? std::get<KeyHalf>(key) : NamedInMode(std::get<QChar>(key), record.mode);
        if (!half) {
            record.focus.clear();
            break;
        }
        record.focus.append(*half);
    }
    return record;
}
