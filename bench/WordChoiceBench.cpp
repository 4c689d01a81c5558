// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing the text window's next line of words from the Russian list: reading the list and the
// fragments, learning the letter chain, filtering the list by the open letters, drawing a line.
#include "CourseOrder.h"
#include "FileBytes.h"
#include "OffensiveWords.h"
#include "PseudoWords.h"
#include "WordChoice.h"
#include "WordList.h"

#include <benchmark/benchmark.h>

namespace {

QString WordsFile(const char* name)
{
    return QStringLiteral(PALTSEBEG_ASSETS "/words/") + QString::fromLatin1(name);
}

const WordList& Russian()
{
    static const WordList list = WordList::Load(WordsFile("russian.txt"));
    return list;
}

const PseudoWords& Chain()
{
    static const PseudoWords chain(Russian(), OffensiveWords::Load(WordsFile("offensive.txt")));
    return chain;
}

QString OpenLetters(int level)
{
    return LettersOf(CourseOrder::Keys(Layout::Russian).first(level));
}

// The weak-key practice's focus: five weak keys and three slow pairs.
const WordFocus Focus{QStringLiteral("жэщхю"), {QStringLiteral("ст"), QStringLiteral("ол"), QStringLiteral("пр")}};

void ParseList(benchmark::State& state)
{
    const QByteArray bytes = ReadFileBytes(WordsFile("russian.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(WordList::Parse(bytes));
}
BENCHMARK(ParseList)->Unit(benchmark::kMillisecond);

void LearnChain(benchmark::State& state)
{
    const OffensiveWords offensive = OffensiveWords::Load(WordsFile("offensive.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(PseudoWords(Russian(), offensive));
}
BENCHMARK(LearnChain)->Unit(benchmark::kMillisecond);

// Filtering the list by a course level's open letters (the argument) or all of them.
void FilterList(benchmark::State& state)
{
    const QString letters = OpenLetters(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WordChoice(Russian(), letters, Chain()));
}
BENCHMARK(FilterList)->Arg(4)->Arg(33)->Unit(benchmark::kMillisecond);

// One line around the focus, at a course level (4: pseudo-words fill) or over all letters.
void DrawLine(benchmark::State& state)
{
    const WordChoice choice(Russian(), OpenLetters(int(state.range(0))), Chain());
    ExerciseRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(choice.drawLine(Focus, random));
}
BENCHMARK(DrawLine)->Arg(4)->Arg(12)->Arg(33)->Unit(benchmark::kMillisecond);

// All of it from the files, as the first line after the text window opens.
void FirstLineFromTheFiles(benchmark::State& state)
{
    for (auto _ : state) {
        const WordList list = WordList::Load(WordsFile("russian.txt"));
        const WordChoice choice(list, OpenLetters(33), PseudoWords(list, OffensiveWords::Load(WordsFile("offensive.txt"))));
        ExerciseRandom random(1);
        benchmark::DoNotOptimize(choice.drawLine(Focus, random));
    }
}
BENCHMARK(FirstLineFromTheFiles)->Unit(benchmark::kMillisecond);

}  // namespace
