// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QStringView>

#include <optional>

// One line of the key log, Klavishi.jsonl: a JSON object in UTF-8 written compact by Qt's JSON
// classes, so its members stand in alphabetical order:
//   {"at":"2026-12-15T14:20:33+03:00","keys":[["ж","ж",812],…],"mode":"rus","v":1}
// with "focus" (the focus keys' names) before "keys" in the weak-key practice, whose mode ends in
// "+weak".
namespace KeyLogLine {

// Lines longer than this are unreadable.
inline constexpr qsizetype MaxLength = 64 * 1024;
// Presses slower than ten minutes are unreadable.
inline constexpr quint32 MaxMilliseconds = 600000;

// The local date and time to the second, the offset always as ±HH:MM: 2026-12-15T14:20:33+03:00.
QString FormatStamp(const QDateTime& when);
struct Stamp {
    qint64 at = 0;
    int offsetFromUtc = 0;
};
std::optional<Stamp> ReadStamp(QStringView text);

// The mode member: the mode's name, with "+weak" after it in the weak-key practice.
struct Mode {
    ExerciseMode mode = ExerciseMode::Latin;
    bool weak = false;
};
std::optional<Mode> ReadMode(QStringView text);

// A press from its texts and time: none unless each text is one UTF-16 unit, a key of the picture
// types the shown one, and the milliseconds are whole, from 0 to MaxMilliseconds.
std::optional<KeyPress> ReadPress(QStringView shown, QStringView typed, double milliseconds);

// The line with its LF.
QByteArray Compose(const KeyLogRecord& record);
// The record of a line without its LF; none when the line is unreadable. The trainer's own lines
// are read by KeyLogScanner, every other line by ParseDocument.
std::optional<KeyLogRecord> Parse(QByteArrayView line);
// The same through QJsonDocument alone, which decides what is readable.
std::optional<KeyLogRecord> ParseDocument(QByteArrayView line);

}  // namespace KeyLogLine
