// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The whole content of a file, opened and closed within the call. Failures throw
// std::runtime_error with the message the user reads: "The specified file was not found",
// "Access is denied" (no permission, or a directory in the file's place) or "I/O error".
QByteArray ReadFileBytes(const QString& path);
