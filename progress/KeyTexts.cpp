// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyTexts.h"

#include "LearnerFiles.h"

#include <QStringList>

// Turns key figures, letter pairs and key log troubles into the Russian texts shown to the
// learner. The functions keep no state and build each text from their arguments alone; Describe
// takes its count from Presses, and CommonWrong its character from Typed. Nothing is sorted here:
// WeakKeys and SlowPairs tell their items in the order given, so the caller's order decides what
// is named first. Absent figures, grades and wrong characters are checked for before they are
// read.
QString KeyTexts::Presses(int count)
{
    const int lastTwo = count % 100;
    const int last = count % 10;
    // The teens go first, since their last digit misleads: 12 and 112 take "нажатий", while 22
    // takes "нажатия" and 21 "нажатие".
    const bool teens = lastTwo >= 11 && lastTwo <= 14;
    const QString word = teens ? QStringLiteral("нажатий")
                         : last == 1 ? QStringLiteral("нажатие")
                         : last >= 2 && last <= 4 ? QStringLiteral("нажатия")
                                                  : QStringLiteral("нажатий");
    return QString::number(count) + QLatin1Char(' ') + word;
}

QString KeyTexts::Describe(KeyHalf half, const KeyFigure* figure)
{
    QString text = half.label() + QStringLiteral(": ");
    // The null check must come first; a key never pressed and one pressed too seldom for a grade
    // read the same.
    if (!figure || !figure->grade)
        text += QStringLiteral("мало данных");
    else
        text += QStringLiteral("%1, медиана %2 мс, ошибок %3 %, оценка %4")
                    .arg(Presses(figure->presses))
                    .arg(figure->medianMilliseconds())
                    .arg(figure->errorPercent())
                    .arg(*figure->grade);
    return text;
}

QString KeyTexts::GradeColumn()
{
    return QStringLiteral("Оценка за выбранный период");
}

QString KeyTexts::WeakKeys(const KeyFigures& figures)
{
    constexpr int Shown = 3;
    QStringList weakest;
    for (const KeyFigure& key : figures.keys) {
        // Keys without a grade come last, so the first of them ends the search; with two graded
        // keys, two are named.
        if (!key.graded() || weakest.size() == Shown)
            break;
        weakest.append(key.half.label());
    }
    // Covers both no keys at all and keys of which none is graded.
    if (weakest.isEmpty())
        return QStringLiteral("Слабые клавиши: — (нужно не меньше %1 нажатий на клавишу)").arg(KeyFigureRules::GradedFrom);
    return QStringLiteral("Слабые клавиши: ") + weakest.join(QStringLiteral(", "));
}

QString KeyTexts::SlowPairs(const std::vector<LetterPairFigure>& pairs)
{
    // An empty list would leave the heading alone, so the caller hides the line in that case.
    QStringList told;
    for (const LetterPairFigure& pair : pairs)
        told.append(QStringLiteral("«%1» %2 мс").arg(pair.letters).arg(pair.medianMilliseconds()));
    return QStringLiteral("Медленные сочетания: ") + told.join(QStringLiteral(", "));
}

QString KeyTexts::Errors(const KeyFigures& figures)
{
    // Each count is picked by its kind's name, so the order of the text doesn't hang on the enum's
    // order.
    const auto& n = figures.wrongByKind;
    return QStringLiteral("Ошибки: не та раскладка %1, Shift %2, соседняя клавиша %3, другие %4")
        .arg(n[std::size_t(WrongPress::OtherLayout)])
        .arg(n[std::size_t(WrongPress::Shift)])
        .arg(n[std::size_t(WrongPress::Neighbour)])
        .arg(n[std::size_t(WrongPress::Other)]);
}

QString KeyTexts::UnreadLines(int count)
{
    return QStringLiteral("Не прочитано строк журнала клавиш: %1").arg(count);
}

QString KeyTexts::Unwritable(AppendBlock why)
{
    const QString reason = [why] {
        switch (why) {
        case AppendBlock::Folder:
            return QStringLiteral("это папка");
        case AppendBlock::ReadOnlyFile:
            return QStringLiteral("файл только для чтения");
        case AppendBlock::ReadOnlyFolder:
            return QStringLiteral("нет прав на запись в папку");
        case AppendBlock::ReadOnlyDisk:
            return QStringLiteral("диск только для чтения");
        // Leaves the switch for the general reason below it, which also serves a value not listed.
        case AppendBlock::Unopenable:
            break;
        }
        return QStringLiteral("файл не открывается для записи");
    }();
    return QStringLiteral("Журнал клавиш %1 нельзя записать: %2.").arg(LearnerFiles::KeyLog, reason);
}

QString KeyTexts::DamagedLines(int count)
{
    return QStringLiteral("Повреждено строк журнала клавиш: %1").arg(count);
}

QString KeyTexts::Typed(QChar typed)
{
    // Backspace, Enter and Esc are control characters and a space shows nothing, so these are
    // named; others stand for themselves.
    switch (typed.unicode()) {
    case 8:
        return QStringLiteral("Backspace");
    case 13:
        return QStringLiteral("Enter");
    case 27:
        return QStringLiteral("Esc");
    case u' ':
        return QStringLiteral("пробел");
    default:
        return QString(typed);
    }
}

QString KeyTexts::CommonWrong(const KeyFigure& figure)
{
    // The kind is read only when there is a wrong character for it to describe.
    if (!figure.commonWrong)
        return {};
    return QStringLiteral("%1 (%2)").arg(Typed(*figure.commonWrong), WrongPressName(figure.commonWrongKind));
}
