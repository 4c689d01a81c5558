// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseLayout.h"
#include "KeyTableModel.h"
#include "KeysWindow.h"
#include "ProgramStarter.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Now = KeysWindow::Now;

// A course exercise of the layout at `level`, ended `minutesAgo`, every press a quick right "5",
// which no course counts.
KeyLogRecord CourseExercise(Layout layout, int level, std::optional<QString> opened = {}, int minutesAgo = 60)
{
    const QDateTime when = Now.addSecs(-60 * minutesAgo);
    KeyLogRecord exercise{when.toMSecsSinceEpoch(), when.offsetFromUtc(),
                          LayoutMode(layout), ExerciseKind::Course};
    exercise.keys.fill({u'5', u'5', 300}, ExerciseLength);
    exercise.course = level;
    exercise.opened = std::move(opened);
    return exercise;
}

// A plain exercise of the mode.
KeyLogRecord Plain(ExerciseMode mode)
{
    KeyLogRecord exercise = CourseExercise(Layout::Russian, 4);
    exercise.mode = mode;
    exercise.kind = ExerciseKind::Plain;
    exercise.course.reset();
    return exercise;
}

// Course exercises at `level`, a minute apart, whose counted presses are those given, in order:
// after each exercise's first press, which never counts.
QList<KeyLogRecord> Typing(Layout layout, int level, const std::vector<KeyPress>& presses)
{
    constexpr std::size_t Counted = ExerciseLength - 1;
    QList<KeyLogRecord> exercises;
    for (std::size_t from = 0; from < presses.size(); from += Counted) {
        KeyLogRecord exercise = CourseExercise(layout, level, {}, 120 - int(exercises.size()));
        const std::size_t to = std::min(from + Counted, presses.size());
        std::copy(presses.begin() + std::ptrdiff_t(from), presses.begin() + std::ptrdiff_t(to), exercise.keys.begin() + 1);
        exercises.append(exercise);
    }
    return exercises;
}

std::vector<KeyPress> Times(int count, KeyPress press)
{
    return std::vector<KeyPress>(std::size_t(count), press);
}

