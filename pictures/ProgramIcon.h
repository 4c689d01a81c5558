// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon for the windows' frames and task bars, built into the program: the pictures
// the package installs in the icon theme, so the windows carry it wherever the program runs from.
QIcon ProgramIcon();
