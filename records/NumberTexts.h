// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// Number texts as the user's regional settings write them: the decimal separator is the
// locale's, there is no digit grouping and no exponent for the values the trainer shows.
class NumberTexts {
public:
    explicit NumberTexts(const QLocale& locale);

    // Exact, up to four decimals, trailing zeros dropped, no separator for whole seconds.
    QString elapsed(qint64 tenThousandths) const;
    // Rounded to 15 significant digits, trailing zeros dropped.
    QString average(double seconds) const;
    // Shapes a number text for display: one digit after the separator, cut without rounding.
    QString TrimToTenths(const QString& text, int first) const;
    // An average as the exercise window and the results log show it: cut to tenths ("0,8").
    QString averageShown(double seconds) const;
    // "0,0" under Russian settings.
    QString zeroTenths() const;

private:
    QString separator_;
};
