// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Program.h"
#include "QtWindows.h"

#include <QTemporaryDir>
#include <QWidget>

#include <functional>

// The whole program on the real windows, with Russian number formats and a help file that has
// every marker (with empty texts), so no box blocks a test. The creation handler is not run:
// there is no clip to open.
struct RealProgram {
    explicit RealProgram(std::function<quint64()> freshSeed);

    QWidget* w(ControlRef control) const { return windows.widget(control); }
    // A widget's rectangle in its window's client coordinates.
    static QRect inWindow(const QWidget* widget) { return {widget->mapTo(widget->window(), QPoint()), widget->size()}; }

    QTemporaryDir directory;
    QtWindows windows;
    Program program;
};
