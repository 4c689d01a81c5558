// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CourseOrder.h"
#include "OffensiveWords.h"
#include "WordChoice.h"
#include "WordList.h"

#include <QString>

// The committed word lists and fragments, read once for the tests that draw from them.
namespace WordSamples {

inline QString WordsFile(const char* name)
{
    return QStringLiteral(PALTSEBEG_ASSETS "/words/") + QString::fromLatin1(name);
}

inline const WordList& Russian()
{
    static const WordList list = WordList::Load(WordsFile("russian.txt"));
    return list;
}

inline const OffensiveWords& Offensive()
{
    static const OffensiveWords offensive = OffensiveWords::Load(WordsFile("offensive.txt"));
    return offensive;
}

inline const PseudoWords& RussianPseudoWords()
{
    static const PseudoWords pseudoWords(Russian(), Offensive());
    return pseudoWords;
}

// The letters open at a level of the Russian course: its first `level` keys.
inline QString RussianCourseLetters(int level)
{
    return LettersOf(CourseOrder::Keys(Layout::Russian).first(level));
}

// A list of the words given, ranked 1, 2, 3… in that order.
inline WordList ListOf(const QStringList& words)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < words.size(); ++i)
        bytes += QByteArray::number(i + 1) + '\t' + words[i].toUtf8() + '\n';
    return WordList::Parse(bytes);
}

}  // namespace WordSamples
