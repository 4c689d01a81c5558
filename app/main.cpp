// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseSourceFor.h"
#include "FormControls.h"
#include "LayoutStyle.h"
#include "Program.h"
#include "ProgramIcon.h"
#include "QtRussianTexts.h"
#include "QtWindows.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <variant>

int main(int argc, char* argv[])
{
    // A command line the trainer cannot follow is refused before anything is shown.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    std::variant<TrainerOptions, OptionsRefusal> parsed = ParseTrainerOptions(arguments);
    if (const auto* refusal = std::get_if<OptionsRefusal>(&parsed)) {
        const QString line = RefusalLine(*refusal, QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        return 2;
    }

    // The windows are small: their pixels go to the X server in the request itself, which costs
    // less than the round trip that a shared-memory image needs on every repaint.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    QApplication::setStyle(new LayoutStyle);
    QTranslator qtTexts;
    InstallQtRussianTexts(qtTexts);
    // Ties the windows to the desktop entry, so task bars show the program's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.paltsebeg.Paltsebeg"));
    // The program ends when its start window is closed, not when the last box goes.
    QApplication::setQuitOnLastWindowClosed(false);

    QtWindows windows;
    Program trainer(windows, {.source = ExerciseSourceFor(std::get<TrainerOptions>(std::move(parsed)))});
    windows.setRoute([&trainer](ControlRef control, FormEvent event, QChar key) { trainer.handle(control, event, key); });

    // The start window's creation handler runs before the exercise window exists; a box it shows
    // comes before the start window appears.
    windows.buildForShowing(Form1Layout());
    trainer.handle(Form1Controls::StartForm, FormEvent::Create);
    windows.buildAfterFirstFrame(Form2Layout());
    windows.showStartWindows();
    // Where no desktop entry is found, task bars show the windows' own icon. Reading its pictures
    // takes a few milliseconds, which the first picture need not wait for.
    windows.afterFirstFrame([] { QApplication::setWindowIcon(ProgramIcon()); });
    return QApplication::exec();
}
