// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogFollower.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Small pieces keep a large first reading in the same few buffers of the heap, rather than in
// fresh pages for every piece.
constexpr qint64 PieceSize = 64 * 1024;
// Enough to hold whole records, whose last lines are the same in every record.
constexpr qint64 TailSize = 4096;
}  // namespace

LogFollower::LogFollower(QString path, Reader reader, QObject* parent)
    : QObject(parent), path_(std::move(path)), reader_(std::move(reader))
{
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &LogFollower::update);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &LogFollower::update);
}

void LogFollower::start()
{
    watch();
    bool grew = false;
    readFrom(0, grew);
}

void LogFollower::update()
{
    watch();
    bool grew = false;
    const bool sameFile = readFrom(size_, grew);
    if (!sameFile) {
        restart();
        readFrom(0, grew);
    }
    if (!sameFile || grew)
        Q_EMIT changed();
}

// False when the file is not the one read so far: shorter, or other bytes where the last ones were.
// Anything but a plain file (a pipe would block the window, a device never end) counts as none.
bool LogFollower::readFrom(qint64 position, bool& grew)
{
    QFile file(path_);
    if (!QFileInfo(path_).isFile() || !file.open(QIODevice::ReadOnly))
        return position == 0;
    const qint64 tailStart = position - tail_.size();
    if (file.size() < position || !file.seek(tailStart) || file.read(tail_.size()) != tail_)
        return false;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(PieceSize);
        if (piece.isEmpty())
            break;
        grew = reader_.read(piece) || grew;
        size_ += piece.size();
        tail_ = (tail_ + piece).right(TailSize);
    }
    return true;
}

void LogFollower::restart()
{
    reader_.restart();
    size_ = 0;
    tail_.clear();
}

void LogFollower::watch()
{
    const QFileInfo log(path_);
    const QString folder = log.absolutePath();
    if (!watcher_.directories().contains(folder))
        watcher_.addPath(folder);
    if (log.exists() && !watcher_.files().contains(log.absoluteFilePath()))
        watcher_.addPath(log.absoluteFilePath());
}
