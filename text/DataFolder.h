// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of the data the program ships (its word lists and sentences), never the learner's:
// the one PALTSEBEG_DATA names; else share/paltsebeg of the prefix the program is installed in
// (it lies in libexec/paltsebeg there); else, in a build tree, the source tree's assets.
QString ProgramDataFolder();
