// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeysPage.h"

#include "CourseHistory.h"
#include "CourseOrder.h"
#include "CourseTexts.h"
#include "ExerciseLength.h"
#include "KeyMapView.h"
#include "KeyTableModel.h"
#include "KeyTexts.h"
#include "Rules.h"
#include "RussianFormat.h"
#include "TableRows.h"
#include "WeakKeyDrawing.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the page once, then refills it from a PeriodData on each call of showFigures. The map and
// the table get the same figures and courses, while the labels get texts made mostly by KeyTexts
// and CourseTexts. A choice on the map reaches the practice button through chosenChanged, and its
// click reads the choice afresh. The buttons start the trainer or the text program through start,
// which tells the learner of a failure. The latest course's layout is kept from showFigures for a
// later click on the course button.
enum MapPage { Map, NoExercise };

// Shared by the constructor and showFigures, which puts it back once the key log is no longer
// blocked.
const QString MapPromised = QStringLiteral("Здесь появится карта клавиш после следующего упражнения.");

// The label has no parent yet; adding it to the page's layouts gives it one, so each label made
// here must be added to one.
QLabel* Line(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

KeysPage::KeysPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    weakKeys_ = Line(QStringLiteral("weakKeys"));
    slowPairs_ = Line(QStringLiteral("slowPairs"));
    errors_ = Line(QStringLiteral("keyErrors"));
    unread_ = Line(QStringLiteral("unreadKeyLines"));
    unwritable_ = Line(QStringLiteral("keyLogUnwritable"));
    damaged_ = Line(QStringLiteral("damagedKeyLines"));
    // Made here but placed by buildPractice, which therefore has to run after this line.
    lastPractice_ = Line(QStringLiteral("lastPractice"));
    QFont bold = weakKeys_->font();
    bold.setBold(true);
    weakKeys_->setFont(bold);
    layout->addWidget(weakKeys_);
    layout->addWidget(slowPairs_);
    layout->addWidget(errors_);
    layout->addWidget(unread_);
    layout->addWidget(unwritable_);
    layout->addWidget(damaged_);
    // These two calls stand here because the order of adding is the order down the page: the
    // courses and buttons come between the lines of text and the map.
    buildCourses(layout);
    layout->addWidget(buildPractice());

    map_ = new KeyMapView;
    map_->setObjectName(QStringLiteral("keyMap"));
    none_ = new QLabel(MapPromised);
    none_->setObjectName(QStringLiteral("noKeys"));
    none_->setAlignment(Qt::AlignCenter);
    none_->setWordWrap(true);
    mapOrNone_ = new QStackedWidget;
    mapOrNone_->setObjectName(QStringLiteral("mapOrNone"));
    // The stack stretches its current page over its whole area; this wrapper takes the stretch,
    // and the map keeps its fixed size in the middle.
    auto* centred = new QWidget;
    auto* centring = new QHBoxLayout(centred);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addWidget(map_, 0, Qt::AlignCenter);
    // The indices are the MapPage values that showFigures switches by. Map has to go in first: in
    // an empty stack, index 1 would end up as 0.
    mapOrNone_->insertWidget(Map, centred);
    mapOrNone_->insertWidget(NoExercise, none_);
    // The stack keeps the height of its hint, so spare height goes to the table, the one widget
    // added with a stretch. The page doesn't jump when the message takes the map's place.
    mapOrNone_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(mapOrNone_);

    // The page owns the model, since setModel doesn't take ownership.
    model_ = new KeyTableModel(this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("keyTable"));
    table_->setAccessibleName(QStringLiteral("Клавиши"));
    table_->setModel(model_);
    // No column chosen at first: the model's own order, weakest first.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Turning sorting on sorts at once by the header's indicator, so the indicator has to be
    // cleared beforehand.
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // Each column as wide as its contents, the column "Курс" too as it comes and goes with the
    // courses; the last takes the room left, and where there is none the table scrolls.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column is "Курс" when a course has begun, otherwise the one before it.
    table_->horizontalHeader()->setStretchLastSection(true);
    KeepFiveRows(table_);
    layout->addWidget(table_, 1);

    connect(map_, &KeyMapView::chosenChanged, this, &KeysPage::updatePracticeButton);
    // No signal has come yet, so the button gets its first text and tooltip from this call; it
    // needs both map_ and practice_ to exist.
    updatePracticeButton();
}

