// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "QtWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

// Runs the exercise window's real clock for a while and compares the time it counted with the
// wall clock. Usage: clock_drift [SECONDS] (60 by default), on any Qt platform.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;

    QtWindows windows;
    qint64 ticks = 0;
    QElapsedTimer wall;
    windows.setRoute([&](ControlRef control, FormEvent event, QChar) {
        if (control == Form2Controls::ClockTimer && event == FormEvent::Timer)
            ++ticks;
    });
    windows.build(Form2Layout());
    wall.start();
    windows.setTimerEnabled(Form2Controls::ClockTimer, true);
    QTimer::singleShot(seconds * 1000 + 50, &application, &QApplication::quit);
    QApplication::exec();

    const double counted = ticks * 0.1;
    const double elapsed = wall.nsecsElapsed() / 1e9;
    std::printf("clock counted %.1f s in %.3f s of wall time: %+.3f %%\n", counted, elapsed,
                100.0 * (counted - elapsed) / elapsed);
    return 0;
}
