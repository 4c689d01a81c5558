// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Program.h"
#include "QtWindows.h"

#include <QTemporaryDir>

#include <functional>

// The whole program on the real windows, with Russian number formats and a help file that has
// every marker (with empty texts), so no box blocks a test. The creation handler is not run:
// there is no clip to open.
struct RealProgram {
    explicit RealProgram(std::function<quint64()> freshSeed);

    QTemporaryDir directory;
    QtWindows windows;
    Program program;
};
