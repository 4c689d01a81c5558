// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseModeHint.h"

#include "CourseOrder.h"
#include "FingerHint.h"

#include <QStringList>

namespace {

// "Курс русских букв", "Курс латинских букв"
QString CourseName(Layout layout)
{
    // Every layout other than Latin takes the Russian name.
    return layout == Layout::Latin ? QStringLiteral("Курс латинских букв") : QStringLiteral("Курс русских букв");
}

// "8 из 33"
QString LevelOf(const Course& course)
{
    return QStringLiteral("%1 из %2").arg(course.level()).arg(CourseOrder::Keys(course.layout()).size());
}

// "а о в л"
QString Names(std::span<const KeyHalf> keys)
{
    QStringList names;
    for (const KeyHalf key : keys)
        names.append(key.name());
    return names.join(u' ');
}

// When a level is done: by the mastery rule, or by the number of exercises at it.
QString LevelDone()
{
    // Begins in lower case because it ends a sentence that both callers' texts start. The numbers
    // come from the rules, so the hint follows when they change.
    return QStringLiteral("когда каждая открытая клавиша наберётся не медленнее оценки %1 и почти без ошибок, "
                          "или после %2 упражнений.")
        .arg(MasteryRules::LeastGrade)
        .arg(CourseRules::ExercisesToOpen);
}

}  // namespace

QString CourseModeHint(const Course& course)
{
    const QString name = CourseName(course.layout());
    // Asked before the next key, because at the last level nextKey() is none both before and after
    // the course is passed.
    if (course.passed())
        return QStringLiteral("%1 пройден: открыто %2. Упражнения идут дальше как тренировка слабых клавиш: вокруг "
                              "клавиш, которые по журналу нажатий набираются хуже всего, с заглавными буквами.")
            .arg(name, LevelOf(course));
    // Passing the texts to one arg() call fills the places in a single pass, so a percent sign
    // inside a text is not taken for a place.
    const QString open = QStringLiteral("%1: открыто %2 (%3). ").arg(name, LevelOf(course), Names(course.openKeys()));
    if (const std::optional<KeyHalf> next = course.nextKey())
        return open + QStringLiteral("Следующая клавиша %1, %2. Она откроется, ").arg(QuotedName(*next), FingerOf(*next)) +
               LevelDone();
    return open + QStringLiteral("Новых клавиш больше нет. Курс будет пройден, ") + LevelDone();
}
