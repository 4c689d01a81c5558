// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfigReader.h"

#include <fontconfig/fontconfig.h>

// FcInit loads the configuration and the font caches once per process; Qt's own call later
// returns at once.
FontConfigReader::FontConfigReader() : reader_([] { FcInit(); }) {}

void FontConfigReader::wait()
{
    if (reader_.joinable())
        reader_.join();
}
