// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppendProbe.h"
#include "KeyLogRecord.h"

#include <QString>

// The key log, DataDir + "Klavishi.jsonl": a line per finished exercise, only ever appended, in
// UTF-8 with LF line ends. A failed append is never reported and never affects the program; what
// may keep the line out is found beforehand by blocked().
class KeyLog {
public:
    explicit KeyLog(QString path);

    // Appends the exercise's line with a single write, whole or not at all, on a line of its own
    // even after a last line that lacks its LF.
    void append(const KeyLogRecord& record) const noexcept;
    // Why a line could not be appended now, by opening the log without writing; none where it could.
    std::optional<AppendBlock> blocked() const noexcept { return AppendBlocked(path_); }

private:
    QString path_;
};
