// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Dates and numbers as the windows show them: Russian whatever the system's settings, as all of
// their text is. The progress window's CSV keeps formats of its own, for spreadsheets.
namespace RussianFormat {

// Russian, without digit grouping: a speed reads "1200" as in the summary.
const QLocale& Locale();
// "14.12.2024 09:05:07"
QString DateTime(qint64 msecsSinceEpoch);
// "14.12.2024"
QString Date(QDate day);
QString Date(qint64 msecsSinceEpoch);
// The shortest text that reads back as the value: "0,4".
QString Decimal(double value);
// A speed as the windows show it: a whole number, halves rounded away from zero.
QString WholeSpeed(double speed);

}  // namespace RussianFormat