std::vector<KeyPress> Joined(std::initializer_list<std::vector<KeyPress>> parts)
{
    std::vector<KeyPress> joined;
    for (const std::vector<KeyPress>& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

struct CourseWindow : KeysWindow {
    void append(const QList<KeyLogRecord>& exercises) const
    {
        for (const KeyLogRecord& exercise : exercises)
            KeysWindow::append(exercise);
    }
    // The label's text, or "hidden".
    QString line(const char* name) const { return shown(name) ? label(name) : u"hidden"_s; }
};

struct LevelCase {
    const char* name;
    QList<KeyLogRecord> log;
    QString latin;
    QString russian;
};

class CourseLevels : public testing::TestWithParam<LevelCase> {};

TEST_P(CourseLevels, TellTheLevelTheNextStartFinds)
{
    CourseWindow t;
    t.append(GetParam().log);
    t.open();
    EXPECT_EQ(t.line("courseLatin"), GetParam().latin);
    EXPECT_EQ(t.line("courseRussian"), GetParam().russian);
}

INSTANTIATE_TEST_SUITE_P(
    KeysPage, CourseLevels,
    testing::Values(
        LevelCase{"NoCourseLine", {Plain(ExerciseMode::Russian), Plain(ExerciseMode::Latin)}, u"hidden"_s, u"hidden"_s},
        // «т» is the 14th key of the Russian order, «и» the 15th.
        LevelCase{"ALevelWithItsNextKey", {CourseExercise(Layout::Russian, 14)}, u"hidden"_s,
                  u"Курс, русские буквы: 14 из 33, следующая «и»."_s},
        LevelCase{"TheLatestLineOpenedAKey",
                  {CourseExercise(Layout::Latin, 4, {}, 90), CourseExercise(Layout::Latin, 4, u"ls"_s, 80),
                   CourseExercise(Layout::Russian, 9, {}, 70)},
                  u"Курс, латинские буквы: 5 из 26, следующая «l»."_s, u"Курс, русские буквы: 9 из 33, следующая «р»."_s},
        LevelCase{"TheLastLevel", {CourseExercise(Layout::Latin, 26)}, u"Курс, латинские буквы: 26 из 26."_s, u"hidden"_s},
        LevelCase{"Passed", {CourseExercise(Layout::Russian, 33, u"все"_s)}, u"hidden"_s,
                  u"Курс, русские буквы: пройден."_s}),
    [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// Under limits up to 1.0 s for grade 6 and 0.9 s for 7: «а» is mastered; «о» is too slow too, but
// has too few presses first; «в» too, but has too many errors first; «л» is only too slow. And «5»,
// which no course opens.
struct OpenKeysWindow : CourseWindow {
    OpenKeysWindow()
    {
        append(Typing(Layout::Russian, 4,
                      Joined({Times(10, {u'а', u'а', 300}), Times(7, {u'о', u'о', 950}), Times(18, {u'в', u'в', 950}),
                              Times(2, {u'в', u'ы', 950}), Times(10, {u'л', u'л', 950})})));
        open();
    }
    QAbstractItemModel* table() const { return find<QTableView>("keyTable")->model(); }
    // Each row's key and its cell in the column "Курс", in the order shown.
    QStringList verdicts() const
    {
        QStringList rows;
        for (int row = 0; row < keyRows(); ++row)
            rows.append(keyCell(row, KeyTableModel::Key) + u' ' + keyCell(row, KeyTableModel::CourseVerdict));
        return rows;
    }
};

TEST(KeysPage, NamesTheOpenKeysNotMasteredEachWithTheFirstReason)
{
    OpenKeysWindow t;
    EXPECT_EQ(t.line("courseRussian"), u"Курс, русские буквы: 4 из 33, следующая «ы»."_s);
    EXPECT_EQ(t.line("notMasteredRussian"), u"Ещё не освоены: «о» (нажатий 7 из 10), «в» (ошибок 2 из 20), «л» (оценка 6)."_s);
    EXPECT_EQ(t.line("notMasteredLatin"), u"hidden"_s);

    // Read out as shown, with the tooltip that tells what they are judged over.
    for (const char* name : {"courseRussian", "notMasteredRussian"}) {
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(t.find(name));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(QAccessible::Name), t.label(name));
        EXPECT_EQ(line->text(QAccessible::Description),
                  u"С этого уровня курс продолжится при следующем нажатии СТАРТ. Клавиша освоена, когда её последних "
                  u"нажатий за 30 дней (не больше 20, в любом режиме) не меньше 10, ошибок среди них не больше 1, а "
                  u"оценка по ним не ниже 7. Выбранные период и режим на курс не влияют."_s);
    }
}

TEST(KeysPage, TheKeyTableTellsEachOpenKeysVerdictAsTheLineDoes)
{
    OpenKeysWindow t;
    QAbstractItemModel* table = t.table();
    ASSERT_EQ(table->columnCount(), KeyTableModel::ColumnCount);
    EXPECT_EQ(table->headerData(KeyTableModel::CourseVerdict, Qt::Horizontal).toString(), u"Курс"_s);
    QStringList verdicts = t.verdicts();
    verdicts.sort();
    EXPECT_EQ(verdicts, (QStringList{u"«5» (лат.) "_s, u"«а» (рус.) освоена"_s, u"«в» (рус.) ошибок 2 из 20"_s,
                                     u"«л» (рус.) оценка 6"_s, u"«о» (рус.) нажатий 7 из 10"_s}));

    EXPECT_EQ(table->headerData(KeyTableModel::Grade, Qt::Horizontal, Qt::ToolTipRole).toString(),
              u"Оценка за выбранный период. Освоена ли клавиша в курсе, показывает столбец «Курс»: по последним 20 "
              u"нажатиям за 30 дней, в любом режиме"_s);
    EXPECT_EQ(table->headerData(KeyTableModel::CourseVerdict, Qt::Horizontal, Qt::ToolTipRole).toString(),
              u"Освоена ли клавиша в курсе: по последним 20 нажатиям за 30 дней, в любом режиме (нужно не меньше 10 "
              u"нажатий, ошибок не больше 1, оценка по ним не ниже 7). Оценка в столбце «Оценка» — за выбранный период"_s);

    // The map's halves and the table's rows say the same.
    EXPECT_EQ(t.half(u'а')->toolTip(), u"«а» (рус.): 10 нажатий, медиана 300 мс, ошибок 0 %, оценка 10 за период; в "
                                       u"курсе освоена (последние 20 нажатий)"_s);
    EXPECT_EQ(t.half(u'о')->toolTip(), u"«о» (рус.): 7 нажатий, медиана 950 мс, ошибок 0 %, оценка 6 за период; в "
                                       u"курсе не освоена: нажатий 7 из 10 (последние 20 нажатий)"_s);
    EXPECT_EQ(t.half(u'ы')->toolTip(), u"«ы» (рус.): мало данных"_s) << "not open yet";
    for (int row = 0; row < t.keyRows(); ++row) {
        const QModelIndex cell = table->index(row, KeyTableModel::CourseVerdict);
        EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), t.half(t.keyCell(row, KeyTableModel::Key)[1].unicode())->toolTip());
    }
}

TEST(KeysPage, TheCourseColumnSortsFromTheFarthestFromMasteredUp)
{
    OpenKeysWindow t;
    auto* view = t.find<QTableView>("keyTable");
    view->sortByColumn(KeyTableModel::CourseVerdict, Qt::AscendingOrder);
    EXPECT_EQ(t.verdicts(), (QStringList{u"«5» (лат.) "_s, u"«о» (рус.) нажатий 7 из 10"_s, u"«в» (рус.) ошибок 2 из 20"_s,
                                         u"«л» (рус.) оценка 6"_s, u"«а» (рус.) освоена"_s}));
    view->sortByColumn(KeyTableModel::CourseVerdict, Qt::DescendingOrder);
    EXPECT_EQ(t.verdicts(), (QStringList{u"«а» (рус.) освоена"_s, u"«л» (рус.) оценка 6"_s, u"«в» (рус.) ошибок 2 из 20"_s,
                                         u"«о» (рус.) нажатий 7 из 10"_s, u"«5» (лат.) "_s}));
}

class KeyTableOnTheScreen : public testing::TestWithParam<int> {};

// However small the screen leaves the window, and however large the font, each column of the key
// table, "Курс" among them, is as wide as its header and its widest cell. tests/CMakeLists.txt runs
// this on the screens of the window's size tests.
TEST_P(KeyTableOnTheScreen, ShowsEveryColumnWhole)
{
    QFont font = QApplication::font();
    const QFont saved = font;
    if (GetParam() > 0)
        font.setPointSize(GetParam());
    QApplication::setFont(font);
    {
        OpenKeysWindow t;
        t.window->show();
        t.find<QTabWidget>("tabs")->setCurrentIndex(1);
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        // QTableView hides the cells' size hint that every item view tells.
        QAbstractItemView* view = t.find<QTableView>("keyTable");
        QHeaderView* header = t.find<QTableView>("keyTable")->horizontalHeader();
        for (int column = 0; column < KeyTableModel::ColumnCount; ++column) {
            SCOPED_TRACE(t.table()->headerData(column, Qt::Horizontal).toString().toStdString());
            EXPECT_GE(header->sectionSize(column), std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column)));
        }
    }
    QApplication::setFont(saved);
}

