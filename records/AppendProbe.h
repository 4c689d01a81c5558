// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Why a log cannot be appended to, as far as opening it tells.
enum class AppendBlock {
    Folder,          // the name is a folder's
    ReadOnlyFile,    // the file may not be written
    ReadOnlyFolder,  // the file is missing and its folder lets none be made
    ReadOnlyDisk,    // the disk it is on is mounted read-only
    Unopenable,      // anything else, a missing folder among them
};

// None where the file opens for appending, or is missing and its folder would let it be made.
// Writes nothing and makes nothing: an existing file is opened and closed, a missing one is not
// opened at all. A full disk opens like any other, so only the write itself finds it.
std::optional<AppendBlock> AppendBlocked(const QString& path) noexcept;