void KeysPage::buildCourses(QLayout* column)
{
    for (const Layout layout : {Layout::Latin, Layout::Russian}) {
        const QString name = layout == Layout::Latin ? QStringLiteral("Latin") : QStringLiteral("Russian");
        // The layout's value is the index, here and in showCourses, so it must stay within the
        // array's two places.
        CourseLabels& labels = courses_[std::size_t(layout)];
        labels.level = Line(QStringLiteral("course") + name);
        labels.notMastered = Line(QStringLiteral("notMastered") + name);
        for (QLabel* line : {labels.level, labels.notMastered}) {
            line->setToolTip(CourseTexts::Explained());
            // Hidden until showCourses finds a course for the layout; a label hidden explicitly
            // stays hidden when the page is shown.
            line->hide();
            column->addWidget(line);
        }
    }
}

QWidget* KeysPage::buildPractice()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    course_ = new QPushButton(QStringLiteral("Продолжить курс"));
    course_->setObjectName(QStringLiteral("course"));
    // Whether the button is enabled is settled at this call; a start that fails later is reported
    // by start.
    Offer(course_, trainer_,
          QStringLiteral("В каждом упражнении курса — только открытые буквы раскладки, выбранной в тренажёре, "
                         "а следующая открывается, когда все открытые освоены или на одном уровне набрано %1 "
                         "упражнений.")
              .arg(CourseRules::ExercisesToOpen));
    // latestCourse_ is read at the click and not now, so the button follows the figures shown
    // last. With no course begun, no start is passed on.
    connect(course_, &QPushButton::clicked, this, [this] {
        start(trainer_,
              ProgramStarter::CourseArguments(latestCourse_ ? std::optional(CourseStart{*latestCourse_}) : std::nullopt));
    });
    courseFrom_ = buildLevelChoice();
    practice_ = new QPushButton;
    practice_->setObjectName(QStringLiteral("practice"));
    // map_ isn't made yet when this is connected; the lambda reads it through this at the click.
    // An empty choice is passed on as it is and stands for the weak keys.
    connect(practice_, &QPushButton::clicked, this,
            [this] { start(trainer_, ProgramStarter::PracticeArguments(map_->chosen())); });
    textPractice_ = new QPushButton(QStringLiteral("Тренировать на текстах"));
    textPractice_->setObjectName(QStringLiteral("textPractice"));
    Offer(textPractice_, text_,
          QStringLiteral("Слова, предложения или свой текст, строка за строкой; в словах чаще встречаются самые слабые "
                         "клавиши и самые медленные сочетания букв."));
    connect(textPractice_, &QPushButton::clicked, this, [this] { start(text_); });
    // While visible, this label takes the spare width and keeps the buttons at the right.
    layout->addWidget(lastPractice_, 1);
    // Where no last practice is named beside them, the room is the stretch's: the buttons keep their
    // own widths, side by side at the right.
    layout->addStretch(0);
    layout->addWidget(courseFrom_);
    layout->addWidget(course_);
    layout->addWidget(practice_);
    layout->addWidget(textPractice_);
    return row;
}

QPushButton* KeysPage::buildLevelChoice()
{
    auto* button = new QPushButton(QStringLiteral("Начать с клавиши …"));
    button->setObjectName(QStringLiteral("courseFrom"));
    Offer(button, trainer_,
          QStringLiteral("Курс начнётся с уровня, на котором открывается выбранная клавиша, и пойдёт дальше "
                         "с него, даже если он уже пройден или ещё не достигнут."));
    auto* menu = new QMenu(button);
    for (const Layout layout : {Layout::Russian, Layout::Latin}) {
        QMenu* levels = menu->addMenu(layout == Layout::Latin ? QStringLiteral("Латинские буквы") : QStringLiteral("Русские буквы"));
        const std::span<const KeyHalf> order = CourseOrder::Keys(layout);
        // Levels count from 1 and the keys from 0, so level 5 starts at order[4]. The last level,
        // equal to the number of keys, is included.
        for (int level = CourseOrder::FirstOpen; level <= int(order.size()); ++level) {
            // Captured by value below, as it is gone when the loop's turn ends, long before the
            // action is triggered.
            const CourseStart from{layout, order[std::size_t(level - 1)]};
            connect(levels->addAction(CourseTexts::LevelChoice(layout, level)), &QAction::triggered, this,
                    [this, from] { start(trainer_, ProgramStarter::CourseArguments(from)); });
        }
    }
    // With a menu set, a click opens it instead of starting anything. The menu belongs to the
    // button as its child, since setMenu doesn't take ownership.
    button->setMenu(menu);
    return button;
}

void KeysPage::Offer(QPushButton* button, const ProgramStarter& starter, const QString& whatItDoes)
{
    button->setEnabled(starter.available());
    // Qt shows tooltips on disabled buttons too, so the reason can still be read there.
    button->setToolTip(starter.available() ? whatItDoes : starter.whyUnavailable());
}

