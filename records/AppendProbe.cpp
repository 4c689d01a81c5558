// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppendProbe.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::optional<AppendBlock> BlockOf(int error, AppendBlock denied)
{
    switch (error) {
    case 0:
        return std::nullopt;
    case EISDIR:
        return AppendBlock::Folder;
    case EACCES:
    case EPERM:
        return denied;
    case EROFS:
        return AppendBlock::ReadOnlyDisk;
    default:
        return AppendBlock::Unopenable;
    }
}

// Whether a file could be made in the folder, by the ids and capabilities an open would use.
int FolderError(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

}  // namespace

std::optional<AppendBlock> AppendBlocked(const QString& path) noexcept
{
    try {
        // Without O_CREAT nothing is made; O_NONBLOCK keeps a pipe by that name from waiting.
        const int file = open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
        if (file >= 0) {
            close(file);
            return std::nullopt;
        }
        if (errno != ENOENT)
            return BlockOf(errno, AppendBlock::ReadOnlyFile);
        return BlockOf(FolderError(path), AppendBlock::ReadOnlyFolder);
    } catch (...) {
        return AppendBlock::Unopenable;
    }
}
