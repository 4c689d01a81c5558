// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseLength.h"
#include "KeyHalf.h"

#include <QList>
#include <QString>
#include <QTypeInfo>

#include <array>
#include <optional>

// The mode an exercise was drawn in: the mode button checked at START.
enum class ExerciseMode : quint8 { Latin, Russian, Special, Mixed };

// The mode's name in the key log: "lat" (Latin letters), "rus" (Russian letters), "spec" (special
// characters: digits and punctuation), "mix" (all of them).
QString ModeName(ExerciseMode mode);
std::optional<ExerciseMode> ModeNamed(QStringView name);

// What drew the exercise: the mode's own draw, the weak-key practice or the course.
enum class ExerciseKind : quint8 { Plain, WeakKeys, Course };

// The key log's word for both: the mode's name, with "+weak" after it in the weak-key practice and
// "+course" in the course: "rus", "rus+weak", "lat+course".
struct ModeWord {
    ExerciseMode mode = ExerciseMode::Latin;
    ExerciseKind kind = ExerciseKind::Plain;

    QString text() const;
    static std::optional<ModeWord> Read(QStringView text);
};

// One press of an exercise: the character on display, the character typed (one UTF-16 unit, with
// Backspace, Enter and Escape as 8, 13 and 27) and the milliseconds from the moment the character
// was shown to the press.
struct KeyPress {
    char16_t shown = 0;
    char16_t typed = 0;
    quint32 milliseconds = 0;

    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// What a course exercise opened when it passed the course: its last level's key was opened before.
inline constexpr QStringView CoursePassed = u"все";

// One finished exercise as the key log tells it.
struct KeyLogRecord {
    // When it ended, in milliseconds since the epoch (whole seconds), and the offset from UTC in
    // seconds of the local time it was written in.
    qint64 at = 0;
    int offsetFromUtc = 0;
    ExerciseMode mode = ExerciseMode::Latin;
    ExerciseKind kind = ExerciseKind::Plain;
    // The keys the exercise was drawn around, in order, in the practice and the course.
    QList<KeyHalf> focus;
    std::array<KeyPress, ExerciseLength> keys{};
    // In the course: the level the exercise was typed at, and what it opened: the next key, spelled
    // as KeyHalf::spelling() spells it, or CoursePassed.
    std::optional<int> course;
    std::optional<QString> opened;
    // Whether the line held a member that could not be read, left out of the record (see
    // KeyLogMembers); never written.
    bool damaged = false;

    // The exercise's time as the sum of its presses' times.
    qint64 totalMilliseconds() const;

    friend bool operator==(const KeyLogRecord&, const KeyLogRecord&) = default;
};

Q_DECLARE_TYPEINFO(KeyLogRecord, Q_RELOCATABLE_TYPE);
