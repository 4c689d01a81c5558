// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyHalfButton.h"
#include "KeyLogBlocked.h"
#include "KeyLogLine.h"
#include "KeyMapView.h"
#include "KeyTableModel.h"
#include "KeysWindow.h"
#include "ProgramStarter.h"
#include "ProgressCharts.h"
#include "LogFile.h"
#include "ProgressWindow.h"
#include "RecordTableModel.h"

#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QXYSeries>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the progress window over logs written for each test and checks what its key page, table,
// charts and CSV show. A test appends lines to the key log, results records to the other log, or
// both, then calls open(), which gives the window; what is appended later shows only after
// update(). Exercises are dated back from this fixed moment, so that the periods cut them at the
// same place in every run. The last tests need no window: they check the arguments with which the
// trainer is started.
const QDateTime Now = KeysWindow::Now;

// An exercise ended at `when`: a first press that never counts, then the presses given, then quick
// correct "q"s.
KeyLogRecord Exercise(const QDateTime& when, std::initializer_list<KeyPress> presses)
{
    KeyLogRecord record{when.toMSecsSinceEpoch(), when.offsetFromUtc(), ExerciseMode::Russian};
    record.keys.fill({u'q', u'q', 200}, ExerciseLength);
    record.keys[0] = {u'ж', u'ж', 3000};
    std::ranges::copy(presses, record.keys.begin() + 1);
    return record;
}

TEST(KeysPage, ShowsTheFiguresOfAPreparedLog)
{
    KeysWindow t;
    // «ж» five times: 600, 640, 700, 900 ms and a slip to ";" at 1000 ms.
    t.append(Exercise(Now.addDays(-1), {{u'ж', u'ж', 600}, {u'Ж', u'Ж', 640}, {u'ж', u'ж', 700}, {u'ж', u';', 1000},
                                        {u'ж', u'ж', 900}, {u'э', u'Э', 500}, {u'э', u'э', 7000}}));
    t.open();
    EXPECT_EQ(t.label("weakKeys"), u"Слабые клавиши: «ж» (рус.), «q» (лат.)"_s);
    EXPECT_EQ(t.label("keyErrors"), u"Ошибки: не та раскладка 1, Shift 1, соседняя клавиша 0, другие 0"_s);
    EXPECT_FALSE(t.shown("unreadKeyLines"));
    EXPECT_FALSE(t.shown("damagedKeyLines"));
    EXPECT_FALSE(t.shown("lastPractice"));
    EXPECT_EQ(t.find<QStackedWidget>("mapOrNone")->currentIndex(), 0);

    ASSERT_EQ(t.keyRows(), 3);
    // Weakness 700 × (5 + 2) / 5 = 980 ms: grade 6 under limits up to 1.0.
    EXPECT_EQ((QStringList{t.keyCell(0, 0), t.keyCell(0, 1), t.keyCell(0, 2), t.keyCell(0, 3), t.keyCell(0, 4),
                           t.keyCell(0, 5), t.keyCell(0, 6)}),
              (QStringList{u"«ж» (рус.)"_s, u"рус."_s, u"5"_s, u"700"_s, u"20"_s, u"6"_s, u"; (не та раскладка)"_s}));
    EXPECT_EQ(t.keyCell(1, 0), u"«q» (лат.)"_s);
    EXPECT_EQ(t.keyCell(2, 0), u"«э» (рус.)"_s) << "ungraded last";
    EXPECT_EQ(t.keyCell(2, 5), u"—"_s);
    // Without a course, no column "Курс", and the grade told as the period's.
    QAbstractItemModel* keys = t.find<QTableView>("keyTable")->model();
    EXPECT_EQ(keys->columnCount(), KeyTableModel::CourseVerdict);
    EXPECT_EQ(keys->headerData(KeyTableModel::Grade, Qt::Horizontal, Qt::ToolTipRole).toString(),
              u"Оценка за выбранный период"_s);

    EXPECT_EQ(t.half(u'ж')->toolTip(), u"«ж» (рус.): 5 нажатий, медиана 700 мс, ошибок 20 %, оценка 6"_s);
    EXPECT_EQ(t.half(u'ж')->accessibleDescription(), t.half(u'ж')->toolTip());
    EXPECT_EQ(t.half(u'э')->toolTip(), u"«э» (рус.): мало данных"_s);
    EXPECT_EQ(t.half(u';')->toolTip(), u"«;» (лат.): мало данных"_s);
}

