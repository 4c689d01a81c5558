#pragma once

#include "ProgressPlot.h"

#include <QWidget>

class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

// Speed over time above, errors below, sharing the span of time; each chart carries its text
// alternative as the accessible description.
class ProgressCharts : public QWidget {
    Q_OBJECT

public:
    explicit ProgressCharts(QWidget* parent = nullptr);

    void draw(const ProgressPlot& plot, const QLocale& locale);

    QChartView* speedView() const { return speedView_; }
    QChartView* errorsView() const { return errorsView_; }

private:
    QChartView* speedView_;
    QChartView* errorsView_;
    QScatterSeries* accepted_;
    QScatterSeries* notAccepted_;
    QLineSeries* recentMean_;
    QScatterSeries* errors_;
    QDateTimeAxis* speedTime_;
    QDateTimeAxis* errorsTime_;
    QValueAxis* speedAxis_;
    QValueAxis* errorsAxis_;
};
