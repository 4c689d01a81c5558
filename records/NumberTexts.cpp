// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberTexts.h"

#include "ExerciseClock.h"

NumberTexts::NumberTexts(const QLocale& locale) : separator_(locale.decimalPoint()) {}

QString NumberTexts::elapsed(qint64 tenThousandths) const
{
    QString text = QString::number(tenThousandths / TicksPerSecond);
    QString fraction = QString::number(tenThousandths % TicksPerSecond).rightJustified(4, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += separator_ + fraction;
    return text;
}

QString NumberTexts::average(double seconds) const
{
    QString text = QString::number(seconds, 'g', 15);
    text.replace(QLatin1Char('.'), separator_);
    return text;
}

// The separator is looked for among the characters first .. 10 (counted from 1). The user's own
// separator is sought, not a comma alone, so a period locale shows "1.5" and never "1.5,0".
QString NumberTexts::TrimToTenths(const QString& text, int first) const
{
    const int last = qMin(10, int(text.size()));
    const int from = qMax(first, 1) - 1;
    const int found = text.left(last).indexOf(separator_, from);
    if (found >= 0 && found + int(separator_.size()) <= last)
        return text.left(found + separator_.size() + 1);
    return text + zeroTenths().mid(1);
}

QString NumberTexts::averageShown(double seconds) const
{
    return TrimToTenths(average(seconds), 1);
}

QString NumberTexts::zeroTenths() const
{
    return QLatin1Char('0') + separator_ + QLatin1Char('0');
}
