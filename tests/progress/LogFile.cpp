// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogFile.h"

#include "RecordLines.h"
#include "RecordStamp.h"
#include "ResultsLog.h"

#include <QFile>

const QLocale LogFile::Russian(QLocale::Russian, QLocale::Russia);

void LogFile::append(const Exercise& exercise, const QLocale& writtenUnder) const
{
    // The settings shape the date stamp alone. The seconds go in as given, so the caller must
    // already have written them with the matching decimal sign.
    ResultsLog(path()).append(
        RecordLines::OfExercise(FormatRecordStamp(exercise.when, writtenUnder), exercise.seconds, exercise.errors, exercise.grade));
}

void LogFile::append(const QStringList& lines) const
{
    ResultsLog(path()).append(lines);
}

void LogFile::append(const QByteArray& bytes) const
{
    QFile file(path());
    // A short write counts as a failure too, so no test goes on over a partly written log.
    if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot append to the test log");
}

QByteArray LogFile::bytes() const
{
    QFile file(path());
    // A missing log and an empty one both give empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
