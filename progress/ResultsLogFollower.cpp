// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsLogFollower.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Small pieces keep a large first reading in the same few buffers of the heap, rather than in
// fresh pages for every piece.
constexpr qint64 PieceSize = 64 * 1024;
// Enough to hold whole records, whose last lines are the same in every record.
constexpr qint64 TailSize = 4096;
}  // namespace

ResultsLogFollower::ResultsLogFollower(QString path, QLocale locale, QObject* parent)
    : QObject(parent), path_(std::move(path)), locale_(std::move(locale)),
      reader_(std::make_unique<ResultsLogReader>(locale_))
{
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ResultsLogFollower::update);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ResultsLogFollower::update);
    watch();
    readFrom(0);
}

void ResultsLogFollower::update()
{
    watch();
    const qsizetype before = records_.size();
    const bool sameFile = readFrom(size_);
    if (!sameFile) {
        restart();
        readFrom(0);
    }
    if (!sameFile || records_.size() != before)
        Q_EMIT changed();
}

// False when the file is not the one read so far: shorter, or other bytes where the last ones were.
// Anything but a plain file (a pipe would block the window, a device never end) counts as none.
bool ResultsLogFollower::readFrom(qint64 position)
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
        records_ += reader_->read(piece);
        size_ += piece.size();
        tail_ = (tail_ + piece).right(TailSize);
    }
    return true;
}

void ResultsLogFollower::restart()
{
    reader_ = std::make_unique<ResultsLogReader>(locale_);
    records_.clear();
    size_ = 0;
    tail_.clear();
}

void ResultsLogFollower::watch()
{
    const QFileInfo log(path_);
    const QString folder = log.absolutePath();
    if (!watcher_.directories().contains(folder))
        watcher_.addPath(folder);
    if (log.exists() && !watcher_.files().contains(log.absoluteFilePath()))
        watcher_.addPath(log.absoluteFilePath());
}
