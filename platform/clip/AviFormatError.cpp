// SPDX-License-Identifier: GPL-3.0-or-later
#include "AviFormatError.h"

#include <stdexcept>

// Throws a std::runtime_error, whose what() gives handlers the message text.
void ThrowCannotOpenAvi()
{
    throw std::runtime_error("Cannot open AVI");
}
