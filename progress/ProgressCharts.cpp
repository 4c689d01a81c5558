#include "ProgressCharts.h"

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

// Accepted and not accepted differ in shape as well as colour, for readers who do not tell the
// colours apart.
QScatterSeries* Points(const QColor& colour, QScatterSeries::MarkerShape shape, qreal size)
{
    auto* series = new QScatterSeries;
    series->setColor(colour);
    series->setBorderColor(colour.darker(130));
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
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

}  // namespace

ProgressCharts::ProgressCharts(QWidget* parent)
    : QWidget(parent),
      accepted_(Points(QColor(0x2e, 0x7d, 0x32), QScatterSeries::MarkerShapeCircle, 8)),
      notAccepted_(Points(QColor(0xe6, 0x51, 0x00), QScatterSeries::MarkerShapeRectangle, 7)),
      recentMean_(new QLineSeries),
      errors_(Points(QColor(0x6a, 0x1b, 0x9a), QScatterSeries::MarkerShapeCircle, 6)),
      speedTime_(new QDateTimeAxis),
      errorsTime_(new QDateTimeAxis),
      speedAxis_(new QValueAxis),
      errorsAxis_(new QValueAxis)
{
    QPen meanPen(QColor(0x15, 0x65, 0xc0));
    meanPen.setWidthF(2.5);
    recentMean_->setPen(meanPen);
    recentMean_->setName(QStringLiteral("Среднее последних 10 засчитанных"));
    speedAxis_->setTitleText(QStringLiteral("зн/мин"));
    errorsAxis_->setTitleText(QStringLiteral("ошибок"));
    speedView_ = View(QStringLiteral("График скорости"), {accepted_, notAccepted_, recentMean_}, speedTime_, speedAxis_);
    errorsView_ = View(QStringLiteral("График ошибок"), {errors_}, errorsTime_, errorsAxis_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    speedView_->setMinimumHeight(240);
    errorsView_->setMinimumHeight(160);
    layout->addWidget(speedView_, 3);
    layout->addWidget(errorsView_, 2);
}

void ProgressCharts::draw(const ProgressPlot& plot, const QLocale& locale)
{
    const QString unit = plot.perDay ? QStringLiteral(" (среднее за день)") : QString();
    accepted_->setName(QStringLiteral("Засчитано") + unit);
    notAccepted_->setName(QStringLiteral("Не засчитано") + unit);
    errors_->setName(plot.perDay ? QStringLiteral("Ошибок за день") : QStringLiteral("Ошибок за упражнение"));
    accepted_->replace(plot.accepted);
    notAccepted_->replace(plot.notAccepted);
    recentMean_->replace(plot.recentMean);
    errors_->replace(plot.errors);
    if (!plot.empty()) {
        const auto span = TimeSpan(plot.errors);
        SetSpan(speedTime_, span);
        SetSpan(errorsTime_, span);
    }
    SetHighest(speedAxis_, Highest({&plot.accepted, &plot.notAccepted, &plot.recentMean}));
    SetHighest(errorsAxis_, Highest({&plot.errors}));
    speedView_->setAccessibleDescription(plot.describeSpeed(locale));
    errorsView_->setAccessibleDescription(plot.describeErrors());
}
