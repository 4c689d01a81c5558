// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The title of every message and error box: the program file's name without its extension,
// its first letter as it is and the rest in lower case.
QString ProgramTitle();
QString ProgramTitleFor(const QString& programPath);
