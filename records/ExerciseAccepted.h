// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An exercise counts with at most one error: its record then states the grade, and the mixed
// mode's result box shows it.
inline constexpr int MostErrorsAccepted = 1;

inline bool ExerciseAccepted(int errors)
{
    return errors <= MostErrorsAccepted;
}
