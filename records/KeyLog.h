// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

#include <QString>

// The key log, DataDir + "Klavishi.jsonl": a line per finished exercise, only ever appended, in
// UTF-8 with LF line ends. Its failures are never reported and never affect the program.
class KeyLog {
public:
    explicit KeyLog(QString path);

    // Appends the exercise's line with a single write, whole or not at all, on a line of its own
    // even after a last line that lacks its LF.
    void append(const KeyLogRecord& record) const noexcept;

private:
    QString path_;
};