TEST(KeysPage, WithoutAKeyLogSaysWhereTheMapWillBe)
{
    KeysWindow t;
    t.appendBytes("not json\n");
    t.open();
    EXPECT_EQ(t.find<QStackedWidget>("mapOrNone")->currentWidget()->objectName(), u"noKeys"_s);
    EXPECT_EQ(t.label("noKeys"), u"Здесь появится карта клавиш после следующего упражнения."_s);
    EXPECT_EQ(t.label("weakKeys"), u"Слабые клавиши: — (нужно не меньше 5 нажатий на клавишу)"_s);
    EXPECT_EQ(t.label("unreadKeyLines"), u"Не прочитано строк журнала клавиш: 1"_s);
    EXPECT_FALSE(t.shown("keyLogUnwritable"));
}

struct UnwritableCase {
    KeyLogBlockage blockage;
    const char16_t* sentence;
};

void PrintTo(const UnwritableCase& c, std::ostream* out)
{
    *out << QString::fromUtf16(c.sentence).toStdString();
}

class UnwritableKeyLog : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableKeyLog, SaysWhyInsteadOfPromisingAMap)
{
    KeysWindow t;
    const KeyLogBlocked blocked(t.log.directory.path(), GetParam().blockage);
    if (!blocked.holds())
        GTEST_SKIP() << "this user writes past file permissions";
    t.open();
    EXPECT_EQ(t.find<QStackedWidget>("mapOrNone")->currentWidget()->objectName(), u"noKeys"_s);
    EXPECT_EQ(t.label("noKeys"), QString::fromUtf16(GetParam().sentence));
    EXPECT_FALSE(t.shown("keyLogUnwritable")) << "said once";
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnwritableKeyLog,
    testing::Values(UnwritableCase{KeyLogBlockage::Folder, u"Журнал клавиш Klavishi.jsonl нельзя записать: это папка."},
                    UnwritableCase{KeyLogBlockage::ReadOnlyFile,
                                   u"Журнал клавиш Klavishi.jsonl нельзя записать: файл только для чтения."},
                    UnwritableCase{KeyLogBlockage::ReadOnlyFolder,
                                   u"Журнал клавиш Klavishi.jsonl нельзя записать: нет прав на запись в папку."}));

TEST(KeysPage, SaysNoMoreOnceTheLogTakesLinesAgain)
{
    KeysWindow t;
    {
        const KeyLogBlocked blocked(t.log.directory.path(), KeyLogBlockage::ReadOnlyFolder);
        if (!blocked.holds())
            GTEST_SKIP() << "this user writes past file permissions";
        t.open();
        ASSERT_NE(t.label("noKeys"), u"Здесь появится карта клавиш после следующего упражнения."_s);
    }
    t.append(Exercise(Now.addDays(-1), {}));
    t.update();
    EXPECT_EQ(t.find<QStackedWidget>("mapOrNone")->currentIndex(), 0);
    EXPECT_FALSE(t.shown("keyLogUnwritable"));
}

// The exercises it holds still show; that no more will come is said beside them.
TEST(KeysPage, AReadOnlyKeyLogKeepsItsMapAndSaysWhy)
{
    KeysWindow t;
    t.append(Exercise(Now.addDays(-1), {}));
    const KeyLogBlocked blocked(t.log.directory.path(), KeyLogBlockage::ReadOnlyFile);
    if (!blocked.holds())
        GTEST_SKIP() << "this user writes past file permissions";
    t.open();
    EXPECT_TRUE(t.shown("keyLogUnwritable"));
    EXPECT_EQ(t.label("keyLogUnwritable"), u"Журнал клавиш Klavishi.jsonl нельзя записать: файл только для чтения."_s);
    EXPECT_EQ(t.find<QStackedWidget>("mapOrNone")->currentIndex(), 0);
}

// A line with a member that cannot be read counts its presses and is counted apart from the lines
// that cannot be read at all.
TEST(KeysPage, CountsTheDamagedLinesWithTheirPresses)
{
    KeysWindow t;
    KeyLogRecord course = Exercise(Now.addSecs(-60), {{u'ж', u'ж', 600}});
    course.kind = ExerciseKind::Course;
    course.course = 5;
    t.appendBytes(KeyLogLine::Compose(course).replace(R"("course":5)", R"("course":999)"));
    t.appendBytes("not json\n");
    t.open();
    EXPECT_EQ(t.keyRows(), 2);
    EXPECT_EQ(t.label("damagedKeyLines"), u"Повреждено строк журнала клавиш: 1"_s);
    EXPECT_EQ(t.label("unreadKeyLines"), u"Не прочитано строк журнала клавиш: 1"_s);
}

