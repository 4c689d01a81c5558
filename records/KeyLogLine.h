// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogMembers.h"
#include "KeyLogRecord.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// One line of the key log, Klavishi.jsonl: a JSON object of the KeyLogMembers in UTF-8, written
// compact by Qt's JSON classes, so its members stand in alphabetical order:
//   {"at":"2026-12-15T14:20:33+03:00","keys":[["ж","ж",812],…],"mode":"rus","v":1}
// with "focus" (the focus keys, spelled: "rж") before "keys" in the weak-key practice, whose mode
// ends in "+weak".
namespace KeyLogLine {

using KeyLogMembers::MaxLength;
using KeyLogMembers::MaxMilliseconds;

// The line with its LF.
QByteArray Compose(const KeyLogRecord& record);
// The record of a line without its LF; none when the line is unreadable. The trainer's own lines
// are read by KeyLogScanner, every other line by ParseDocument.
std::optional<KeyLogRecord> Parse(QByteArrayView line);
// The same through QJsonDocument alone, which decides what is readable.
std::optional<KeyLogRecord> ParseDocument(QByteArrayView line);

}  // namespace KeyLogLine
