// SPDX-License-Identifier: GPL-3.0-or-later
// The committed sentences (assets/sentences) keep the promises of their README: each stage
// teaches its signs on top of the stages before it, and every word is a known, decent word,
// the Russian ones spelt with ё where they have it.
#include <algorithm>
#include <ostream>

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <hunspell.h>

#include "CommittedAssets.h"

namespace {

constexpr int kStages = 4;
constexpr qsizetype kShortest = 20;
constexpr qsizetype kLongest = 120;

// The second column of a ranked word list.
QSet<QString> ListedWords(const char* file)
{
    QSet<QString> words;
    for (const QString& line : AssetLines(QStringLiteral("words/") + QString::fromLatin1(file)))
        words.insert(line.section(u'\t', 1));
    return words;
}

const QSet<QString>& RussianWords()
{
    static const QSet<QString> words = ListedWords("russian.txt");
    return words;
}

const QSet<QString>& EnglishWords()
{
    static const QSet<QString> words = ListedWords("english.txt");
    return words;
}

class RussianDictionary {
public:
    RussianDictionary()
        : handle_(Hunspell_create(PALTSEBEG_RUSSIAN_DICTIONARY ".aff", PALTSEBEG_RUSSIAN_DICTIONARY ".dic"))
    {
    }
    ~RussianDictionary() { Hunspell_destroy(handle_); }
    RussianDictionary(const RussianDictionary&) = delete;
    RussianDictionary& operator=(const RussianDictionary&) = delete;

    // The words are handed over as UTF-8, so a dictionary in another encoding spells none.
    bool ReadsUtf8() const { return QByteArray(Hunspell_get_dic_encoding(handle_)) == "UTF-8"; }
    bool Spells(const QString& word) const { return Hunspell_spell(handle_, word.toUtf8().constData()) != 0; }

private:
    Hunhandle* handle_;
};

const RussianDictionary& Dictionary()
{
    static const RussianDictionary dictionary;
    return dictionary;
}

// Why a Russian word may not stand, or nothing: the dictionary takes it as written (a capital at
// a sentence's start, a hyphen inside), and no part of it is a form that russian.txt knows only
// with ё.
QString RussianWordFault(const QString& word)
{
    if (!Dictionary().ReadsUtf8())
        return QStringLiteral("the Russian dictionary is not in UTF-8");
    if (!Dictionary().Spells(word))
        return QStringLiteral("«%1» is not in the Russian dictionary").arg(word);
    for (const QString& part : word.toLower().split(u'-')) {
        if (RussianWords().contains(part))
            continue;
        for (qsizetype i = part.indexOf(u'е'); i >= 0; i = part.indexOf(u'е', i + 1)) {
            const QString withYo = QString(part).replace(i, 1, u'ё');
            if (RussianWords().contains(withYo))
                return QStringLiteral("«%1» is written «%2»").arg(part, withYo);
        }
    }
    return {};
}

QString EnglishWordFault(const QString& word)
{
    for (const QString& part : word.toLower().split(u'-'))
        if (!EnglishWords().contains(part))
            return QStringLiteral("«%1» is not in english.txt").arg(part);
    return {};
}

struct Language {
    const char* file;
    const char* letters;       // a class of a regular expression
    const char* numberSigns;   // what the last stage teaches
    qsizetype leastPerStage;
    QString (*wordFault)(const QString& word);
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.file;
}

const Language kRussian{"russian.txt", "а-яёА-ЯЁ", "0123456789№", 100, RussianWordFault};
const Language kEnglish{"english.txt", "a-zA-Z", "0123456789", 50, EnglishWordFault};

// The signs a stage adds to those of the stages before it.
QString StageSigns(const Language& language, int stage)
{
    static const char* const signs[] = {".", ",", "?!:;\"-"};
    return QString::fromUtf8(stage < kStages ? signs[stage - 1] : language.numberSigns);
}

// A hyphen joins two letters ("кто-то") or, with a space each side, stands as a dash.
bool HyphenFits(const QString& sentence, qsizetype at)
{
    const QChar before = at > 0 ? sentence[at - 1] : QChar();
    const QChar after = at + 1 < sentence.size() ? sentence[at + 1] : QChar();
    return (before.isLetter() && after.isLetter()) || (before == u' ' && after == u' ');
}

// Why a sentence of a stage breaks the stages' promises, or nothing.
QString ShapeFault(const Language& language, int stage, const QString& sentence)
{
    if (sentence.size() < kShortest || sentence.size() > kLongest)
        return QStringLiteral("%1 characters").arg(sentence.size());
    QString taught;
    for (int s = 1; s <= stage; ++s)
        taught += StageSigns(language, s);
    const QRegularExpression letter(QStringLiteral("^[%1]$").arg(QString::fromUtf8(language.letters)));
    for (const QChar c : sentence)
        if (c != u' ' && !taught.contains(c) && !letter.match(QString(c)).hasMatch())
            return QStringLiteral("«%1» is not taught by stage %2").arg(c).arg(stage);
    const QString own = StageSigns(language, stage);
    if (std::none_of(own.begin(), own.end(), [&](QChar c) { return sentence.contains(c); }))
        return QStringLiteral("nothing of what stage %1 adds").arg(stage);
    // A sentence may end in a quotation that asks or exclaims: «сказал: "Всем привет!"».
    static const QRegularExpression whole(QStringLiteral("^\"?\\p{Lu}.*(\\.|[!?]\"?)$"));
    if (!whole.match(sentence).hasMatch())
        return QStringLiteral("not a capital first and . ! or ? last");
    static const QRegularExpression smallAfterStop(QStringLiteral("\\. (?!\"?\\p{Lu})"));
    if (smallAfterStop.match(sentence).hasMatch())
        return QStringLiteral("a small letter after a full stop");
    if (sentence.contains(QStringLiteral("  ")))
        return QStringLiteral("two spaces");
    for (qsizetype i = sentence.indexOf(u'-'); i >= 0; i = sentence.indexOf(u'-', i + 1))
        if (!HyphenFits(sentence, i))
            return QStringLiteral("a hyphen neither in a word nor a dash");
    if (sentence.count(u'"') % 2 != 0)
        return QStringLiteral("a quotation left open");
    return {};
}

QString SentenceFault(const Language& language, int stage, const QString& sentence)
{
    if (const QString fault = ShapeFault(language, stage, sentence); !fault.isEmpty())
        return fault;
    static const OffensiveWords offensive = CommittedOffensiveWords();
    static const QRegularExpression wordPattern(QStringLiteral("\\p{L}+(-\\p{L}+)*"));
    for (auto words = wordPattern.globalMatch(sentence); words.hasNext();) {
        const QString word = words.next().captured();
        for (const QString& part : word.toLower().split(u'-'))
            if (offensive.IsOffensive(part))
                return QStringLiteral("«%1» is offensive").arg(part);
        if (const QString fault = language.wordFault(word); !fault.isEmpty())
            return fault;
    }
    return {};
}

class Sentences : public testing::TestWithParam<Language> {};

// Every line is "STAGE<TAB>SENTENCE", the stages in order and each well filled, no sentence twice,
// and every sentence keeps to what its stage teaches.
TEST_P(Sentences, FillEachStageWithSentencesOfWhatItTeaches)
{
    static const QRegularExpression linePattern(QStringLiteral("^([1-%1])\t(.*)$").arg(kStages));
    const QStringList lines = AssetLines(QStringLiteral("sentences/") + QString::fromLatin1(GetParam().file));
    int counts[kStages] = {};
    int previousStage = 1;
    QSet<QString> seen;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto match = linePattern.match(lines[i]);
        ASSERT_TRUE(match.hasMatch()) << "line " << i + 1 << ": " << lines[i].toStdString();
        const int stage = match.captured(1).toInt();
        const QString sentence = match.captured(2);
        EXPECT_GE(stage, previousStage) << "line " << i + 1;
        previousStage = stage;
        ++counts[stage - 1];
        EXPECT_FALSE(seen.contains(sentence)) << sentence.toStdString();
        seen.insert(sentence);
        const QString fault = SentenceFault(GetParam(), stage, sentence);
        EXPECT_TRUE(fault.isEmpty()) << "line " << i + 1 << ": " << sentence.toStdString() << ": "
                                     << fault.toStdString();
    }
    for (int stage = 1; stage <= kStages; ++stage)
        EXPECT_GE(counts[stage - 1], GetParam().leastPerStage) << "stage " << stage;
}

