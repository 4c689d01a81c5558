// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogBlocked.h"

#include "LearnerFiles.h"

#include <QDir>
#include <QFile>

// Puts one of three obstacles in the way of appending to the key log. The permissions_ member is
// built before this body runs and destroyed after the destructor's body, so root's overrides are
// off throughout; holds() then tries the append itself.
KeyLogBlocked::KeyLogBlocked(const QString& folder, KeyLogBlockage blockage)
    : folder_(folder), path_(QDir(folder).filePath(LearnerFiles::KeyLog))
{
    switch (blockage) {
    case KeyLogBlockage::Folder:
        QDir(folder_).mkdir(LearnerFiles::KeyLog);
        break;
    case KeyLogBlockage::ReadOnlyFile:
        // Opening for append creates a missing log and keeps what an existing one holds.
        if (QFile file(path_); file.open(QIODevice::Append))
            file.close();
        QFile::setPermissions(path_, QFileDevice::ReadOwner);
        break;
    case KeyLogBlockage::ReadOnlyFolder:
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        break;
    }
}

KeyLogBlocked::~KeyLogBlocked()
{
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool KeyLogBlocked::holds() const
{
    QFile file(path_);
    const bool existed = file.exists();
    if (!file.open(QIODevice::Append))
        return true;
    file.close();
    // The trial open may have created the log, so it is taken away again.
    if (!existed)
        file.remove();
    return false;
}
