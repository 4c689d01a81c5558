// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <cstddef>

// What the weak-key practice works with: the key log's last days it reads, and how many focus
// keys an exercise is drawn around. The trainer, the progress window and its texts quote these.
namespace PracticeRules {
inline constexpr int PeriodDays = 30;
inline constexpr qint64 PeriodMilliseconds = PeriodDays * 24LL * 60 * 60 * 1000;
inline constexpr std::size_t FocusKeys = 5;
}  // namespace PracticeRules
