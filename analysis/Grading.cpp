// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grading.h"

// Tries the strictest limit first, so the first one met gives the highest grade.
int GradeFor(double average, const GradeLimits& limits)
{
    for (int k = 10; k >= 2; --k) {
        if (average <= limits[k - 1])
            return k;
    }
    return 1;
}
