// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Appends the bytes, a record of lines each ended by `lineEnd`, to the file (created if missing)
// with a single write. A file whose last line lacks its line end (cut short by a full disk or a
// crash, or saved by an editor without one) has that line ended first, in the same write, so the
// record stands on lines of its own; the bytes already there are never changed. A write that fails
// part way is undone, so what the file held before stays as it was. Never throws; false when the
// bytes are not in the file.
bool AppendWhole(const QString& path, const QByteArray& bytes, QByteArrayView lineEnd) noexcept;
