// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Takes the first folder that applies, in a fixed order: a non-empty variable wins unchecked,
// while the installed folder counts only if it holds a words directory.
QString ProgramDataFolder()
{
    const QString named = qEnvironmentVariable("PALTSEBEG_DATA");
    if (!named.isEmpty())
        return named;
    const QString installed = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../share/paltsebeg"));
    if (QFileInfo(installed + QStringLiteral("/words")).isDir())
        return QDir::cleanPath(installed);
    return QStringLiteral(PALTSEBEG_SOURCE_ASSETS);
}
