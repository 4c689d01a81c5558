// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealProgram.h"

#include <QFile>

// Fills a temporary data directory, then routes control events to the program before either form
// is built, and shows the start windows last.
RealProgram::RealProgram(std::function<quint64()> freshSeed)
    : program(windows, Program::Environment{TrainerSeams{QLocale(QLocale::Russian, QLocale::Russia),
                                                         std::move(freshSeed), {}},
                                            [this] { return directory.path(); }})
{
    QFile help(directory.filePath(QStringLiteral("help.txt")));
    if (help.open(QIODevice::WriteOnly))
        help.write("#1\r\n#2\r\n#3\r\n#4\r\n#5\r\n#6\r\n#7\r\n#8\r\n");
    // QTemporaryDir::path() has no trailing separator, so one is added.
    program.state.DataDir = directory.path() + QLatin1Char('/');
    // The handler captures this, so it must not outlive this object.
    windows.setRoute([this](ControlRef c, FormEvent e, QChar k) { program.handle(c, e, k); });
    windows.buildForShowing(Form1Layout());
    windows.build(Form2Layout());
    windows.showStartWindows();
}
