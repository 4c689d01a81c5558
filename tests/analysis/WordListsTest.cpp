// SPDX-License-Identifier: GPL-3.0-or-later
// The committed word lists (assets/words) keep the shape their README promises.
#include "CommittedAssets.h"
#include "WordList.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString WordsFile(const QString& name)
{
    return QStringLiteral("words/") + name;
}

QStringList Lines(const QString& name)
{
    return AssetLines(WordsFile(name));
}

struct WordListFile {
    const char* file;
    const char* letters;  // a regular expression for one word
    qsizetype least;
};

class WordLists : public testing::TestWithParam<WordListFile> {};

// Every line is "RANK<TAB>WORD": one lower-case word of the list's alphabet, each word once; the
// first rank is 1, and a rank either repeats the one before (a tie) or is the line's number.
TEST_P(WordLists, HoldDistinctRankedWordsOfOneAlphabet)
{
    const QRegularExpression line(QStringLiteral("^([1-9][0-9]*)\t(%1)$").arg(QString::fromUtf8(GetParam().letters)));
    const QStringList lines = Lines(QString::fromLatin1(GetParam().file));
    ASSERT_GE(lines.size(), GetParam().least);
    QSet<QString> seen;
    int previousRank = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto match = line.match(lines[i]);
        ASSERT_TRUE(match.hasMatch()) << "line " << i + 1 << ": " << lines[i].toStdString();
        const int rank = match.captured(1).toInt();
        EXPECT_TRUE(rank == previousRank || rank == i + 1) << "line " << i + 1 << " has rank " << rank;
        previousRank = rank;
        EXPECT_FALSE(seen.contains(match.captured(2))) << lines[i].toStdString();
        seen.insert(match.captured(2));
    }
    // The program's reader takes every line.
    EXPECT_EQ(qsizetype(WordList::Load(QStringLiteral(PALTSEBEG_ASSETS "/") + WordsFile(QString::fromLatin1(GetParam().file))).words().size()),
              lines.size());
}

TEST_P(WordLists, LeaveOutOffensiveWords)
{
    const OffensiveWords offensive = CommittedOffensiveWords();
    for (const QString& line : Lines(QString::fromLatin1(GetParam().file)))
        EXPECT_FALSE(offensive.IsOffensive(line.section(u'\t', 1))) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Committed, WordLists,
                         testing::Values(WordListFile{"russian.txt", "[а-яё]+", 20000},
                                         WordListFile{"english.txt", "[a-z]+", 5000}),
                         [](const auto& info) { return QString::fromLatin1(info.param.file).section(u'.', 0, 0).toStdString(); });

// The Russian forms are written with ё where the word has it, and the frequent ones come first.
TEST(RussianWordList, WritesYoAndPutsCommonFormsFirst)
{
    QSet<QString> words;
    QSet<QString> top;
    for (const QString& line : Lines(QStringLiteral("russian.txt"))) {
        const QString word = line.section(u'\t', 1);
        words.insert(word);
        if (line.section(u'\t', 0, 0).toInt() <= 200)
            top.insert(word);
    }
    for (const char* word : {"ещё", "её", "всё", "идёт"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(word))) << word;
    for (const char* word : {"еще", "ее", "идет"})
        EXPECT_FALSE(words.contains(QString::fromUtf8(word))) << word;
    for (const char* word : {"и", "в", "не", "на", "что", "я", "он", "была", "которые", "людей"})
        EXPECT_TRUE(top.contains(QString::fromUtf8(word))) << word;
}

// The fragments' anchors: a fragment may sit anywhere in a word unless tied to an end.
TEST(OffensiveFragments, TieOnlyTheEndsTheyMark)
{
    const OffensiveWords fragments = CommittedOffensiveWords();
    const auto offensive = [&](const char* word) { return fragments.IsOffensive(QString::fromUtf8(word)); };
    for (const char* word : {"распиздяй", "нахуй", "fucking", "ass", "бля"})
        EXPECT_TRUE(offensive(word)) << word;
    for (const char* word : {"плохую", "корабля", "хлеба", "колеблется", "командир", "class", "assist"})
        EXPECT_FALSE(offensive(word)) << word;
}

}  // namespace
