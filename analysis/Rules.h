// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <cstddef>

// The numbers the learner's rules go by, each named once. The trainer, the progress window and
// their texts quote them from here.

inline constexpr qint64 MillisecondsPerDay = 24LL * 60 * 60 * 1000;

// The recent days of the key log the learner's keys are judged over: the weak-key practice picks
// its keys from them, the course judges mastery over them, and the progress window offers them as
// a period of its own.
namespace RecentPractice {
inline constexpr int Days = 30;
inline constexpr qint64 Milliseconds = Days * MillisecondsPerDay;
}  // namespace RecentPractice

// The weak-key practice: how many focus keys an exercise is drawn around.
namespace PracticeRules {
inline constexpr std::size_t FocusKeys = 5;
}  // namespace PracticeRules
