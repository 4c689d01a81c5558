// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

#include <QByteArrayView>

#include <optional>

// Reads the key-log lines the trainer writes straight from their bytes, several times faster than
// a QJsonDocument is built: one JSON object of the KeyLogMembers in any order, with JSON whitespace,
// the JSON escapes, UTF-8 text and numbers written as whole numbers, each member read by its own
// reader. Any other line, and any line that holds no readable record, gets no record here and is
// left to QJsonDocument: an unknown or repeated member, a value its reader cannot take (such as
// focus keys that name no key), a fraction or an exponent, a sign, invalid UTF-8, a raw control
// character. A record the scanner does give is the one QJsonDocument's reading gives.
namespace KeyLogScanner {
std::optional<KeyLogRecord> Scan(QByteArrayView line);
}
