// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

#include <QJsonValue>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <concepts>
#include <span>
#include <variant>

// The members of a key-log line, listed once with how each is read and written: the line is
// composed from them, and both readers, the scanner of the trainer's own lines and QJsonDocument
// for any other, hand a line's members to their readers one by one, in any order.
//   at      when the exercise ended, as KeyLogStamp writes it
//   course  the course's level (the course only)
//   file    the name of the learner's file, without its folder (a text line of "файл")
//   focus   the focus keys as KeyHalf::spelling() spells them, ["rж","l;"], in the practice and
//           the course; older lines name them alone, ["ж"], in the layout of the mode
//   from    where the line starts in the text prepared from the file, in characters from 0 (a
//           text line of "файл"; "at" is the time the line ended)
//   keys    the presses, each [shown, typed, milliseconds]: fifteen of a trainer's exercise, one
//           or more of a text line (HoldsPresses)
//   mode    the ModeWord
//   opened  what the exercise opened in the course
//   size    the size of the learner's file in bytes (a text line of "файл")
//   stage   the sentences' stage, 1 to 4 (a text line of "предложения")
//   text    the material of a text line: "слова", "предложения" or "файл"
//   v       1
// A member a line lacks is left out of its record; a line that lacks at, keys, mode or v, or holds
// one of them that cannot be read, is unreadable. A course, focus, opened or text member that
// cannot be read is left out as if the line lacked it, and the record is marked damaged: a course
// outside the levels of the mode's layout (CourseOrder::FirstOpen up to its number of keys; Latin
// and Russian only), an opened that is no key of that layout or is "все" below its last level,
// focus keys that are no list of keys; a text member on a line that is no text line, a material
// that is none of the three, a stage outside 1 to 4 or without "предложения", a file name that is
// empty or holds a folder, a size or from that is no whole number below 2^32, any of the three
// without "файл". The presses of such a line count all the same.
namespace KeyLogMembers {

// Lines longer than this are unreadable.
inline constexpr qsizetype MaxLength = 64 * 1024;
// Presses slower than ten minutes are unreadable.
inline constexpr quint32 MaxMilliseconds = 600000;

// A member's value as a reader hands it over: a text, a number, or a list whose items are read in
// turn, `item` being called for each while the value stands for it. Each is read once; a text's
// view lasts until the next read. None, or false, when the value is not of that sort or an item's
// reading fails.
template <typename V>
concept Value = requires(V& value) {
    { value.text() } -> std::same_as<std::optional<QStringView>>;
    { value.number() } -> std::same_as<std::optional<double>>;
    { value.list([] { return true; }) } -> std::same_as<bool>;
};

// A line's record while its members are read.
struct Draft {
    KeyLogRecord record;
    // The focus keys as the line writes them: spelled, or by a name that means a key only once the
    // mode is known.
    QVarLengthArray<std::variant<KeyHalf, QChar>, 5> focus;
    // The presses, gathered here so the record's list is made once, of its size.
    QVarLengthArray<KeyPress, ExerciseLength> keys;
};

// The members' readers of what a value gives; false when it makes the line unreadable, which
// ReadCourse and ReadOpened never do.
bool ReadAt(std::optional<QStringView> text, Draft& draft);
bool ReadCourse(std::optional<double> number, Draft& draft);
bool ReadMode(std::optional<QStringView> text, Draft& draft);
bool ReadOpened(std::optional<QStringView> text, Draft& draft);
bool ReadText(std::optional<QStringView> text, Draft& draft);
bool ReadStage(std::optional<double> number, Draft& draft);
bool ReadFile(std::optional<QStringView> text, Draft& draft);
// Of the size and from members.
bool ReadTextNumber(std::optional<double> number, std::optional<qint64> KeyLogRecord::*member, Draft& draft);
// A focus key as the line writes it.
std::optional<std::variant<KeyHalf, QChar>> FocusKey(QStringView text);
// A press: each text one UTF-16 unit, a key of the picture or the space bar (a text line's spaces)
// typing the shown one, the milliseconds whole, from 0 to MaxMilliseconds.
std::optional<KeyPress> Press(QChar shown, QChar typed, std::optional<double> milliseconds);

// The members' values for the record; none where the record leaves a member out.
std::optional<QJsonValue> WriteAt(const KeyLogRecord& record);
std::optional<QJsonValue> WriteCourse(const KeyLogRecord& record);
std::optional<QJsonValue> WriteFocus(const KeyLogRecord& record);
std::optional<QJsonValue> WriteKeys(const KeyLogRecord& record);
std::optional<QJsonValue> WriteMode(const KeyLogRecord& record);
std::optional<QJsonValue> WriteOpened(const KeyLogRecord& record);
std::optional<QJsonValue> WriteVersion(const KeyLogRecord& record);
std::optional<QJsonValue> WriteText(const KeyLogRecord& record);
std::optional<QJsonValue> WriteStage(const KeyLogRecord& record);
std::optional<QJsonValue> WriteFile(const KeyLogRecord& record);
std::optional<QJsonValue> WriteSize(const KeyLogRecord& record);
std::optional<QJsonValue> WriteFrom(const KeyLogRecord& record);

// A member that is no list of focus keys names none; the line stays readable.
template <Value V>
bool ReadFocus(V& value, Draft& draft)
{
    draft.focus.clear();
    const bool keys = value.list([&] {
        const std::optional<QStringView> text = value.text();
        const auto key = text ? FocusKey(*text) : std::nullopt;
        if (key)
            draft.focus.append(*key);
        return key.has_value();
    });
    if (!keys) {
        draft.focus.clear();
        draft.record.damaged = true;
    }
    return true;
}

// [shown, typed, milliseconds]
template <Value V>
std::optional<KeyPress> ReadPress(V& value)
{
    std::array<QChar, 2> texts;
    std::optional<double> milliseconds;
    int items = 0;
    const bool read = value.list([&] {
        const int item = items++;
        if (item < 2) {
            const std::optional<QStringView> text = value.text();
            if (!text || text->size() != 1)
                return false;
            texts[item] = text->front();
            return true;
        }
        // A fourth item is one too many.
        milliseconds = item == 2 ? value.number() : std::nullopt;
        return milliseconds.has_value();
    });
    return read && items == 3 ? Press(texts[0], texts[1], milliseconds) : std::nullopt;
}

// Any number of presses: whether the count fits the mode is told once both are read.
template <Value V>
bool ReadKeys(V& value, Draft& draft)
{
    draft.keys.clear();
    return value.list([&] {
        const std::optional<KeyPress> press = ReadPress(value);
        if (press)
            draft.keys.append(*press);
        return press.has_value();
    });
}

template <Value V>
struct Member {
    QStringView name;
    // Whether a line must have it.
    bool required;
    bool (*read)(V& value, Draft& draft);
    std::optional<QJsonValue> (*write)(const KeyLogRecord& record);
};

// Of a reader whose values are V's.
template <Value V>
inline constexpr std::array<Member<V>, 12> Members{{
    {u"at", true, [](V& value, Draft& draft) { return ReadAt(value.text(), draft); }, WriteAt},
    {u"course", false, [](V& value, Draft& draft) { return ReadCourse(value.number(), draft); }, WriteCourse},
    {u"file", false, [](V& value, Draft& draft) { return ReadFile(value.text(), draft); }, WriteFile},
    {u"focus", false, ReadFocus<V>, WriteFocus},
    {u"from", false, [](V& value, Draft& draft) { return ReadTextNumber(value.number(), &KeyLogRecord::from, draft); }, WriteFrom},
    {u"keys", true, ReadKeys<V>, WriteKeys},
    {u"mode", true, [](V& value, Draft& draft) { return ReadMode(value.text(), draft); }, WriteMode},
    {u"opened", false, [](V& value, Draft& draft) { return ReadOpened(value.text(), draft); }, WriteOpened},
    {u"size", false, [](V& value, Draft& draft) { return ReadTextNumber(value.number(), &KeyLogRecord::size, draft); }, WriteSize},
    {u"stage", false, [](V& value, Draft& draft) { return ReadStage(value.number(), draft); }, WriteStage},
    {u"text", false, [](V& value, Draft& draft) { return ReadText(value.text(), draft); }, WriteText},
    {u"v", true, [](V& value, Draft&) { return value.number() == 1.0; }, WriteVersion},
}};

// The record of a draft whose members every line must have were read: the focus keys named alone
// are found in the layout of the mode, the course and opened are checked against it and the text
// members against the mode and the material; none when the presses do not fit the mode.
std::optional<KeyLogRecord> Finish(Draft&& draft);

// Reads one line's members into its record.
template <Value V>
class Reader {
public:
    static const Member<V>* Named(QStringView name)
    {
        const auto member = std::ranges::find(Members<V>, name, &Member<V>::name);
        return member == Members<V>.end() ? nullptr : &*member;
    }

    // False for a member read before or a value that makes the line unreadable.
    bool read(const Member<V>& member, V& value)
    {
        const quint32 bit = 1u << (&member - Members<V>.data());
        if (membersRead_ & bit)
            return false;
        membersRead_ |= bit;
        return member.read(value, draft_);
    }

    // None while a member that a line must have is missing. The reader is spent.
    std::optional<KeyLogRecord> record() &&
    {
        for (std::size_t i = 0; i < Members<V>.size(); ++i) {
            if (Members<V>[i].required && !(membersRead_ & 1u << i))
                return std::nullopt;
        }
        return Finish(std::move(draft_));
    }

private:
    static_assert(Members<V>.size() <= 32, "the members read are marked in 32 bits");

    Draft draft_;
    quint32 membersRead_ = 0;
};

}  // namespace KeyLogMembers
