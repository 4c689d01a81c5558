// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Layout.h"

#include <QFont>

// The fonts the layouts name, mapped explicitly onto fonts Debian ships, so the look does not
// depend on fontconfig's guess.
QFont ToQFont(const FontSpec& wanted);