TEST(KeysPage, FollowsTheLogAsItGrowsIsDamagedOrReplaced)
{
    KeysWindow t;
    t.open();
    EXPECT_EQ(t.keyRows(), 0);

    // With no presses given, the ones that count are all "q", hence the single row.
    t.append(Exercise(Now.addSecs(-60), {}));
    t.update();
    EXPECT_EQ(t.keyRows(), 1);

    // A damaged line, and one not yet whole.
    t.appendBytes("{\"v\":2}\n");
    // The line is cut after 40 bytes, as if the window read the log while it was being written.
    // The first part must neither count as unread nor be lost: once the rest has come, the line is
    // read as one and adds the row of «ж».
    const QByteArray whole = KeyLogLine::Compose(Exercise(Now.addSecs(-30), {{u'ж', u'ж', 500}}));
    t.appendBytes(whole.first(40));
    t.update();
    EXPECT_EQ(t.label("unreadKeyLines"), u"Не прочитано строк журнала клавиш: 1"_s);
    EXPECT_EQ(t.keyRows(), 1);
    t.appendBytes(whole.sliced(40));
    t.update();
    EXPECT_EQ(t.keyRows(), 2);

    // Replaced by a shorter file: read again whole.
    QFile::remove(t.keyLogPath());
    // The count of unread lines must start again too: the damaged line went with the old file. «э»
    // with its one press has no grade and so stands after «q».
    t.append(Exercise(Now.addSecs(-10), {{u'э', u'э', 500}}));
    t.update();
    EXPECT_FALSE(t.shown("unreadKeyLines"));
    EXPECT_EQ(t.keyCell(1, 0), u"«э» (рус.)"_s);
}

TEST(KeysPage, ThePeriodAppliesToTheKeysToo)
{
    KeysWindow t;
    t.append(Exercise(Now.addDays(-40), {{u'ж', u'ж', 500}}));
    t.append(Exercise(Now.addDays(-2), {{u'э', u'э', 500}}));
    ProgressWindow& window = t.open();
    EXPECT_EQ(t.keyRows(), 3);
    // Set on the data directly, without the combo box. This choice drops the exercise of 40 days
    // ago and with it «ж»; «q» and «э» stay.
    window.data().setPeriod(1);
    EXPECT_EQ(t.keyRows(), 2);
    EXPECT_FALSE(window.data().keyFigures().find(*KeyHalf::Of(u'ж')));
}

TEST(KeysPage, NamesTheLatestWeakKeyPracticeOfTheWholeLog)
{
    KeysWindow t;
    // The practice is the older of the two exercises: the plain one appended after it must not
    // take its place in the line.
    KeyLogRecord practice = Exercise(QDateTime(QDate(2024, 10, 12), QTime(9, 0)), {});
    practice.kind = ExerciseKind::WeakKeys;
    for (const QChar name : u"жэъхю"_s)
        practice.focus.append(*KeyHalf::Named(name, Layout::Russian));
    t.append(practice);
    t.append(Exercise(Now.addDays(-1), {}));
    t.open();
    EXPECT_EQ(t.label("lastPractice"), u"Последняя тренировка слабых клавиш: «ж», «э», «ъ», «х», «ю» (12.10.2024)"_s);
}

// Where an exercise's line is in the key log, its speed comes from the line's own times.
TEST(KeysPage, AnExerciseWithItsKeyLineHasAnExactSpeed)
{
    KeysWindow t;
    const QDateTime when = Now.addDays(-1);
    t.log.append(LogFile::Exercise{when, u"0,4"_s, 0, 10});
    t.log.append(LogFile::Exercise{when.addSecs(60), u"0,4"_s, 0, 10});
    KeyLogRecord exercise = Exercise(when, {});
    exercise.keys.fill({u'q', u'q', 470}, ExerciseLength);  // 7050 ms in all: 0,47 s a character
    t.append(exercise);
    t.open();
    QAbstractItemModel* table = t.find<QTableView>("table")->model();
    // Newest first: the second exercise has no key line.
    EXPECT_EQ(table->index(0, RecordTableModel::SecondsPerCharacter).data().toString(), u"0,4"_s);
    EXPECT_EQ(table->index(0, RecordTableModel::Speed).data(Qt::ToolTipRole).toString(), u"по журналу"_s);
    EXPECT_EQ(table->index(1, RecordTableModel::SecondsPerCharacter).data().toString(), u"0,470"_s);
    EXPECT_EQ(table->index(1, RecordTableModel::Speed).data().toString(), u"128"_s);
    EXPECT_EQ(table->index(1, RecordTableModel::Speed).data(Qt::ToolTipRole).toString(), u"точно"_s);
    EXPECT_EQ(t.label("bestSpeed"), u"Лучшая скорость: 150 зн/мин"_s);
}

