// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressPlot.h"

#include <QWidget>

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

    void draw(const ProgressPlot& plot);

    QChartView* speedView() const { return speedView_; }
    QChartView* errorsView() const { return errorsView_; }

private:
    // One figure drawn two ways: a point per exercise, or a line through the days, since a scatter
    // series makes an item of every point and a line is one path however many days it crosses.
    struct Figure {
        QScatterSeries* exercises;
        QLineSeries* days;

        void draw(const QList<QPointF>& points, bool perDay, const QString& name) const;
    };

    QChartView* speedView_;
    QChartView* errorsView_;
    Figure accepted_;
    Figure notAccepted_;
    QLineSeries* recentMean_;
    Figure errors_;
    QDateTimeAxis* speedTime_;
    QDateTimeAxis* errorsTime_;
    QValueAxis* speedAxis_;
    QValueAxis* errorsAxis_;
};
