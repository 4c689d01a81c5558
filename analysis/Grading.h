// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GradeLimits.h"

// The grade of an average in seconds per character: the highest k from 10 down to 2 whose limit
// (limits[k - 1]) the average does not exceed, else 1. Limit 1 never decides a grade.
int GradeFor(double average, const GradeLimits& limits);