// An exercise of a mode whose every press shows `shown`, typed right in 400 ms, ended at `when`.
KeyLogRecord OfMode(const QDateTime& when, ExerciseMode mode, char16_t shown, ExerciseKind kind = ExerciseKind::Plain)
{
    KeyLogRecord record{when.toMSecsSinceEpoch(), when.offsetFromUtc(), mode, kind};
    record.keys.fill({shown, shown, 400}, ExerciseLength);
    return record;
}

// Results records at the seconds of their key-log lines, in modes of every kind, and one record
// without a line.
struct ModesWindow : KeysWindow {
    ModesWindow()
    {
        const QList<KeyLogRecord> lines{OfMode(Now.addDays(-10), ExerciseMode::Russian, u'ж'),
                                        OfMode(Now.addDays(-4), ExerciseMode::Latin, u'q', ExerciseKind::WeakKeys),
                                        OfMode(Now.addDays(-3), ExerciseMode::Special, u'5'),
                                        OfMode(Now.addDays(-2), ExerciseMode::Mixed, u'э'),
                                        OfMode(Now.addDays(-1), ExerciseMode::Russian, u'ж', ExerciseKind::WeakKeys)};
        for (const KeyLogRecord& line : lines) {
            // The record takes its time from the line itself: the two are matched by it, and the
            // mode shown in the table comes from the line.
            log.append(LogFile::Exercise{QDateTime::fromMSecsSinceEpoch(line.at), u"0,4"_s, 0, 10});
            append(line);
        }
        log.append(LogFile::Exercise{Now.addSecs(-60), u"0,5"_s, 1, 9});
    }

    QStringList column(int column) const
    {
        QStringList texts;
        // Read from the model the view shows, so the rows come as they are sorted and filtered at
        // the moment.
        QAbstractItemModel* model = find<QTableView>("table")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, column).data().toString());
        return texts;
    }
    QStringList csv() const
    {
        // Needs open() first, which sets the window. Each call writes the same file anew, so the
        // result is that of the mode and period chosen last.
        const QString path = log.directory.filePath(u"out.csv"_s);
        EXPECT_EQ(window->saveCsv(path), std::nullopt);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The first entry is the header; the empty part after the last line end is skipped.
        return QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
};

TEST(ExerciseModes, TheTableAndTheCsvNameEachExercisesModeFromItsKeyLine)
{
    ModesWindow t;
    t.open();
    EXPECT_EQ(t.find<QTableView>("table")->model()->headerData(RecordTableModel::Mode, Qt::Horizontal).toString(),
              u"Режим"_s);
    // Newest first.
    EXPECT_EQ(t.column(RecordTableModel::Mode),
              (QStringList{u"—"_s, u"русские, слабые клавиши"_s, u"смешанный"_s, u"спецсимволы"_s,
                           u"латинские, слабые клавиши"_s, u"русские"_s}));
    const QStringList csv = t.csv();
    // The header and six exercises. An assertion that stops the test, since the lines are then
    // reached by index. Unlike the table, the CSV runs from the oldest to the newest.
    ASSERT_EQ(csv.size(), 7);
    EXPECT_TRUE(csv[0].endsWith(u";Оценка;Режим;Источник скорости"_s)) << csv[0].toStdString();
    EXPECT_TRUE(csv[1].endsWith(u";10;русские;точно"_s)) << csv[1].toStdString();
    EXPECT_TRUE(csv[2].endsWith(u";10;латинские, слабые клавиши;точно"_s)) << csv[2].toStdString();
    EXPECT_TRUE(csv[6].endsWith(u";9;—;по журналу"_s)) << csv[6].toStdString();

    // In the order of the start window's modes, each before its practice; no mode first.
    t.find<QTableView>("table")->sortByColumn(RecordTableModel::Mode, Qt::AscendingOrder);
    EXPECT_EQ(t.column(RecordTableModel::Mode),
              (QStringList{u"—"_s, u"латинские, слабые клавиши"_s, u"русские"_s, u"русские, слабые клавиши"_s,
                           u"спецсимволы"_s, u"смешанный"_s}));
}

