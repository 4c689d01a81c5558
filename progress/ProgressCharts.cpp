// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressCharts.h"

#include "ChartScales.h"
#include "RussianFormat.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Half the largest marker with its border, in pixels: the room a point needs at a plot's edge.
constexpr double MarkerRoomPixels = 6;
// Room between two dates under the ticks, in pixels.
constexpr double LabelGap = 12;
// The least room between the ticks of a value axis, in pixels; a larger font takes more.
constexpr double StepHeight = 24;
// Qt Charts cuts an axis's label shorter ("оши...") where it has less than its text's height and
// 4 px above and below, or a title less than its text's width and 2 px at either end; a pixel
// more keeps rounding from cutting.
constexpr double LabelPadding = 4 + 1;
constexpr double TitlePadding = 2 + 1;

// The width of the longest label of a time axis, "14.12.24".
int LabelWidth(const QAbstractAxis* time)
{
    return QFontMetrics(time->labelsFont()).horizontalAdvance(QStringLiteral("00.00.00"));
}

// A plot's size; before its chart's first layout, a plot of the window's usual size.
QSizeF PlotSize(const QChartView* view)
{
    const QSizeF size = view->chart()->plotArea().size();
    return size.isEmpty() ? QSizeF(880, 200) : size;
}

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

QChartView* View(const QString& name, QList<QAbstractSeries*> series, QCategoryAxis* time, QValueAxis* values)
{
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setLocale(RussianFormat::Locale());
    chart->setLocalizeNumbers(true);
    time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    values->setLabelFormat(QStringLiteral("%.0f"));
    values->setTickType(QValueAxis::TicksDynamic);
    values->setTickAnchor(0);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    // The last tick's label stands centred on the plot's right edge: room for its right half.
    chart->setMargins(QMargins(4, 4, 4 + LabelWidth(time) / 2, 4));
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

// The extremes of the points' x.
std::pair<qint64, qint64> TimeSpan(const QList<QPointF>& points)
{
    const auto [first, last] = std::ranges::minmax_element(points, {}, &QPointF::x);
    return {qint64(first->x()), qint64(last->x())};
}

void SetTime(QCategoryAxis* axis, const ChartScales::Time& time)
{
    if (axis->categoriesLabels() == time.labels && axis->min() == double(time.from) && axis->max() == double(time.to))
        return;
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    // Each tick ends a category and carries its label; the first category is the tick alone.
    axis->setStartValue(double(time.from) - 1);
    for (qsizetype i = 0; i < time.ticks.size(); ++i)
        axis->append(time.labels[i], double(time.ticks[i]));
    axis->setRange(double(time.from), double(time.to));
    axis->setTitleText(time.day);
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

// The room between two ticks of a value axis: its labels' height and their padding, 24 px at least.
double StepOf(const QAbstractAxis* values)
{
    return std::max(StepHeight, QFontMetricsF(values->labelsFont()).height() + 2 * LabelPadding);
}

void SetValues(QValueAxis* axis, double highest, QSizeF plot)
{
    const ChartScales::Values values =
        ChartScales::ValuesOf(highest, MarkerRoomPixels / plot.height(), int(plot.height() / StepOf(axis)));
    axis->setTickInterval(values.step);
    axis->setRange(values.min, values.top);
}

// The height at which a chart shows every axis title and tick label whole: what its margins, legend
// and axes take, and a plot as tall as its value axis's title is long and two steps at least.
int WholeHeight(const QChartView* view)
{
    const QChart* chart = view->chart();
    const QAbstractAxis* values = chart->axes(Qt::Vertical).front();
    const double title = QFontMetricsF(values->titleFont()).horizontalAdvance(values->titleText()) + 2 * TitlePadding;
    const double plot = std::max(title, 2 * StepOf(values));
    return int(std::ceil(chart->effectiveSizeHint(Qt::MinimumSize).height() + 2 * view->frameWidth() + plot));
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
      speedTime_(new QCategoryAxis),
      errorsTime_(new QCategoryAxis),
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
    layout->addWidget(speedView_, 3);
    layout->addWidget(errorsView_, 2);
    // Queued: a range set while the chart lays itself out is overridden by that layout.
    for (const QChartView* view : {speedView_, errorsView_})
        connect(view->chart(), &QChart::plotAreaChanged, this, &ProgressCharts::layOutAxes, Qt::QueuedConnection);
}

void ProgressCharts::draw(const ProgressPlot& plot)
{
    const QString unit = plot.perDay ? QStringLiteral(" (среднее за день)") : QString();
    accepted_.draw(plot.accepted, plot.perDay, QStringLiteral("Засчитано") + unit);
    notAccepted_.draw(plot.notAccepted, plot.perDay, QStringLiteral("Не засчитано") + unit);
    errors_.draw(plot.errors, plot.perDay,
                 plot.perDay ? QStringLiteral("Ошибок за день") : QStringLiteral("Ошибок за упражнение"));
    recentMean_->replace(plot.recentMean);
    if (!plot.empty())
        span_ = TimeSpan(plot.errors);
    highestSpeed_ = Highest({&plot.accepted, &plot.notAccepted, &plot.recentMean});
    highestErrors_ = Highest({&plot.errors});
    layOutAxes();
    speedView_->setAccessibleDescription(plot.describeSpeed());
    errorsView_->setAccessibleDescription(plot.describeErrors());
}

// Both charts share one axis of time, laid out for the narrower plot.
void ProgressCharts::layOutAxes()
{
    const QSizeF speedPlot = PlotSize(speedView_);
    const QSizeF errorsPlot = PlotSize(errorsView_);
    if (span_) {
        const double width = std::min(speedPlot.width(), errorsPlot.width());
        const int maxTicks = int(width / (LabelWidth(speedTime_) + LabelGap)) + 1;
        const ChartScales::Time time =
            ChartScales::TimeOf(span_->first, span_->second, MarkerRoomPixels / width, maxTicks);
        SetTime(speedTime_, time);
        SetTime(errorsTime_, time);
    }
    SetValues(speedAxis_, highestSpeed_, speedPlot);
    SetValues(errorsAxis_, highestErrors_, errorsPlot);
    keepWhole();
}

// No less than whole, nor than the heights the charts read best at where the screen has room.
void ProgressCharts::keepWhole()
{
    const QList<std::pair<QChartView*, int>> least{{speedView_, 240}, {errorsView_, 160}};
    for (const auto& [view, comfortable] : least) {
        const int height = std::max(comfortable, WholeHeight(view));
        if (view->minimumHeight() != height)
            view->setMinimumHeight(height);
    }
}
