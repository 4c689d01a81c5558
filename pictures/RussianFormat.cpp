// SPDX-License-Identifier: GPL-3.0-or-later
#include "RussianFormat.h"

#include <QDateTime>

#include <cmath>

const QLocale& RussianFormat::Locale()
{
    // Made on the first call and then shared, so callers may keep the reference.
    static const QLocale russian = [] {
        QLocale locale(QLocale::Russian, QLocale::Russia);
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale;
    }();
    return russian;
}

QString RussianFormat::DateTime(qint64 msecsSinceEpoch)
{
    // The instant is shown in the system's local time; the fixed pattern takes nothing from
    // Locale().
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString RussianFormat::Date(QDate day)
{
    // An invalid date gives an empty string.
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

QString RussianFormat::Date(qint64 msecsSinceEpoch)
{
    return Date(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).date());
}

QString RussianFormat::Decimal(double value)
{
    // Locale() supplies the decimal comma; QString::number would write 0.4 with a point.
    return Locale().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString RussianFormat::WholeSpeed(double speed)
{
    // std::round takes halves away from zero.
    return QString::number(std::round(speed), 'f', 0);
}
