// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultsRecord.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

// A results log in a folder of its own, written by the trainer's own writer, under Russian settings
// unless told otherwise.
struct LogFile {
    // A record as the trainer writes it: seconds per character as the average label shows them ("0,8"); the
    // grade stands in the record only with at most one error.
    struct Exercise {
        QDateTime when;
        QString seconds;
        int errors = 0;
        int grade = 0;
    };

    static const QLocale Russian;

    QString path() const { return directory.filePath(QStringLiteral("Rezyltat.txt")); }
    void append(const Exercise& exercise, const QLocale& writtenUnder = Russian) const;
    // Lines as the writer appends them, each ended by CR LF.
    void append(const QStringList& lines) const;
    void append(const QByteArray& bytes) const;
    QByteArray bytes() const;

    QTemporaryDir directory;
};
