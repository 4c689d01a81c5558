// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseTexts.h"

#include "CourseOrder.h"
#include "KeyTexts.h"
#include "Rules.h"

#include <QStringList>

namespace {

// The presses a key's verdict is judged over.
QString Judged()
{
    // The figures come from the rules' own constants, so the wording follows when a limit changes.
    return QStringLiteral("по последним %1 нажатиям за %2 дней, в любом режиме")
        .arg(MasteryRules::WindowPresses)
        .arg(RecentPractice::Days);
}

}  // namespace

QString CourseTexts::Level(const Course& course)
{
    // Any layout other than Latin is worded as Russian.
    const QString layout = course.layout() == Layout::Latin ? QStringLiteral("латинские буквы") : QStringLiteral("русские буквы");
    // A passed course returns here, so the count and the next key below are told only of a course
    // still under way.
    if (course.passed())
        return QStringLiteral("Курс, %1: пройден.").arg(layout);
    QString level = QStringLiteral("Курс, %1: %2 из %3")
                        .arg(layout)
                        .arg(course.level())
                        .arg(CourseOrder::Keys(course.layout()).size());
    // At the last level no key is left to open: the course is passed next.
    if (const std::optional<KeyHalf> next = course.nextKey())
        level += QStringLiteral(", следующая ") + QuotedName(*next);
    return level + u'.';
}

QString CourseTexts::NotMastered(const Course& course)
{
    QStringList keys;
    // The two-string arg() fills both markers in one pass, so a percent sign in a key's name is
    // never taken for a marker.
    for (const KeyMastery& key : course.notMastered())
        keys.append(QStringLiteral("%1 (%2)").arg(QuotedName(key.figure.half), ShortfallText(key)));
    // Without this return, a course with every open key mastered would yield the heading with an
    // empty list after it.
    if (keys.isEmpty())
        return {};
    return QStringLiteral("Ещё не освоены: %1.").arg(keys.join(QStringLiteral(", ")));
}

QString CourseTexts::LevelChoice(Layout layout, int level)
{
    const std::span<const KeyHalf> order = CourseOrder::Keys(layout);
    // The first level opens several keys at once, so all of them are named; each later level adds
    // one, the key at index level - 1: level 5 names order[4]. The level must lie between 1 and
    // order.size(), as a span does not check its bounds.
    const std::span<const KeyHalf> named = level == CourseOrder::FirstOpen ? order.first(std::size_t(level))
                                                                            : order.subspan(std::size_t(level - 1), 1);
    return QStringLiteral("%1 — %2 из %3").arg(QuotedNames(named)).arg(level).arg(order.size());
}

QString CourseTexts::Explained()
{
    using namespace MasteryRules;
    // The arg() calls fill the markers from the lowest number up, so their order must match the
    // text: days come first here, while Judged() puts the presses first.
    return QStringLiteral("С этого уровня курс продолжится при следующем нажатии СТАРТ. Клавиша освоена, когда её "
                          "последних нажатий за %1 дней (не больше %2, в любом режиме) не меньше %3, ошибок среди них "
                          "не больше %4, а оценка по ним не ниже %5. Выбранные период и режим на курс не влияют.")
        .arg(RecentPractice::Days)
        .arg(WindowPresses)
        .arg(LeastPresses)
        .arg(MostWrong)
        .arg(LeastGrade);
}

QString CourseTexts::Verdict(const KeyMastery& key)
{
    return key.mastered() ? QStringLiteral("освоена") : ShortfallText(key);
}

QString CourseTexts::VerdictTold(const KeyMastery& key)
{
    // Both verdicts end with the same window, since the course's presses are not those of the
    // period chosen on the page.
    const QString window = QStringLiteral(" (последние %1)").arg(KeyTexts::Presses(MasteryRules::WindowPresses));
    if (key.mastered())
        return QStringLiteral("в курсе освоена") + window;
    return QStringLiteral("в курсе не освоена: ") + ShortfallText(key) + window;
}

QString CourseTexts::Describe(KeyHalf half, const KeyFigure* figure, const KeyMastery* course)
{
    // The figure may be null, as when KeyHalfButton is constructed; a null course leaves the
    // period's text without a verdict.
    const QString text = KeyTexts::Describe(half, figure);
    return course ? text + QStringLiteral(" за период; ") + VerdictTold(*course) : text;
}

QString CourseTexts::GradeBesideCourse()
{
    return KeyTexts::GradeColumn() + QStringLiteral(". Освоена ли клавиша в курсе, показывает столбец «Курс»: ") + Judged();
}

QString CourseTexts::CourseColumn()
{
    using namespace MasteryRules;
    // Judged() arrives with its own markers already filled, so the later calls reach only %2 to
    // %4.
    return QStringLiteral("Освоена ли клавиша в курсе: %1 (нужно не меньше %2 нажатий, ошибок не больше %3, оценка по "
                          "ним не ниже %4). Оценка в столбце «Оценка» — за выбранный период")
        .arg(Judged())
        .arg(LeastPresses)
        .arg(MostWrong)
        .arg(LeastGrade);
}
