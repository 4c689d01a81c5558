// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentenceStages.h"

#include "LetterSet.h"

namespace SentenceStages {

namespace {

constexpr std::u16string_view RussianLetters =
    u"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
constexpr std::u16string_view LatinLetters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

QString Taught(int stage, Layout layout)
{
    QString taught = QStringView(layout == Layout::Russian ? RussianLetters : LatinLetters).toString();
    // Stage 2 adds the signs at indexes 0 and 1; a stage above Count would read past the table.
    for (int i = 0; i < stage; ++i)
        taught += QStringView(AddedSigns[i]);
    return taught;
}

}  // namespace

bool NextStageOpens(std::span<const TypedLine> lines)
{
    if (lines.size() < std::size_t(LinesToOpen))
        return false;
    long long presses = 0;
    long long errors = 0;
    for (const TypedLine& line : lines.last(LinesToOpen)) {
        presses += line.presses;
        errors += line.errors;
    }
    // Multiplied out to stay in whole numbers: over 1000 presses, 20 errors give 2000 <= 2000 and
    // open the stage, 21 do not.
    return errors * 100 <= presses * MostErrorsPercent;
}

bool Fits(QStringView sentence, int stage, Layout layout)
{
    // The stage is checked first because Taught indexes by it; an empty sentence fits any valid
    // stage.
    return stage >= 1 && stage <= Count && LetterSet(Taught(stage, layout)).containsAll(sentence);
}

}  // namespace SentenceStages
