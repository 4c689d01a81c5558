// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyHalf.h"

#include <QStringView>

#include <span>
#include <string_view>

// The stages of the sentences: each teaches the signs of the one before and some more.
namespace SentenceStages {

inline constexpr int Count = 4;
// The next stage opens when this many of a stage's last lines hold at most MostErrorsPercent of
// errors over their presses.
inline constexpr int LinesToOpen = 20;
inline constexpr int MostErrorsPercent = 2;

// The signs a stage adds, stage 1 first: letters with their capitals are every stage's.
inline constexpr std::u16string_view AddedSigns[Count] = {u" .", u",", u"?!:;-\"", u"0123456789№"};

struct TypedLine {
    int presses = 0;
    int errors = 0;
};

// Whether the lines typed at a stage, the most recent last, open the next: at least LinesToOpen of
// them, the last LinesToOpen with errors at most MostErrorsPercent of their presses.
bool NextStageOpens(std::span<const TypedLine> lines);

// Whether every character of the sentence is taught by the stage (1 to Count): the layout's
// letters in either case, and the signs of that stage and those before.
bool Fits(QStringView sentence, int stage, Layout layout);

}  // namespace SentenceStages
