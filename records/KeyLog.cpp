// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLog.h"

#include "AppendWhole.h"
#include "KeyLogLine.h"

KeyLog::KeyLog(QString path) : path_(std::move(path)) {}

void KeyLog::append(const KeyLogRecord& record) const noexcept
{
    try {
        AppendWhole(path_, KeyLogLine::Compose(record), "\n");
    } catch (...) {
        // Nothing the log does may disturb the exercise that has just ended.
    }
}
