// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressCharts.h"

#include "RussianFormat.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr qint64 HalfDay = 12 * 60 * 60 * 1000;
constexpr qint64 TwoDays = 4 * HalfDay;

// Accepted and not accepted differ in shape (or dashes) as well as colour, for readers who do not
// tell the colours apart.
struct Look {
    QColor colour;
    QScatterSeries::MarkerShape shape;
    qreal size;
    Qt::PenStyle line;
};

QScatterSeries* Points(const Look& look)
{
    auto* series = new QScatterSeries;
    series->setColor(look.colour);
    series->setBorderColor(look.colour.darker(130));
    series->setMarkerShape(look.shape);
    series->setMarkerSize(look.size);
    return series;
}

QLineSeries* Line(const QColor& colour, qreal width, Qt::PenStyle style)
{
    auto* series = new QLineSeries;
    QPen pen(colour, width, style);
    pen.setCosmetic(true);
    series->setPen(pen);
    return series;
}

QChartView* View(const QString& name, QList<QAbstractSeries*> series, QDateTimeAxis* time, QValueAxis* values)
{
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setLocale(RussianFormat::Locale());
    chart->setLocalizeNumbers(true);
    time->setTickCount(6);
    values->setLabelFormat(QStringLiteral("%.0f"));
    values->setMin(0);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* one : series) {
        chart->addSeries(one);
        one->attachAxis(time);
        one->attachAxis(values);
    }
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(name);
    return view;
}

// The span of the points' x, widened to a day around a single point.
std::pair<qint64, qint64> TimeSpan(const QList<QPointF>& points)
{
    const auto [first, last] = std::ranges::minmax_element(points, {}, &QPointF::x);
    const qint64 from = qint64(first->x());
    const qint64 to = qint64(last->x());
    return to - from < HalfDay ? std::pair(from - HalfDay, to + HalfDay) : std::pair(from, to);
}

void SetSpan(QDateTimeAxis* axis, std::pair<qint64, qint64> span)
{
    axis->setRange(QDateTime::fromMSecsSinceEpoch(span.first), QDateTime::fromMSecsSinceEpoch(span.second));
    axis->setFormat(span.second - span.first > TwoDays ? QStringLiteral("dd.MM.yy") : QStringLiteral("dd.MM HH:mm"));
}

double Highest(std::initializer_list<const QList<QPointF>*> lists)
{
    double highest = 0;
    for (const QList<QPointF>* points : lists) {
        for (const QPointF& point : *points)
            highest = std::max(highest, point.y());
    }
    return highest;
}

void SetHighest(QValueAxis* axis, double highest)
{
    axis->setRange(0, std::max(1.0, highest * 1.08));
    axis->applyNiceNumbers();
}

QLineSeries* DayLine(const Look& look)
{
    return Line(look.colour, 1, look.line);
}

const Look AcceptedLook{QColor(0x2e, 0x7d, 0x32), QScatterSeries::MarkerShapeCircle, 8, Qt::SolidLine};
const Look NotAcceptedLook{QColor(0xe6, 0x51, 0x00), QScatterSeries::MarkerShapeRectangle, 7, Qt::DashLine};
const Look ErrorsLook{QColor(0x6a, 0x1b, 0x9a), QScatterSeries::MarkerShapeCircle, 6, Qt::SolidLine};

}  // namespace

void ProgressCharts::Figure::draw(const QList<QPointF>& points, bool perDay, const QString& name) const
{
    exercises->setName(name);
    days->setName(name);
    exercises->replace(perDay ? QList<QPointF>() : points);
    days->replace(perDay ? points : QList<QPointF>());
    exercises->setVisible(!perDay);
    days->setVisible(perDay);
}

ProgressCharts::ProgressCharts(QWidget* parent)
    : QWidget(parent),
      accepted_{Points(AcceptedLook), DayLine(AcceptedLook)},
      notAccepted_{Points(NotAcceptedLook), DayLine(NotAcceptedLook)},
      recentMean_(Line(QColor(0x15, 0x65, 0xc0), 2.5, Qt::SolidLine)),
      errors_{Points(ErrorsLook), DayLine(ErrorsLook)},
      speedTime_(new QDateTimeAxis),
      errorsTime_(new QDateTimeAxis),
      speedAxis_(new QValueAxis),
      errorsAxis_(new QValueAxis)
{
    recentMean_->setName(QStringLiteral("Среднее последних 10 засчитанных"));
    speedAxis_->setTitleText(QStringLiteral("зн/мин"));
    errorsAxis_->setTitleText(QStringLiteral("ошибок"));
    speedView_ = View(QStringLiteral("График скорости"),
                      {accepted_.exercises, accepted_.days, notAccepted_.exercises, notAccepted_.days, recentMean_},
                      speedTime_, speedAxis_);
    errorsView_ = View(QStringLiteral("График ошибок"), {errors_.exercises, errors_.days}, errorsTime_, errorsAxis_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    speedView_->setMinimumHeight(240);
    errorsView_->setMinimumHeight(160);
    layout->addWidget(speedView_, 3);
    layout->addWidget(errorsView_, 2);
}

void ProgressCharts::draw(const ProgressPlot& plot)
{
    const QString unit = plot.perDay ? QStringLiteral(" (среднее за день)") : QString();
    accepted_.draw(plot.accepted, plot.perDay, QStringLiteral("Засчитано") + unit);
    notAccepted_.draw(plot.notAccepted, plot.perDay, QStringLiteral("Не засчитано") + unit);
    errors_.draw(plot.errors, plot.perDay,
                 plot.perDay ? QStringLiteral("Ошибок за день") : QStringLiteral("Ошибок за упражнение"));
    recentMean_->replace(plot.recentMean);
    if (!plot.empty()) {
        const auto span = TimeSpan(plot.errors);
        SetSpan(speedTime_, span);
        SetSpan(errorsTime_, span);
    }
    SetHighest(speedAxis_, Highest({&plot.accepted, &plot.notAccepted, &plot.recentMean}));
    SetHighest(errorsAxis_, Highest({&plot.errors}));
    speedView_->setAccessibleDescription(plot.describeSpeed());
    errorsView_->setAccessibleDescription(plot.describeErrors());
}
