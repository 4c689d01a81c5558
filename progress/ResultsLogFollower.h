// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultsLogReader.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// Keeps the records of the results log as the trainer appends to it. A watcher on the file and
// on its folder (the log may not exist yet, and a file replaced is a new one to watch) calls
// update(); it reads only the bytes appended since, or the whole file again when it shrank or
// its bytes already read are no longer there. The file is opened for reading only, within the call.
class ResultsLogFollower : public QObject {
    Q_OBJECT

public:
    ResultsLogFollower(QString path, QLocale locale, QObject* parent = nullptr);

    const QList<ResultsRecord>& records() const { return records_; }
    int unreadRuns() const { return reader_->unreadRuns(); }

public Q_SLOTS:
    void update();

Q_SIGNALS:
    // The records changed: more were appended, or the file was read again from its start.
    void changed();

private:
    bool readFrom(qint64 position);
    void restart();
    void watch();

    QString path_;
    QLocale locale_;
    QFileSystemWatcher watcher_;
    std::unique_ptr<ResultsLogReader> reader_;
    QList<ResultsRecord> records_;
    qint64 size_ = 0;
    // The last bytes read, looked for again at their place to tell the same file from another.
    QByteArray tail_;
};
