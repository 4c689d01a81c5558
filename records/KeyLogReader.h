// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyLogRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Reads the key log, also while the trainer appends to it: the file's bytes are given in order, in
// pieces of any size, and each piece returns the records of the lines it ended. A line ends at its
// LF (a CR before it is whitespace to the JSON); the last line waits for its LF. Of a line longer
// than KeyLogLine::MaxLength nothing is kept while it goes on: it is unreadable.
class KeyLogReader {
public:
    QList<KeyLogRecord> read(QByteArrayView bytes);
    // The lines ended so far that hold no record.
    int unreadableLines() const { return unreadableLines_; }
    // The lines ended so far whose records left out a member that could not be read.
    int damagedLines() const { return damagedLines_; }

private:
    void endLine(QByteArrayView rest, QList<KeyLogRecord>& records);
    void keep(QByteArrayView bytes);

    // The bytes of the line not yet ended, unless it has grown too long to read.
    QByteArray partialLine_;
    bool overlong_ = false;
    int unreadableLines_ = 0;
    int damagedLines_ = 0;
    // A learner practises the same weak keys for a while: records that name the same focus keys
    // share one list.
    QList<KeyHalf> lastFocus_;
};
