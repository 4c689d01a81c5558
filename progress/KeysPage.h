// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyFigures.h"
#include "PeriodData.h"
#include "PracticeStarter.h"

#include <QDate>
#include <QWidget>

class KeyMapView;
class KeyTableModel;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

// The "Клавиши" page: which keys hold the learner back over the period, on a key map and in a
// table, with the weakest keys and the kinds of errors named; and the button that starts the
// weak-key practice.
class KeysPage : public QWidget {
    Q_OBJECT

public:
    using LastPractice = PeriodData::LastPractice;

    struct Content {
        const KeyFigures* figures = nullptr;
        // Whether the key log holds any exercise that can be read.
        bool anyExercise = false;
        int unreadLines = 0;
        std::optional<LastPractice> lastPractice;
    };

    explicit KeysPage(QWidget* parent = nullptr);

    void show(const Content& content);
    KeyMapView* map() const { return map_; }

private:
    QWidget* buildPractice();
    void updatePracticeButton();
    void startPractice();

    PracticeStarter starter_;
    QLabel* weakKeys_;
    QLabel* errors_;
    QLabel* unread_;
    QLabel* lastPractice_;
    QPushButton* practice_;
    QStackedWidget* mapOrNone_;
    KeyMapView* map_;
    KeyTableModel* model_;
    QTableView* table_;
};
