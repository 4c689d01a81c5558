// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"
#include "ProgressWindow.h"
#include "QtRussianTexts.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    // Without TZ the C library looks at /etc/localtime again at every local-time conversion, and a
    // large log needs thousands of them; named once, the system's zone is read once.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QTranslator qtTexts;
    InstallQtRussianTexts(qtTexts);
    // Ties the window to its own desktop entry, so task bars show its name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.paltsebeg.Paltsebeg.Progress"));
    // Built in, as the trainer's: a build tree has no theme to look it up in.
    QApplication::setWindowIcon(ProgramIcon());

    // The trainer keeps its results log in its working directory, where the launcher starts us too.
    ProgressWindow window(QDir::currentPath());
    window.show();
    return QApplication::exec();
}
