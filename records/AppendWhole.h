// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Appends the bytes to the file (created if missing) with a single write. A write that fails part
// way is undone, so the file holds whole records only and what it held before stays as it was.
// Never throws; false when the bytes are not in the file.
bool AppendWhole(const QString& path, const QByteArray& bytes) noexcept;
