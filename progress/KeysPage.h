// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PeriodData.h"
#include "ProgramStarter.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class KeyMapView;
class KeyTableModel;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

// The "Клавиши" page: which keys hold the learner back over the period, on a key map and in a
// table, with the weakest keys, the slowest letter pairs and the kinds of errors named; each layout's course as the trainer
// will go on with it; and the buttons that start the weak-key practice, the course and the text program.
class KeysPage : public QWidget {
    Q_OBJECT

public:
    explicit KeysPage(QWidget* parent = nullptr);

    // The key log's figures for the period, its unread lines, the latest practice and the courses.
    void showFigures(const PeriodData& data);
    KeyMapView* map() const { return map_; }

private:
    // A layout's course: its level, and the open keys not mastered yet.
    struct CourseLabels {
        QLabel* level;
        QLabel* notMastered;
    };

    void buildCourses(QLayout* column);
    QWidget* buildPractice();
    // "Начать с клавиши …": each layout's levels, by the key each opens.
    QPushButton* buildLevelChoice();
    // A button that starts the program: disabled, and saying why, where there is none to start.
    static void Offer(QPushButton* button, const ProgramStarter& starter, const QString& whatItDoes);
    void updatePracticeButton();
    void start(const ProgramStarter& starter, const QStringList& arguments = {});
    void showCourses(const std::vector<Course>& courses);

    ProgramStarter trainer_{StartedProgram::Trainer};
    ProgramStarter text_{StartedProgram::Text};
    QLabel* weakKeys_;
    QLabel* slowPairs_;
    QLabel* errors_;
    QLabel* unread_;
    QLabel* unwritable_;
    QLabel* damaged_;
    QLabel* lastPractice_;
    // By Layout.
    std::array<CourseLabels, 2> courses_;
    QPushButton* practice_;
    QPushButton* course_;
    QPushButton* courseFrom_;
    QPushButton* textPractice_;
    // The layout the course goes on in: the latest course line's.
    std::optional<Layout> latestCourse_;
    QStackedWidget* mapOrNone_;
    // The map promised, or why no exercise can bring it.
    QLabel* none_;
    KeyMapView* map_;
    KeyTableModel* model_;
    QTableView* table_;
};
