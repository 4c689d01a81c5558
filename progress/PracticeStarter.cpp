// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeStarter.h"

#include "PracticeArgument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

bool IsProgram(const QString& path)
{
    const QFileInfo file(path);
    // The file test matters because a folder can be executable too.
    return file.isFile() && file.isExecutable();
}

}  // namespace

PracticeStarter::PracticeStarter()
{
    const QString named = qEnvironmentVariable("PALTSEBEG_PROGRAM");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Paltsebeg"));
    // The environment variable goes before the program's own folder. If it is unset or names no
    // program, the neighbour is tried; if neither fits, the path stays empty.
    for (const QString& candidate : {named, beside}) {
        if (!candidate.isEmpty() && IsProgram(candidate)) {
            program_ = candidate;
            return;
        }
    }
}

QString PracticeStarter::whyUnavailable() const
{
    return QStringLiteral("Тренажёр не найден: его нет рядом с этой программой (%1), и PALTSEBEG_PROGRAM не указывает на него.")
        .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

QStringList PracticeStarter::Arguments(const QList<KeyHalf>& chosen)
{
    return {WeakKeysArgument(chosen)};
}

bool PracticeStarter::start(const QList<KeyHalf>& chosen) const
{
    // Detached, the trainer runs on after this window closes. True means only that it was started,
    // and it inherits the current folder.
    return available() && QProcess::startDetached(program_, Arguments(chosen), QDir::currentPath());
}