INSTANTIATE_TEST_SUITE_P(FontSizes, KeyTableOnTheScreen, testing::Values(0, 14),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("SystemFont") : std::to_string(info.param) + "pt";
                         });

// The line is read again when the key log changes, and only then: the period and the mode chosen
// leave it as it is.
TEST(KeysPage, TheCourseFollowsTheKeyLogAndNotThePeriodOrTheMode)
{
    CourseWindow t;
    ProgressWindow& window = t.open();
    EXPECT_EQ(t.line("courseRussian"), u"hidden"_s);

    t.append({CourseExercise(Layout::Russian, 4, {}, 50)});
    t.update();
    EXPECT_EQ(t.line("courseRussian"), u"Курс, русские буквы: 4 из 33, следующая «ы»."_s);

    t.append({CourseExercise(Layout::Russian, 4, u"rы"_s, 40)});
    window.findChild<QComboBox*>(u"period"_s)->setCurrentIndex(2);
    window.findChild<QComboBox*>(u"mode"_s)->setCurrentIndex(1);
    EXPECT_EQ(t.line("courseRussian"), u"Курс, русские буквы: 4 из 33, следующая «ы»."_s);
    t.update();
    EXPECT_EQ(t.line("courseRussian"), u"Курс, русские буквы: 5 из 33, следующая «д»."_s);

    // Replaced by a log without a course line.
    QFile::remove(t.keyLogPath());
    t.append({Plain(ExerciseMode::Russian)});
    t.update();
    EXPECT_EQ(t.line("courseRussian"), u"hidden"_s);
}