// A mode chosen shows its exercises alone, the practice's among them, in the summary, the charts,
// the table, the key page and the CSV; an exercise without a key-log line only under "Все".
TEST(ExerciseModes, TheModeChosenAppliesToEveryPartOfTheWindow)
{
    ModesWindow t;
    ProgressWindow& window = t.open();
    auto* mode = t.find<QComboBox>("mode");
    QStringList names;
    for (int i = 0; i < mode->count(); ++i)
        names.append(mode->itemText(i));
    EXPECT_EQ(names, (QStringList{u"Все"_s, u"латинские"_s, u"русские"_s, u"спецсимволы"_s, u"смешанный"_s, u"тексты"_s}));
    QLabel* title = nullptr;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == mode)
            title = label;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"Режим:"_s);

    struct Shown {
        int choice;
        QStringList modes;
        std::vector<char16_t> keys;
    };
    const std::vector<Shown> choices{
        {2, {u"русские, слабые клавиши"_s, u"русские"_s}, {u'ж'}},
        {1, {u"латинские, слабые клавиши"_s}, {u'q'}},
        {4, {u"смешанный"_s}, {u'э'}},
        {0, {u"—"_s, u"русские, слабые клавиши"_s, u"смешанный"_s, u"спецсимволы"_s, u"латинские, слабые клавиши"_s,
             u"русские"_s},
         {u'ж', u'q', u'5', u'э'}},
    };
    for (const Shown& shown : choices) {
        SCOPED_TRACE(names[shown.choice].toStdString());
        mode->setCurrentIndex(shown.choice);
        EXPECT_EQ(t.column(RecordTableModel::Mode), shown.modes);
        EXPECT_EQ(t.label("exercises"), u"Упражнений: %1"_s.arg(shown.modes.size()));
        EXPECT_EQ(t.csv().size(), shown.modes.size() + 1);
        const QChartView* errors = t.find<ProgressCharts>("charts")->errorsView();
        qsizetype points = 0;
        for (QAbstractSeries* series : errors->chart()->series())
            points += static_cast<QXYSeries*>(series)->count();
        EXPECT_EQ(points, shown.modes.size());
        EXPECT_EQ(t.keyRows(), int(shown.keys.size()));
        for (const char16_t key : shown.keys)
            EXPECT_TRUE(window.data().keyFigures().find(*KeyHalf::Of(QChar(key)))) << QString(QChar(key)).toStdString();
    }

    // And the period: of the Russian exercises only the practice lies in the last 7 days.
    mode->setCurrentIndex(2);
    window.findChild<QComboBox*>(u"period"_s)->setCurrentIndex(2);
    EXPECT_EQ(t.column(RecordTableModel::Mode), QStringList{u"русские, слабые клавиши"_s});
    EXPECT_EQ(t.label("exercises"), u"Упражнений: 1"_s);
}

// A line of the text program: `presses` presses showing `shown`, the first `wrong` of those after
// the first typed wrong, each in `milliseconds` but the first, with which the line's clock starts.
KeyLogRecord TextLine(const QDateTime& when, ExerciseMode mode, char16_t shown, int presses, quint32 milliseconds, int wrong = 0)
{
    KeyLogRecord record{when.toMSecsSinceEpoch(), when.offsetFromUtc(), mode, ExerciseKind::Text};
    for (int i = 0; i < presses; ++i)
        record.keys.append({shown, i >= 1 && i <= wrong ? u' ' : shown, i == 0 ? 0 : milliseconds});
    record.text = TextMaterial::Words;
    return record;
}

