// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"
#include "KeyLogValue.h"

#include <QJsonObject>
#include <QVarLengthArray>

#include <span>
#include <variant>

// The members of a key-log line, listed once with how each is written and read: the line is
// composed from them, and both readers, the scanner of the trainer's own lines and QJsonDocument
// for any other, hand a line's members to their readers one by one, in any order.
//   at      when the exercise ended, as KeyLogStamp writes it
//   course  the course's level (the course only)
//   focus   the focus keys as KeyHalf::spelling() spells them, ["rж","l;"], in the practice and
//           the course; older lines name them alone, ["ж"], in the layout of the mode
//   keys    the fifteen presses, each [shown, typed, milliseconds]
//   mode    the ModeWord
//   opened  what the exercise opened in the course
//   v       1
// A member a line lacks is left out of its record; a line that lacks at, keys, mode or v is
// unreadable.
namespace KeyLogMembers {

// Lines longer than this are unreadable.
inline constexpr qsizetype MaxLength = 64 * 1024;
// Presses slower than ten minutes are unreadable.
inline constexpr quint32 MaxMilliseconds = 600000;

// A line's record while its members are read.
struct Draft {
    KeyLogRecord record;
    // The focus keys as the line writes them: spelled, or by a name that means a key only once the
    // mode is known.
    QVarLengthArray<std::variant<KeyHalf, QChar>, 5> focus;
};

struct Member {
    QStringView name;
    // Whether a line must have it.
    bool required;
    // False when the value makes the line unreadable.
    bool (*read)(KeyLogValue& value, Draft& draft);
    // None when the record leaves the member out.
    std::optional<QJsonValue> (*write)(const KeyLogRecord& record);
};

std::span<const Member> All();
const Member* Named(QStringView name);

// The line's object.
QJsonObject Compose(const KeyLogRecord& record);

// Reads one line's members into its record.
class Reader {
public:
    // False for a member read before or a value that makes the line unreadable.
    bool read(const Member& member, KeyLogValue& value);
    // None while a member that a line must have is missing.
    std::optional<KeyLogRecord> record() const;

private:
    Draft draft_;
    // Of All(), by index.
    quint32 membersRead_ = 0;
};

}  // namespace KeyLogMembers
