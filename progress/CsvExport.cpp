// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvExport.h"

#include "ExerciseModes.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace {

// Builds the whole CSV text in memory: CsvOf writes the header, then Line turns each chosen record
// into fields. Decimal commas need no quoting because semicolons part the fields.
QString Decimal(double value, int digits)
{
    return QString::number(value, 'f', digits).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A field with a separator, a quote or a line end is quoted, its quotes doubled.
QString Field(QString text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    // The text a"b becomes "a""b".
    return QLatin1Char('"') + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString Line(const ResultsRecord& record)
{
    const std::optional<double> speed = record.speed();
    // The seven fields must stay in the order of the header row in CsvOf. A missing speed leaves
    // its field empty, so later columns do not shift.
    return QStringList{
        Field(record.time ? QDateTime::fromMSecsSinceEpoch(*record.time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                          : record.unreadStamp),
        speed ? Decimal(*speed, 1) : QString(),
        Decimal(record.seconds(), record.exact() ? 3 : QLocale::FloatingPointShortest),
        QString::number(record.errors),
        record.grade ? QString::number(*record.grade) : QStringLiteral("не засчитан"),
        ExerciseModes::DrawnIn(record),
        record.exact() ? QStringLiteral("точно") : QStringLiteral("по журналу"),
    }.join(QLatin1Char(';'));
}

}  // namespace

QByteArray CsvOf(const QList<ResultsRecord>& records, const QList<qsizetype>& rows)
{
    QString text = QStringLiteral("\uFEFFДата;Скорость, зн/мин;Секунд на символ;Ошибок;Оценка;Режим;Источник скорости\r\n");
    // The rows set both the choice and the order of records, and must be valid indices into them;
    // with no rows only the header is written.
    for (const qsizetype row : rows)
        text += Line(records[row]) + QStringLiteral("\r\n");
    return text.toUtf8();
}