// Names the program in the launcher's variable, the trainer's PALTSEBEG_PROGRAM or the text
// program's PALTSEBEG_TEXT, as long as it lives.
class ProgramNamed {
public:
    explicit ProgramNamed(const QString& path, const char* variable = "PALTSEBEG_PROGRAM")
        : variable_(variable), saved_(qgetenv(variable))
    {
        qputenv(variable_, path.toLocal8Bit());
    }
    ~ProgramNamed()
    {
        if (saved_.isNull())
            qunsetenv(variable_);
        else
            qputenv(variable_, saved_);
    }

private:
    const char* variable_;
    QByteArray saved_;
};

TEST(KeysPage, TheCourseButtonIsFoundAndDisabledAsThePracticeButtonIs)
{
    {
        CourseWindow t;
        const ProgramNamed absent(t.log.directory.filePath(u"absent"_s));
        t.open();
        auto* course = t.find<QPushButton>("course");
        auto* practice = t.find<QPushButton>("practice");
        EXPECT_EQ(course->text(), u"Продолжить курс"_s);
        EXPECT_TRUE(t.shown("course"));
        EXPECT_FALSE(course->isEnabled());
        EXPECT_FALSE(practice->isEnabled());
        EXPECT_TRUE(course->toolTip().startsWith(u"Тренажёр не найден"_s)) << course->toolTip().toStdString();
        EXPECT_EQ(course->toolTip(), practice->toolTip());
    }
    CourseWindow t;
    const ProgramNamed found(QCoreApplication::applicationFilePath());
    t.open();
    auto* course = t.find<QPushButton>("course");
    EXPECT_TRUE(course->isEnabled());
    EXPECT_TRUE(t.find<QPushButton>("practice")->isEnabled());
    EXPECT_EQ(course->toolTip(),
              u"В каждом упражнении курса — только открытые буквы раскладки, выбранной в тренажёре, а следующая "
              u"открывается, когда все открытые освоены или на одном уровне набрано 10 упражнений."_s);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(course);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), u"Продолжить курс"_s);
}

