// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help file's sections, by the marker line that opens each: the grade limits, then the start
// window's guidance texts, one line each.
namespace HelpSections {
inline constexpr char Limits[] = "#1";
// Shown 3 s after start-up, and the second 10 s later.
inline constexpr char FirstIntroduction[] = "#2";
inline constexpr char SecondIntroduction[] = "#3";
// Shown when a mode button becomes checked.
inline constexpr char LatinHelp[] = "#4";
inline constexpr char RussianHelp[] = "#5";
inline constexpr char SpecialHelp[] = "#6";
inline constexpr char MixedHelp[] = "#7";
// Shown when START is pressed with no mode chosen.
inline constexpr char NoModeHelp[] = "#8";
}  // namespace HelpSections
