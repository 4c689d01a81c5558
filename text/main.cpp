// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"
#include "ProgramIcon.h"
#include "QtRussianTexts.h"
#include "TextArguments.h"
#include "TextView.h"
#include "TextViewAccessible.h"
#include "TextWindow.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <random>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const TextArguments arguments = TextArguments::Parse(QCoreApplication::arguments().mid(1));
    if (!arguments.refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(arguments.refusal));
        return 2;
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QTranslator qtTexts;
    InstallQtRussianTexts(qtTexts);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.paltsebeg.Paltsebeg"));
    InstallTextViewAccessible();

    // The trainer's folder, where the launcher starts us too.
    TextWindow window({.folder = QDir::currentPath(),
                       .dataFolder = ProgramDataFolder(),
                       .textFile = arguments.textFile,
                       .clock = [] {
                           using namespace std::chrono;
                           return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
                       },
                       .seed = std::random_device{}()});
    window.show();
    // Where no desktop entry is found, task bars show the window's own icon: its pictures take a
    // few milliseconds, which the window's going to the screen need not wait for.
    QApplication::setWindowIcon(ProgramIcon());
    // The help file, the key log and the word lists are read once the window is on screen.
    QTimer::singleShot(0, &window, &TextWindow::start);
    return QApplication::exec();
}
