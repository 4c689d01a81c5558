// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordStamp.h"
#include "ResultsRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QLocale>
#include <QString>

// Reads the results log, also while the trainer appends to it: the file's bytes are given in
// order, in pieces of any size, and each piece returns the records it completed. A record is four
// lines of the trainer's shapes (the empty fifth is optional); it is whole once its fourth line has
// ended. Lines that cannot begin a record are skipped, and each run of them between two records
// counts once. Lines are read as in every text file of the program (TextReader).
class ResultsLogReader {
public:
    explicit ResultsLogReader(const QLocale& locale = QLocale::system());

    QList<ResultsRecord> read(QByteArrayView bytes);
    // Runs of lines skipped so far; the lines that may still begin a record are not among them.
    int unreadRuns() const { return unreadRuns_; }

private:
    void take(QString line, QList<ResultsRecord>& records);
    bool beginsRecord() const;
    void dropFirstLine();
    ResultsRecord record();

    RecordStampReader stamps_;
    // Bytes after the last line end, waiting for theirs.
    QByteArray partialLine_;
    // Lines that begin a record, waiting for the rest of it.
    QList<QString> pending_;
    // After byte 26 the file has ended, whatever follows.
    bool ended_ = false;
    bool skipping_ = false;
    int unreadRuns_ = 0;
};