// Each text line is an exercise of its own, with no results record: its speed and errors from its
// presses, graded under help.txt as the trainer grades; "тексты" shows them alone, and their
// presses count for the keys.
TEST(ExerciseModes, TextLinesAreExercisesOfTheirOwn)
{
    ModesWindow t;
    t.append(TextLine(KeysWindow::Now.addDays(-5), ExerciseMode::Russian, u'ы', 37, 850, 2));
    t.append(TextLine(KeysWindow::Now.addDays(-7), ExerciseMode::Latin, u'f', 1, 300));
    ProgressWindow& window = t.open();
    // Newest first, among the trainer's records by their time.
    EXPECT_EQ(t.column(RecordTableModel::Mode),
              (QStringList{u"—"_s, u"русские, слабые клавиши"_s, u"смешанный"_s, u"спецсимволы"_s, u"латинские, слабые клавиши"_s,
                           u"русские, текст"_s, u"латинские, текст"_s, u"русские"_s}));
    // 0,85 s from one press to the next: 71 a minute, as the text window tells it; graded over all 37
    // characters, 0,827 s: grade 7 (0,9 ≥ 0,827 > 0,8). A single press takes no time: grade 10.
    EXPECT_EQ(t.column(RecordTableModel::Speed)[5], u"71"_s);
    EXPECT_EQ(t.column(RecordTableModel::SecondsPerCharacter)[5], u"0,850"_s);
    EXPECT_EQ(t.column(RecordTableModel::Errors)[5], u"2"_s);
    EXPECT_EQ(t.column(RecordTableModel::Grade).mid(5, 2), (QStringList{u"7"_s, u"10"_s}));
    EXPECT_EQ(t.csv().size(), 9);

    auto* mode = t.find<QComboBox>("mode");
    mode->setCurrentIndex(5);
    EXPECT_EQ(mode->currentText(), u"тексты"_s);
    EXPECT_EQ(t.column(RecordTableModel::Mode), (QStringList{u"русские, текст"_s, u"латинские, текст"_s}));
    EXPECT_EQ(t.label("exercises"), u"Упражнений: 2"_s);
    // The first press of a line is left out, as an exercise's is.
    const KeyFigure* typed = window.data().keyFigures().find(*KeyHalf::Of(u'ы'));
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->presses, 36);
    EXPECT_EQ(typed->wrong, 2);
    EXPECT_FALSE(window.data().keyFigures().find(*KeyHalf::Of(u'ж')));

    // A Russian text line is of the Russian mode as well.
    mode->setCurrentIndex(2);
    EXPECT_EQ(t.column(RecordTableModel::Mode), (QStringList{u"русские, слабые клавиши"_s, u"русские, текст"_s, u"русские"_s}));
}

TEST(KeysPage, ChoosingKeysNamesThemOnTheButtonUpToFive)
{
    KeysWindow t;
    t.open();
    auto* button = t.find<QPushButton>("practice");
    EXPECT_EQ(button->text(), u"Тренировать слабые клавиши"_s);
    for (const char16_t shown : {u'ж', u'э', u'ъ', u'х', u'ю', u'ф'})
        t.half(shown)->click();
    EXPECT_EQ(button->text(), u"Тренировать выбранные клавиши"_s);
    EXPECT_FALSE(t.half(u'ф')->isChecked()) << "a sixth is refused";
    EXPECT_EQ(t.find<KeyMapView>("keyMap")->chosen().size(), 5);
    // A second click on a chosen key lets it go; with none left, the button offers the weak keys
    // again.
    for (const char16_t shown : {u'ж', u'э', u'ъ', u'х', u'ю'})
        t.half(shown)->click();
    EXPECT_EQ(button->text(), u"Тренировать слабые клавиши"_s);
}

}  // namespace

namespace {

TEST(ProgramStarter, PassesTheChosenKeysAsTheirLayoutsLetterAndName)
{
    EXPECT_EQ(ProgramStarter::PracticeArguments({}), QStringList{u"--weak-keys"_s});
    EXPECT_EQ(ProgramStarter::PracticeArguments({*KeyHalf::Of(u'Ж'), *KeyHalf::Of(u':'), *KeyHalf::Of(u'№')}),
              QStringList{u"--weak-keys=rжl;r3"_s});
}

// As the trainer reads them back.
TEST(ProgramStarter, AsksForTheCourseByItsOptionWithTheStartItSpells)
{
    EXPECT_EQ(ProgramStarter::CourseArguments(), QStringList{u"--course"_s});
    for (const CourseStart& start : {CourseStart{Layout::Russian, std::nullopt}, CourseStart{Layout::Latin, std::nullopt},
                                     CourseStart{Layout::Russian, *KeyHalf::Named(u'п', Layout::Russian)},
                                     CourseStart{Layout::Latin, *KeyHalf::Named(u'z', Layout::Latin)}}) {
        const QStringList arguments = ProgramStarter::CourseArguments(start);
        ASSERT_EQ(arguments.size(), 1);
        ASSERT_TRUE(arguments[0].startsWith(u"--course="_s)) << arguments[0].toStdString();
        EXPECT_EQ(ParseCourseStart(arguments[0].sliced(9)), start) << arguments[0].toStdString();
    }
    EXPECT_EQ(ProgramStarter::CourseArguments(CourseStart{Layout::Russian, *KeyHalf::Named(u'п', Layout::Russian)}),
              QStringList{u"--course=rus:п"_s});
}

}  // namespace
