// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrainerStarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// Looks for the trainer's executable once, at construction, and later launches it with the
// arguments built here. An empty path stands for not found, and start() then launches nothing.
bool IsProgram(const QString& path)
{
    const QFileInfo file(path);
    // Folders usually carry the execute bit too, so that bit alone would let one through.
    return file.isFile() && file.isExecutable();
}

}  // namespace

TrainerStarter::TrainerStarter()
{
    const QString named = qEnvironmentVariable("PALTSEBEG_PROGRAM");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Paltsebeg"));
    // The first match wins, so a usable path from the environment goes before the neighbour; an
    // unset variable gives an empty string and is skipped.
    for (const QString& candidate : {named, beside}) {
        if (!candidate.isEmpty() && IsProgram(candidate)) {
            program_ = candidate;
            return;
        }
    }
}

QString TrainerStarter::whyUnavailable() const
{
    return QStringLiteral("Тренажёр не найден: его нет рядом с этой программой (%1), и PALTSEBEG_PROGRAM не указывает на него.")
        .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

QStringList TrainerStarter::PracticeArguments(const QList<KeyHalf>& chosen)
{
    return {WeakKeysArgument(chosen)};
}

QStringList TrainerStarter::CourseArguments(std::optional<CourseStart> start)
{
    return {CourseArgument(start)};
}

bool TrainerStarter::start(const QStringList& arguments) const
{
    // Detached, the trainer outlives this window; true means only that it was launched.
    return available() && QProcess::startDetached(program_, arguments, QDir::currentPath());
}