void KeysPage::updatePracticeButton()
{
    // The text and the tooltip are both set on each call, so that neither is left over from the
    // other case when the last chosen half is cleared.
    const bool chosen = !map_->chosen().isEmpty();
    practice_->setText(chosen ? QStringLiteral("Тренировать выбранные клавиши") : QStringLiteral("Тренировать слабые клавиши"));
    // In the second text %3 stands twice, and the single arg for it fills both places.
    if (chosen)
        Offer(practice_, trainer_,
              QStringLiteral("В каждом упражнении %1 знаков из %2 — с выбранных клавиш: %3.")
                  .arg(PracticeRules::FocusPositions)
                  .arg(ExerciseLength)
                  .arg(QuotedNames(map_->chosen())));
    else
        Offer(practice_, trainer_,
              QStringLiteral("В каждом упражнении %1 знаков из %2 — с %3 самых слабых оценённых клавиш выбранного режима "
                             "за последние %4 дней, а если оценённых меньше %3, то и с клавиш, набранных реже.")
                  .arg(PracticeRules::FocusPositions)
                  .arg(ExerciseLength)
                  .arg(PracticeRules::FocusKeys)
                  .arg(RecentPractice::Days));
}

void KeysPage::start(const ProgramStarter& starter, const QStringList& arguments)
{
    // Says nothing on success; on failure the starter gives the message. The text program is
    // started without arguments.
    if (!starter.start(arguments))
        QMessageBox::warning(this, window()->windowTitle(), starter.failed());
}

void KeysPage::showCourses(const std::vector<Course>& courses)
{
    for (const Layout layout : {Layout::Latin, Layout::Russian}) {
        const CourseLabels& labels = courses_[std::size_t(layout)];
        // Finds the layout's course by its layout member; without one the result is end(), which
        // must not be dereferenced, hence begun guards both texts.
        const auto course = std::ranges::find(courses, layout, &Course::layout);
        const bool begun = course != courses.end();
        labels.level->setText(begun ? CourseTexts::Level(*course) : QString());
        labels.notMastered->setText(begun ? CourseTexts::NotMastered(*course) : QString());
        labels.level->setVisible(begun);
        // A course begun may still have nothing to list here; the empty line is then hidden so
        // that it leaves no gap.
        labels.notMastered->setVisible(!labels.notMastered->text().isEmpty());
    }
}

void KeysPage::showFigures(const PeriodData& data)
{
    // The page is reused from period to period, so each line below is set or hidden again on every
    // call; otherwise the last period's text would remain.
    const KeyFigures& figures = data.keyFigures();
    weakKeys_->setText(KeyTexts::WeakKeys(figures));
    // No pair has enough presses yet: nothing to tell, as in the mode of special characters always.
    slowPairs_->setVisible(!data.slowPairs().empty());
    slowPairs_->setText(data.slowPairs().empty() ? QString() : KeyTexts::SlowPairs(data.slowPairs()));
    errors_->setText(KeyTexts::Errors(figures));
    unread_->setText(KeyTexts::UnreadLines(data.unreadKeyLines()));
    // A count of 0 is written too, but the line is hidden.
    unread_->setVisible(data.unreadKeyLines() > 0);
    damaged_->setText(KeyTexts::DamagedLines(data.damagedKeyLines()));
    damaged_->setVisible(data.damagedKeyLines() > 0);
    const std::optional<PeriodData::LastPractice>& last = data.lastPractice();
    lastPractice_->setVisible(last.has_value());
    // Without a last practice the old text stays in the label, which has just been hidden.
    if (last) {
        lastPractice_->setText(QStringLiteral("Последняя тренировка слабых клавиш: %1 (%2)")
                                   .arg(QuotedNames(last->focus), RussianFormat::Date(last->day)));
    }
    showCourses(data.courses());
    // Copied, because the click that needs it comes after this call has returned.
    latestCourse_ = data.latestCourse();
    mapOrNone_->setCurrentIndex(data.anyKeyExercise() ? Map : NoExercise);
    // Where the map is yet to come, the reason no exercise can bring it stands in its place.
    const std::optional<AppendBlock>& blocked = data.keyLogBlocked();
    // Empty when the log can be written, and then also clears the warning line.
    const QString unwritable = blocked ? KeyTexts::Unwritable(*blocked) : QString();
    none_->setText(blocked ? unwritable : MapPromised);
    unwritable_->setText(unwritable);
    // The reason is shown in one place only. Blocked with no exercise yet, it stands where the map
    // would be; blocked with exercises, the map is shown and the reason gets this line; not
    // blocked, the line is hidden.
    unwritable_->setVisible(blocked && data.anyKeyExercise());
    errors_->setVisible(data.anyKeyExercise());
    table_->setVisible(data.anyKeyExercise());
    // Both are filled even while out of sight, and from the same courses, so the map's tooltips
    // and the table's column "Курс" agree.
    map_->setFigures(figures, data.courses());
    model_->setFigures(figures, data.courses());
}
