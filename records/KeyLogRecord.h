// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseLength.h"
#include "KeyHalf.h"

#include <QList>
#include <QString>
#include <QTypeInfo>

#include <optional>

// The mode an exercise was drawn in: the mode button checked at START.
enum class ExerciseMode : quint8 { Latin, Russian, Special, Mixed };

// The mode's name in the key log: "lat" (Latin letters), "rus" (Russian letters), "spec" (special
// characters: digits and punctuation), "mix" (all of them).
QString ModeName(ExerciseMode mode);
std::optional<ExerciseMode> ModeNamed(QStringView name);

// What drew the exercise: the mode's own draw, the weak-key practice or the course; or a line of
// the text program, whose mode is Latin or Russian.
enum class ExerciseKind : quint8 { Plain, WeakKeys, Course, Text };
inline constexpr int ExerciseKinds = 4;

// The key log's word for both: the mode's name, with "+weak" after it in the weak-key practice,
// "+course" in the course and "+text" in the text program: "rus", "rus+weak", "lat+course",
// "rus+text". A text line's mode is "lat" or "rus" alone.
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

// Whether a line of the kind may hold that many presses: a trainer's exercise exactly
// ExerciseLength, a text line at least one. A line with any other count is unreadable.
bool HoldsPresses(ExerciseKind kind, qsizetype presses);

// What a text line was typed from: the words, the sentences or the learner's own file.
enum class TextMaterial : quint8 { Words, Sentences, File };

// The material's name in the key log: "слова", "предложения", "файл".
QString TextMaterialName(TextMaterial material);
std::optional<TextMaterial> TextMaterialNamed(QStringView name);

// The stages of the sentences.
inline constexpr int FirstSentenceStage = 1;
inline constexpr int LastSentenceStage = 4;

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
    // Every press, in order: ExerciseLength of a trainer's exercise, any number of a text line.
    QList<KeyPress> keys;
    // In the course: the level the exercise was typed at, and what it opened: the next key, spelled
    // as KeyHalf::spelling() spells it, or CoursePassed.
    std::optional<int> course;
    std::optional<QString> opened;
    // Of a text line: its material; the sentences' stage; of a file, its name without its folder,
    // its size in bytes and where the line starts in the text prepared from it, in characters.
    std::optional<TextMaterial> text;
    std::optional<int> stage;
    std::optional<QString> file;
    std::optional<qint64> size;
    std::optional<qint64> from;
    // Whether the line held a member that could not be read, left out of the record (see
    // KeyLogMembers); never written.
    bool damaged = false;

    // The exercise's time as the sum of its presses' times.
    qint64 totalMilliseconds() const;
    // That time over the presses, as the trainer grades: seconds per character.
    double secondsPerCharacter() const;
    // A text line's pace, as the text window shows it: the seconds from its first press to its last
    // over the presses after the first (the first is timed 0: the line's clock starts with it);
    // secondsPerCharacter() for a single press.
    double secondsPerPressAfterFirst() const;
    // The presses that typed another character than the one shown.
    int wrongPresses() const;

    friend bool operator==(const KeyLogRecord&, const KeyLogRecord&) = default;
};

Q_DECLARE_TYPEINFO(KeyLogRecord, Q_RELOCATABLE_TYPE);
