// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <functional>

// Follows a log as the trainer appends to it, handing its bytes in order to a reader. A watcher on
// the file and on its folder (the log may not exist yet, and a file replaced is a new one to watch)
// calls update(); it reads only the bytes appended since, or the whole file again when it shrank or
// its bytes already read are no longer there. The file is opened for reading only, within the call.
class LogFollower : public QObject {
    Q_OBJECT

public:
    struct Reader {
        // Takes the next bytes of the file; returns whether they completed anything new.
        std::function<bool(QByteArrayView)> read;
        // Forgets everything read: the file is read again from its start.
        std::function<void()> restart;
    };

    LogFollower(QString path, Reader reader, QObject* parent = nullptr);

    // Reads what is there now; the first reading happens here rather than in the constructor, so
    // the reader may belong to the follower's owner.
    void start();

public Q_SLOTS:
    void update();

Q_SIGNALS:
    // More was read, or the file was read again from its start.
    void changed();

private:
    bool readFrom(qint64 position, bool& grew);
    void restart();
    void watch();

    QString path_;
    Reader reader_;
    QFileSystemWatcher watcher_;
    qint64 size_ = 0;
    // The last bytes read, looked for again at their place to tell the same file from another.
    QByteArray tail_;
};
