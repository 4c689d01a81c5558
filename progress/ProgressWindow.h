// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PeriodData.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QWidget>

#include <functional>
#include <optional>

class ProgressCharts;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class KeysPage;
class RecordTableModel;

// "Пальцебег — прогресс": the summary, the charts and the table of the results log in the working
// directory, for the period and the mode chosen, kept up to date while the trainer appends to the log. It
// never writes the log.
class ProgressWindow : public QWidget {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    // The height the window leaves free on its screen when it opens, for a panel: where the
    // desktop tells of none (or already leaves its panel out), the title bar still needs room.
    static constexpr int PanelRoom = 48;

    // The locale is the system's, which the trainer wrote the log under; the window itself shows
    // Russian dates and numbers whatever it is.
    explicit ProgressWindow(const QString& folder, Clock now = &QDateTime::currentDateTime,
                            const QLocale& locale = QLocale::system());

    PeriodData& data() { return data_; }
    // Writes the period's records, oldest first, as CSV; the reason when it cannot.
    std::optional<QString> saveCsv(const QString& path) const;

private:
    void buildSummary(QLayout* layout);
    QWidget* buildControls();
    QWidget* buildRecords();
    void refresh();
    void chooseCsvFile();

    PeriodData data_;
    QList<QLabel*> summary_;
    QLabel* unread_;
    QComboBox* period_;
    QComboBox* mode_;
    QPushButton* saveCsv_;
    QStackedWidget* content_;
    QStackedWidget* chartsOrNone_;
    ProgressCharts* charts_;
    RecordTableModel* model_;
    QTableView* table_;
    KeysPage* keys_;
};
