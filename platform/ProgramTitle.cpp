// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

// Builds a title from a path, dropping only the last extension: "/opt/TOUCH.v2.exe" gives
// "Touch.v2", and an empty path an empty title.
QString ProgramTitleFor(const QString& programPath)
{
    const QString name = QFileInfo(programPath).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

QString ProgramTitle()
{
    return ProgramTitleFor(QCoreApplication::applicationFilePath());
}
