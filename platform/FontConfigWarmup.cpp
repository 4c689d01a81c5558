// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfigWarmup.h"

#include <fontconfig/fontconfig.h>

// FcInit loads the configuration and the font caches once per process; Qt's own call later
// returns at once.
FontConfigWarmup::FontConfigWarmup() : reader_([] { FcInit(); }) {}
