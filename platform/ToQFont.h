// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Layout.h"

#include <QFont>

// The font a layout row names.
QFont ToQFont(const FontSpec& wanted);
