// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressPlot.h"

#include <QWidget>

#include <optional>
#include <utility>

class QCategoryAxis;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

// Speed over time above, errors below, sharing the span of time; each chart carries its text
// alternative as the accessible description. The axes are laid out for the plots' sizes in
// pixels (ChartScales), so they are laid out again when a plot changes its size. Each chart keeps
// the height at which its axes' titles and tick labels are whole.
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

    void layOutAxes();
    void keepWhole();

    QChartView* speedView_;
    QChartView* errorsView_;
    Figure accepted_;
    Figure notAccepted_;
    QLineSeries* recentMean_;
    Figure errors_;
    QCategoryAxis* speedTime_;
    QCategoryAxis* errorsTime_;
    QValueAxis* speedAxis_;
    QValueAxis* errorsAxis_;
    // What the axes span: the first and last instant drawn, the highest speed and errors.
    std::optional<std::pair<qint64, qint64>> span_;
    double highestSpeed_ = 0;
    double highestErrors_ = 0;
};
