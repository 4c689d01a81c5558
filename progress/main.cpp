// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"
#include "ProgressWindow.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // Without TZ the C library looks at /etc/localtime again at every local-time conversion, and a
    // large log needs thousands of them; named once, the system's zone is read once.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Qt's own texts (the buttons of its boxes, the file dialog) in Russian, as every other text.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    // Ties the window to its own desktop entry, so task bars show its name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.paltsebeg.Paltsebeg.Progress"));
    // Built in, as the trainer's: a build tree has no theme to look it up in.
    QApplication::setWindowIcon(ProgramIcon());

    // The trainer keeps its results log in its working directory, where the launcher starts us too.
    ProgressWindow window(QDir::currentPath());
    window.show();
    return QApplication::exec();
}
