// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows' captions, UTF-8: the layouts show them, and the weak-key practice's titles extend them.
inline constexpr char StartWindowCaption[] = "Обучающая программа";
inline constexpr char ExerciseWindowCaption[] = "Пальцебег V2.2";