INSTANTIATE_TEST_SUITE_P(Committed, Sentences, testing::Values(kRussian, kEnglish),
                         [](const auto& info) { return QString::fromLatin1(info.param.file).section(u'.', 0, 0).toStdString(); });

struct Flawed {
    const Language* language;
    int stage;
    const char* sentence;
    const char* fault;  // a part of the fault found, or "" for a sentence that stands
};

void PrintTo(const Flawed& flawed, std::ostream* out)
{
    *out << flawed.language->file << " stage " << flawed.stage << ": " << flawed.sentence;
}

class SentenceChecks : public testing::TestWithParam<Flawed> {};

// The checks above find the faults a sentence written by hand is likely to have, and pass one
// that has none.
TEST_P(SentenceChecks, FindTheFaultOrNone)
{
    const QString fault = SentenceFault(*GetParam().language, GetParam().stage, QString::fromUtf8(GetParam().sentence));
    const QString expected = QString::fromUtf8(GetParam().fault);
    if (expected.isEmpty())
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    else
        EXPECT_TRUE(fault.contains(expected)) << "found: " << fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SentenceChecks,
    testing::Values(Flawed{&kRussian, 3, "Кто-то спросил: \"Ты ещё не спишь?\"", ""},
                    Flawed{&kRussian, 4, "Трамвай № 7 идёт до вокзала 20 минут.", ""},
                    Flawed{&kEnglish, 3, "Where is the well-known old bridge?", ""},
                    Flawed{&kRussian, 1, "Мама мыла раму, а кот спал.", "«,» is not taught by stage 1"},
                    Flawed{&kRussian, 2, "Мы уже выспались, а он еще спит.", "«еще» is written «ещё»"},
                    Flawed{&kRussian, 1, "Кот спол на тёплом окне.", "«спол» is not in the Russian dictionary"},
                    Flawed{&kEnglish, 1, "The cat sleeps on the windowsil.", "«windowsil» is not in english.txt"},
                    Flawed{&kEnglish, 4, "Our room is № 5 on the left.", "«№» is not taught by stage 4"},
                    Flawed{&kRussian, 2, "Мы пошли домой и легли спать.", "nothing of what stage 2 adds"},
                    Flawed{&kRussian, 1, "мы пошли домой и легли спать.", "a capital first"},
                    Flawed{&kRussian, 1, "Мы пошли домой. потом легли спать.", "a small letter after a full stop"},
                    Flawed{&kRussian, 3, "Мы пошли домой -потом легли спать.", "a hyphen"},
                    Flawed{&kRussian, 1, "Мы спали.", "9 characters"}));

}  // namespace
