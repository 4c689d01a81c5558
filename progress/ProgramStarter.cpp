// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramStarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// Looks for a program once, in the constructor, and later launches it detached from the path kept
// then. The enum's number picks the table row with its file name, environment variable and
// messages, so the rows must keep the enum's order. An empty path means that nothing was found,
// and start() then returns false without launching.
struct Program {
    const char* file;
    const char* variable;
    // With %1 for this program's folder.
    const char16_t* missing;
    const char16_t* failed;
};

// By StartedProgram.
constexpr Program Programs[] = {
    {"Paltsebeg", "PALTSEBEG_PROGRAM",
     u"Тренажёр не найден: его нет рядом с этой программой (%1), и PALTSEBEG_PROGRAM не указывает на него.",
     u"Не удалось запустить тренажёр."},
    {"PaltsebegText", "PALTSEBEG_TEXT",
     u"Программа для текстов не найдена: её нет рядом с этой программой (%1), и PALTSEBEG_TEXT не указывает на неё.",
     u"Не удалось запустить программу для текстов."},
};

// A folder can be marked executable too, hence the separate test for a file.
bool IsProgram(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

}  // namespace

ProgramStarter::ProgramStarter(StartedProgram program) : program_(program)
{
    const Program& sought = Programs[int(program)];
    const QString named = qEnvironmentVariable(sought.variable);
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1StringView(sought.file));
    // The variable's path wins over the neighbouring file; when it is unset, empty or names no
    // executable file, the search falls through to the neighbour.
    for (const QString& candidate : {named, beside}) {
        if (!candidate.isEmpty() && IsProgram(candidate)) {
            path_ = candidate;
            return;
        }
    }
}

QString ProgramStarter::whyUnavailable() const
{
    return QString::fromUtf16(Programs[int(program_)].missing)
        .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

QString ProgramStarter::failed() const
{
    return QString::fromUtf16(Programs[int(program_)].failed);
}

QStringList ProgramStarter::PracticeArguments(const QList<KeyHalf>& chosen)
{
    return {WeakKeysArgument(chosen)};
}

QStringList ProgramStarter::CourseArguments(std::optional<CourseStart> start)
{
    return {CourseArgument(start)};
}

bool ProgramStarter::start(const QStringList& arguments) const
{
    // The program gets this process's current folder to work in, not the folder it is installed
    // in.
    return available() && QProcess::startDetached(path_, arguments, QDir::currentPath());
}
