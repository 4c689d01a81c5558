// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMastery.h"

namespace {

using namespace MasteryRules;

// So a key with enough presses always has its grade, and a slow one is found so.
static_assert(LeastPresses >= KeyFigureRules::GradedFrom);

// What the presses show against the key, however few.
MasteryShortfall WeaknessOf(const KeyFigure& figure, const GradeLimits& gradeLimits)
{
    if (figure.wrong > MostWrong)
        return MasteryShortfall::ManyErrors;
    // Without help.txt every limit is 0, and a limit of 0 masters no key, not even one whose presses
    // a damaged log times at 0 ms.
    if (figure.grade && (*figure.grade < LeastGrade || gradeLimits[LeastGrade - 1] <= 0))
        return MasteryShortfall::Slow;
    return MasteryShortfall::None;
}

// The exercise's counted presses by key, the last first.
std::map<KeyHalf, std::vector<KeyPress>> CountedPresses(const KeyLogRecord& exercise)
{
    std::map<KeyHalf, std::vector<KeyPress>> presses;
    ForEachCountedPress(exercise, [&](KeyHalf half, const KeyPress& press) { presses[half].push_back(press); });
    return presses;
}

}  // namespace

QString ShortfallText(const KeyMastery& mastery)
{
    const KeyFigure& figure = mastery.figure;
    switch (mastery.shortfall) {
    case MasteryShortfall::FewPresses:
        return QStringLiteral("нажатий %1 из %2").arg(figure.presses).arg(LeastPresses);
    case MasteryShortfall::ManyErrors:
        return QStringLiteral("ошибок %1 из %2").arg(figure.wrong).arg(figure.presses);
    case MasteryShortfall::Slow:
        // Slow is given only after the check for enough presses, so the grade is present.
        return QStringLiteral("оценка %1").arg(*figure.grade);
    case MasteryShortfall::None:
        break;
    }
    return {};
}

void MasteryWindow::addOlder(const KeyLogRecord& exercise)
{
    for (auto& [half, older] : CountedPresses(exercise)) {
        std::vector<KeyPress>& presses = presses_[half];
        // The inner min keeps the unsigned subtraction from wrapping. With 14 presses held and 9
        // older ones, room is 6, and the 6 latest of the older go in at the end.
        const std::size_t room = WindowPresses - std::min<std::size_t>(presses.size(), WindowPresses);
        presses.insert(presses.end(), older.begin(), older.begin() + std::min(room, older.size()));
    }
}

void MasteryWindow::addNewer(const KeyLogRecord& exercise)
{
    for (auto& [half, newer] : CountedPresses(exercise)) {
        std::vector<KeyPress>& presses = presses_[half];
        // The new presses go to the front, so the cut below drops the oldest: 18 held and 5 new
        // make 23, and the last 3 go.
        presses.insert(presses.begin(), newer.begin(), newer.end());
        presses.resize(std::min<std::size_t>(presses.size(), WindowPresses));
    }
}

KeyMastery MasteryWindow::mastery(KeyHalf half, const GradeLimits& gradeLimits) const
{
    KeyMastery mastery{KeyFigure{half}};
    if (const auto found = presses_.find(half); found != presses_.end()) {
        KeyFiguresBuilder builder;
        for (const KeyPress& press : found->second)
            builder.count(half, press);
        mastery.figure = builder.finish(gradeLimits).keys.front();
    }
    const MasteryShortfall weakness = WeaknessOf(mastery.figure, gradeLimits);
    mastery.shortfall = mastery.figure.presses < LeastPresses ? MasteryShortfall::FewPresses : weakness;
    mastery.shownWeak = weakness != MasteryShortfall::None;
    return mastery;
}