// A program, the trainer unless another of the launcher's variables names it, that tells its working folder and its
// arguments through a pipe, so reading them waits until it has started.
class RecordingProgram {
public:
    explicit RecordingProgram(const QDir& folder, const char* variable = "PALTSEBEG_PROGRAM")
        : script_(folder.filePath(QLatin1StringView(variable))), pipe_(script_ + u".pipe"_s), named_(script_, variable)
    {
        EXPECT_EQ(mkfifo(QFile::encodeName(pipe_).constData(), 0600), 0);
        QFile script(script_);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n%s' \"$(pwd)\" \"$*\" >'" + QFile::encodeName(pipe_) + "'\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString arguments() const { return started().section(u'\n', 1); }
    // Its working folder, then its arguments, a line each: once it has written them and gone; a
    // program that never starts fails the test after a minute rather than hanging it.
    QString started() const
    {
        const int pipe = ::open(QFile::encodeName(pipe_).constData(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(pipe, 0);
        QByteArray text;
        pollfd reading{pipe, POLLIN, 0};
        while (::poll(&reading, 1, 60000) > 0) {
            char bytes[256];
            const ssize_t count = ::read(pipe, bytes, sizeof bytes);
            if (count == 0)
                break;
            if (count > 0)
                text.append(bytes, count);
        }
        ::close(pipe);
        return QString::fromLocal8Bit(text);
    }

private:
    QString script_;
    QString pipe_;
    ProgramNamed named_;
};

// The button goes on in the layout of the latest course line, the trainer opening in its mode.
TEST(KeysPage, TheCourseButtonPassesTheLayoutOfTheLatestCourseLine)
{
    CourseWindow t;
    const RecordingProgram trainer(t.log.directory.path());
    t.append({Plain(ExerciseMode::Russian)});
    t.open();
    auto* course = t.find<QPushButton>("course");
    course->click();
    EXPECT_EQ(trainer.arguments(), u"--course"_s) << "no course line: no mode chosen";
    t.append({CourseExercise(Layout::Russian, 6, {}, 50), CourseExercise(Layout::Latin, 4, {}, 40)});
    t.update();
    course->click();
    EXPECT_EQ(trainer.arguments(), u"--course=lat"_s);
    t.append({CourseExercise(Layout::Russian, 6, {}, 30), Plain(ExerciseMode::Latin)});
    t.update();
    course->click();
    EXPECT_EQ(trainer.arguments(), u"--course=rus"_s);
}

// Each layout's levels by the key each opens, the first level's keys all named; the one chosen
// starts the trainer from it.
TEST(KeysPage, TheLevelChoiceStartsTheCourseFromTheKeyChosen)
{
    CourseWindow t;
    const RecordingProgram trainer(t.log.directory.path());
    t.open();
    auto* from = t.find<QPushButton>("courseFrom");
    EXPECT_EQ(from->text(), u"Начать с клавиши …"_s);
    EXPECT_TRUE(from->isEnabled());
    ASSERT_NE(from->menu(), nullptr);
    const QList<QAction*> layouts = from->menu()->actions();
    ASSERT_EQ(layouts.size(), 2);
    struct Expected {
        QString layout;
        qsizetype levels;
        QString first;
        QString last;
        int chosen;
        QString arguments;
    };
    const Expected expected[] = {
        {u"Русские буквы"_s, 30, u"«а», «о», «в», «л» — 4 из 33"_s, u"«ё» — 33 из 33"_s, 5, u"--course=rus:п"_s},
        {u"Латинские буквы"_s, 23, u"«f», «j», «d», «k» — 4 из 26"_s, u"«z» — 26 из 26"_s, 0, u"--course=lat:k"_s},
    };
    for (qsizetype i = 0; i < layouts.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(layouts[i]->text(), e.layout);
        ASSERT_NE(layouts[i]->menu(), nullptr);
        const QList<QAction*> levels = layouts[i]->menu()->actions();
        ASSERT_EQ(levels.size(), e.levels);
        EXPECT_EQ(levels.front()->text(), e.first);
        EXPECT_EQ(levels.back()->text(), e.last);
        levels[e.chosen]->trigger();
        EXPECT_EQ(trainer.arguments(), e.arguments) << levels[e.chosen]->text().toStdString();
    }
}

// The text program's button is found by its own variable, not the trainer's, and stays usable
// whichever of the two is missing.
TEST(KeysPage, TheTextButtonIsFoundAndDisabledAsThePracticeButtonIs)
{
    const QString found = QCoreApplication::applicationFilePath();
    for (const bool trainer : {false, true}) {
        for (const bool text : {false, true}) {
            SCOPED_TRACE(testing::Message() << "trainer " << trainer << ", text program " << text);
            CourseWindow t;
            const QString absent = t.log.directory.filePath(u"absent"_s);
            const ProgramNamed trainerNamed(trainer ? found : absent);
            const ProgramNamed textNamed(text ? found : absent, "PALTSEBEG_TEXT");
            t.open();
            auto* button = t.find<QPushButton>("textPractice");
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), u"Тренировать на текстах"_s);
            EXPECT_TRUE(t.shown("textPractice"));
            EXPECT_EQ(button->isEnabled(), text);
            EXPECT_EQ(t.find<QPushButton>("practice")->isEnabled(), trainer);
            EXPECT_EQ(button->toolTip().startsWith(u"Программа для текстов не найдена"_s), !text)
                << button->toolTip().toStdString();
            EXPECT_EQ(button->toolTip().contains(u"PALTSEBEG_TEXT"_s), !text);
        }
    }
}

// It starts the text program in this window's folder, with nothing to choose on its command line.
TEST(KeysPage, TheTextButtonStartsTheTextProgramInThisFolder)
{
    CourseWindow t;
    const RecordingProgram trainer(t.log.directory.path());
    const RecordingProgram text(t.log.directory.path(), "PALTSEBEG_TEXT");
    t.open();
    t.find<QPushButton>("textPractice")->click();
    EXPECT_EQ(text.started(), QDir::currentPath() + u"\n"_s);
    t.find<QPushButton>("practice")->click();
    EXPECT_EQ(trainer.arguments(), u"--weak-keys"_s) << "the trainer's button still starts the trainer";
}

}  // namespace
