// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FilePermissionsApply.h"

#include <QString>

// What keeps the key log of a folder from taking a line.
enum class KeyLogBlockage {
    // A folder stands under the key log's name.
    Folder,
    // The key log, made empty where it is missing, may only be read.
    ReadOnlyFile,
    // The key log is missing and the folder may only be read and searched.
    ReadOnlyFolder,
};

// While one of these lives, the folder's key log is blocked so, with file permissions obeyed even by
// root; at its end the folder is writable again, so it can be removed.
class KeyLogBlocked {
public:
    KeyLogBlocked(const QString& folder, KeyLogBlockage blockage);
    ~KeyLogBlocked();
    KeyLogBlocked(const KeyLogBlocked&) = delete;
    KeyLogBlocked& operator=(const KeyLogBlocked&) = delete;

    // Whether the key log really cannot be opened for appending: not so where this user writes
    // past file permissions all the same.
    bool holds() const;

private:
    QString folder_;
    QString path_;
    FilePermissionsApply permissions_;
};
