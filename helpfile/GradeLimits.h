// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The ten grade limits of the help file's section "#1", in seconds per character: limits[k - 1] is
// limit k, the largest average that still earns grade k (k = 2 ... 10); limit 1 is loaded but never
// decides a grade.
using GradeLimits = std::array<double, 10>;
