// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvExport.h"
#include "LogFile.h"
#include "NumberTexts.h"
#include "ProgressCharts.h"
#include "ProgressWindow.h"
#include "QtPrinters.h"
#include "RecordTableModel.h"

#include <QAccessible>
#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QTableView>
#include <QValueAxis>
#include <QXYSeries>

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Dates in the tests count back from this moment, and the window is given the same one, so the
// edges of the periods can be hit to the second.
const QDateTime Now(QDate(2024, 12, 14), QTime(18, 0, 0));

// The window over a log of its own, at a fixed now.
struct Window {
    // Outlives the window, as members are destroyed in reverse order, so the folder is not removed
    // from under a window that is still open.
    LogFile log;
    std::unique_ptr<ProgressWindow> window;

    // Under the system's settings given, which the window reads the log under.
    ProgressWindow& open(const QLocale& system = LogFile::Russian)
    {
        // Opening again replaces the window before. Records appended ahead of this call are read
        // as it opens; later ones need the follower's update().
        window = std::make_unique<ProgressWindow>(log.directory.path(), [] { return Now; }, system);
        return *window;
    }

    // The name must be that of a label in the window, as the lookup is dereferenced unchecked; the
    // same goes for the helpers below.
    QString label(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name))->text(); }
    // Asks whether the widget would be seen if the window were, so it answers for a window that
    // was never shown as well.
    bool shown(const char* name) const { return window->findChild<QWidget*>(QLatin1String(name))->isVisibleTo(window.get()); }
    QStringList summary() const { return {label("exercises"), label("accepted"), label("bestSpeed"), label("recentSpeed")}; }
    QTableView* table() const { return window->findChild<QTableView*>(QStringLiteral("table")); }
    int rows() const { return table()->model()->rowCount(); }
    QString cell(int row, int column) const { return table()->model()->index(row, column).data().toString(); }
    // Index 0 is the whole log, 1 the last 30 days and 2 the last 7. The change takes effect at
    // once, without running the event loop.
    void choosePeriod(int index) const { window->findChild<QComboBox*>(QStringLiteral("period"))->setCurrentIndex(index); }
    // Which of the pages stands where the charts and the table go.
    QString page(const char* stack) const
    {
        return window->findChild<QStackedWidget*>(QLatin1String(stack))->currentWidget()->objectName();
    }
    ProgressCharts* charts() const { return window->findChild<ProgressCharts*>(); }
    // The points the errors chart draws, one per exercise with a date.
    qsizetype errorPoints() const
    {
        qsizetype points = 0;
        // Sums over the chart's series, whichever they are. The cast is unchecked and holds as
        // long as each is a line or scatter series.
        for (QAbstractSeries* series : charts()->errorsView()->chart()->series())
            points += static_cast<QXYSeries*>(series)->count();
        return points;
    }
};

const QLocale American(QLocale::English, QLocale::UnitedStates);

// Seconds per character as the exercise window shows them under the settings given.
QString Shown(double seconds, const QLocale& locale)
{
    // A record written under other settings needs both its parts in their form: this gives the
    // seconds, and LogFile::append() formats the date under the locale passed to it.
    const NumberTexts numbers(locale);
    return numbers.TrimToTenths(numbers.average(seconds), 1);
}

// One error and a grade of 8, so the record counts as accepted. The seconds carry a decimal comma;
// the default of 0,8 comes to 60 / 0.8 = 75 characters a minute.
LogFile::Exercise Accepted(QDateTime when, const char* seconds = "0,8")
{
    return {std::move(when), QString::fromLatin1(seconds), 1, 8};
}

TEST(ProgressWindow, AMissingLogSaysSoAndShowsEmptyFigures)
{
    Window t;
    // Nothing was appended, so the folder exists but the log does not.
    t.open();
    EXPECT_EQ(t.window->windowTitle(), QStringLiteral("Пальцебег — прогресс"));
    EXPECT_EQ(t.summary(), (QStringList{u"Упражнений: 0"_s, u"Засчитано: 0"_s, u"Лучшая скорость: —"_s, u"Последние 10: —"_s}));
    EXPECT_FALSE(t.shown("unread"));
    EXPECT_EQ(t.page("content"), QStringLiteral("noRecords"));
    EXPECT_EQ(t.label("noRecords"), QStringLiteral("Пока нет ни одного упражнения. Результаты появятся здесь после первого."));
    EXPECT_FALSE(t.window->findChild<QWidget*>(QStringLiteral("saveCsv"))->isEnabled());
    // Shown, the window lays out its hidden charts too, in plots smaller than their markers.
    t.window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.window->isVisible());
}

// At its usual 1000 × 840 where that fits; else no wider than the screen, and no taller than it
// less room for a panel. tests/CMakeLists.txt runs this on screens of its own, at 100 % and 200 %.
TEST(ProgressWindow, OpensWithinTheScreenLeavingRoomForAPanel)
{
    Window t;
    t.log.append(Accepted(Now.addDays(-1)));
    ProgressWindow& window = t.open();
    window.show();
    QCoreApplication::processEvents();
    const QSize available = window.screen()->availableGeometry().size();
    // The panel takes from the height alone; the width may use all that is available.
    const QSize room = available - QSize(0, ProgressWindow::PanelRoom);
    // A window cannot be laid out below its minimum, so on such a screen the sizes expected below
    // could not be reached and the test would tell nothing.
    if (!QRect(QPoint(), room).contains(QRect(QPoint(), window.minimumSizeHint())))
        GTEST_SKIP() << "the screen is smaller than the window can be";
    EXPECT_EQ(window.width(), std::min(1000, available.width()));
    // With 800 pixels available, for example, the height has to be 800 less the panel's room,
    // since that is under 840.
    EXPECT_EQ(window.height(), std::min(840, room.height()));
}

// Every text a chart shows: its axes' titles and tick labels and its legend, each a text item of
// its scene; those it hides are left out.
QStringList ShownTexts(QChartView* view)
{
    QStringList texts;
    for (const QGraphicsItem* item : view->scene()->items()) {
        // Scene items are no QObjects in general, so the type is found by dynamic_cast, which
        // gives null for lines, markers and the rest. The visibility check matters because a label
        // the chart had no room for may still be in the scene, hidden.
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && !text->toPlainText().isEmpty())
            texts.append(text->toPlainText());
    }
    return texts;
}

// The tick labels a value axis has: 0, step, 2 step, ... top.
QStringList ValueLabels(const QValueAxis* axis)
{
    QStringList labels;
    // The slack keeps the top label when repeated adding ends a hair above the maximum. With a
    // maximum of 200 and an interval of 50 this gives 0, 50, 100, 150 and 200. The interval must
    // be above zero, or the loop would not end.
    for (double value = 0; value <= axis->max() + 1e-9; value += axis->tickInterval())
        labels.append(QString::number(value, 'f', 0));
    return labels;
}

// The application's font at a size in points, for as long as it lives; 0 leaves the system's.
struct FontSize {
    explicit FontSize(int points) : saved(QApplication::font())
    {
        // The font was saved before this return, so the destructor puts the same font back in
        // either case.
        if (points == 0)
            return;
        QFont larger = saved;
        larger.setPointSize(points);
        QApplication::setFont(larger);
    }
    // The font belongs to the whole application; left changed, it would alter the layout in the
    // tests that follow.
    ~FontSize() { QApplication::setFont(saved); }

    QFont saved;
};

class OnTheScreen : public testing::TestWithParam<int> {};

// However small the screen leaves the window, and however large the font, each chart keeps the
// height at which its axes' titles and every tick label are whole, and the table shows five rows
// at least; the page scrolls instead. tests/CMakeLists.txt runs this on the screens of the test
// above. One day's exercises: the axis of time has a title too.
TEST_P(OnTheScreen, ChartsStayWholeAndTheTableShowsFiveRows)
{
    // Set before the window is built, so that the window is laid out with it from the start, and
    // destroyed after the window, as the first local of the test.
    const FontSize font(GetParam());
    Window t;
    // Eighteen exercises between 9:05 and 17:40, more than the five rows asked for. The errors run
    // from 0 to 4, and the speeds are 150 and about 67, so both value axes have several ticks to
    // label.
    for (int hour = 9; hour <= 17; ++hour) {
        t.log.append(Accepted(QDateTime(Now.date(), QTime(hour, 5)), "0,4"));
        t.log.append(LogFile::Exercise{QDateTime(Now.date(), QTime(hour, 40)), u"0,9"_s, hour % 5});
    }
    ProgressWindow& window = t.open();
    window.show();
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();

    const QList<std::pair<QChartView*, QString>> charts{{t.charts()->speedView(), u"зн/мин"_s},
                                                        {t.charts()->errorsView(), u"ошибок"_s}};
    for (const auto& [view, title] : charts) {
        SCOPED_TRACE(view->accessibleName().toStdString());
        const QStringList shown = ShownTexts(view);
        for (const QString& text : shown) {
            // Qt Charts shortens a text that does not fit and ends it in dots, so a text with dots
            // is one that was cut.
            EXPECT_FALSE(text.contains(u"..."_s) || text.contains(u'…')) << text.toStdString();
        }
        auto* time = qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Horizontal).front());
        auto* values = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).front());
        // The labels are taken from the axes and looked up among the texts drawn: an axis still
        // lists a label that its chart has hidden for want of room.
        QStringList expected = time->categoriesLabels() + ValueLabels(values);
        expected.append(title);
        for (const QString& text : expected) {
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " of " << shown.join(u" | "_s).toStdString();
        }
    }
    QTableView* table = t.table();
    // The viewport leaves out the header, so the height compared is that of the rows alone.
    EXPECT_GE(table->viewport()->height(), 5 * table->verticalHeader()->defaultSectionSize());
}

INSTANTIATE_TEST_SUITE_P(FontSizes, OnTheScreen, testing::Values(0, 14),
                         [](const testing::TestParamInfo<int>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the size is written as 14pt and the 0 gets a word.
                             return info.param == 0 ? std::string("SystemFont") : std::to_string(info.param) + "pt";
                         });

// A pipe in the log's place would block a reader until something wrote to it; a device such as
// /dev/zero would never end.
TEST(ProgressWindow, ALogThatIsNoPlainFileCountsAsNone)
{
    Window pipe;
    // Nothing ever writes to this pipe, so a window that opened it for reading would hang here
    // instead of failing an expectation.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe.log.path()).constData(), 0600), 0);
    pipe.open();
    EXPECT_EQ(pipe.page("content"), QStringLiteral("noRecords"));

    Window device;
    // The log is a symbolic link here, so what counts is the file it leads to, not the link in the
    // folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device.log.path()));
    device.open();
    EXPECT_EQ(device.page("content"), QStringLiteral("noRecords"));
}

TEST(ProgressWindow, SummaryTableAndUnreadRunsOfTheLog)
{
    Window t;
    t.log.append(Accepted(Now.addDays(-2), "0,8"));
    // A line that belongs to no record. It adds one to the unread count and must not take the
    // records on either side with it.
    t.log.append(QStringList{u"broken line"_s});
    t.log.append(LogFile::Exercise{Now.addDays(-1), QStringLiteral("0,5"), 3});
    t.log.append(Accepted(Now.addSecs(-60), "0,4"));
    t.open();
    // The best is 60 / 0.4 = 150. The last ten are the two accepted ones, (75 + 150) / 2 = 112.5,
    // shown as 113; the speed of 120 with three errors stays out of both.
    EXPECT_EQ(t.summary(), (QStringList{u"Упражнений: 3"_s, u"Засчитано: 2"_s, u"Лучшая скорость: 150 зн/мин"_s, u"Последние 10: 113 зн/мин"_s}));
    EXPECT_TRUE(t.shown("unread"));
    EXPECT_EQ(t.label("unread"), QStringLiteral("Не прочитано записей: 1"));
    EXPECT_EQ(t.page("content"), QStringLiteral("records"));

    ASSERT_EQ(t.rows(), 3);
    // No key log: no mode.
    const QStringList newest{u"14.12.2024 17:59:00"_s, u"150"_s, u"0,4"_s, u"1"_s, u"8"_s, u"—"_s};
    const QStringList notAccepted{u"13.12.2024 18:00:00"_s, u"120"_s, u"0,5"_s, u"3"_s, u"не засчитан"_s, u"—"_s};
    // Row 0 is the record appended last, a minute before now, and row 1 the one that was not
    // accepted, which shows words in place of a grade.
    for (int column = 0; column < RecordTableModel::ColumnCount; ++column) {
        EXPECT_EQ(t.cell(0, column), newest[column]);
        EXPECT_EQ(t.cell(1, column), notAccepted[column]);
    }
}

TEST(ProgressWindow, TheTableSortsByEachColumnAndIsATableToScreenReaders)
{
    Window t;
    t.log.append(Accepted(Now.addDays(-3), "0,5"));
    // Zero seconds per character give no speed, so this row shows a dash there, yet it has a
    // grade, 0.
    t.log.append(LogFile::Exercise{Now.addDays(-2), QStringLiteral("0"), 0, 0});
    t.log.append(Accepted(Now.addDays(-1), "1,2"));
    // Four lines written by hand as one record: the date, the speed, the errors and the result.
    // The date cannot be read, but the rest can, so it is still a row, with its date text shown as
    // it stands.
    t.log.append(QStringList{u"x"_s, u"Скорость печати: 0,6 символов в секунду."_s, u"Набранно 15 символов. Допущенно 2 ошибок."_s, u"Результат не засчитан."_s});
    t.open();
    // Reads the cells in the order shown, so it must be called again after each sort.
    const auto column = [&t](int column) {
        QStringList texts;
        for (int row = 0; row < t.rows(); ++row)
            texts.append(t.cell(row, column));
        return texts;
    };
    // Newest first; a record without a date sorts as the oldest.
    EXPECT_EQ(column(RecordTableModel::Date),
              (QStringList{u"13.12.2024 18:00:00"_s, u"12.12.2024 18:00:00"_s, u"11.12.2024 18:00:00"_s, u"x"_s}));
    t.table()->sortByColumn(RecordTableModel::Speed, Qt::AscendingOrder);
    // Sorted as numbers: as text, 50 would come after 100 and 120. The dash ranks below any speed.
    EXPECT_EQ(column(RecordTableModel::Speed), (QStringList{u"—"_s, u"50"_s, u"100"_s, u"120"_s}));
    t.table()->sortByColumn(RecordTableModel::Grade, Qt::DescendingOrder);
    // A record that was not accepted ranks below the grade 0, so the two are told apart although
    // neither earned points.
    EXPECT_EQ(column(RecordTableModel::Grade), (QStringList{u"8"_s, u"8"_s, u"0"_s, u"не засчитан"_s}));
    t.table()->sortByColumn(RecordTableModel::Errors, Qt::DescendingOrder);
    EXPECT_EQ(column(RecordTableModel::Errors), (QStringList{u"2"_s, u"1"_s, u"1"_s, u"0"_s}));

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(t.table());
    // Qt may have no interface to give, so it is checked before use, as is the table interface
    // below.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Упражнения"));
    ASSERT_NE(table->tableInterface(), nullptr);
    // Four is the number of records; the header is not counted among the rows.
    EXPECT_EQ(table->tableInterface()->rowCount(), 4);
    EXPECT_EQ(table->tableInterface()->columnCount(), RecordTableModel::ColumnCount);
}

// 30 and 7 days are 30 × 24 and 7 × 24 hours back from now; a record without a date is under all only.
TEST(ProgressWindow, ThePeriodAppliesToSummaryTableAndCharts)
{
    Window t;
    t.log.append(Accepted(Now.addDays(-40)));
    // One second outside the 30 days, while the next record is exactly on the edge and counts as
    // inside. The pair around 7 days does the same.
    t.log.append(Accepted(Now.addSecs(-30 * 24 * 3600 - 1)));
    t.log.append(Accepted(Now.addSecs(-30 * 24 * 3600)));
    t.log.append(Accepted(Now.addDays(-7).addSecs(-1)));
    t.log.append(Accepted(Now.addDays(-7)));
    t.log.append(QStringList{u"вчера"_s, u"Скорость печати: 0,6 символов в секунду."_s, u"Набранно 15 символов. Допущенно 0 ошибок."_s, u"ОЦЕНКА 9 БАЛЛОВ."_s});
    t.open();
    // The 30 days take in the record on their edge and the two around 7 days, 3 in all; the 7 days
    // take in just the one on their own edge.
    const QList<std::pair<int, const char*>> periods{{0, "Упражнений: 6"}, {1, "Упражнений: 3"}, {2, "Упражнений: 1"}};
    for (const auto& [index, exercises] : periods) {
        t.choosePeriod(index);
        EXPECT_EQ(t.label("exercises"), QString::fromUtf8(exercises));
        // The number is cut from the label after its space, so the summary and the table are held
        // to the same count.
        EXPECT_EQ(t.rows(), t.label("exercises").section(u' ', 1).toInt());
    }
    // The loop ended on the 7 days, which hold one record, so the range the chart tells begins and
    // ends on the same day.
    const QChartView* speed = t.window->findChild<ProgressCharts*>()->speedView();
    EXPECT_TRUE(speed->accessibleDescription().contains(QStringLiteral("с 07.12.2024 по 07.12.2024")))
        << speed->accessibleDescription().toStdString();
}

TEST(ProgressWindow, APeriodWithoutRecordsSaysSoInPlaceOfTheCharts)
{
    Window t;
    t.log.append(Accepted(Now.addDays(-10)));
    t.open();
    EXPECT_EQ(t.page("chartsOrNone"), QStringLiteral("charts"));
    // The one record is ten days old and falls outside the 7 days. The outer page stays, because
    // the log does have records; just the charts give way to the note.
    t.choosePeriod(2);
    EXPECT_EQ(t.page("content"), QStringLiteral("records"));
    EXPECT_EQ(t.page("chartsOrNone"), QStringLiteral("noneInPeriod"));
    EXPECT_EQ(t.label("noneInPeriod"), QStringLiteral("За этот период упражнений нет."));
    EXPECT_EQ(t.rows(), 0);
}

// The test calls update() where the file watcher would.
TEST(ProgressWindow, FollowsTheLogAsTheTrainerAppends)
{
    Window t;
    ProgressWindow& window = t.open();
    t.log.append(Accepted(Now.addDays(-1)));
    // The window was opened with no log at all, so this update also has to take up a file that has
    // come into being since.
    window.data().resultsFollower().update();
    EXPECT_EQ(t.label("exercises"), QStringLiteral("Упражнений: 1"));
    EXPECT_EQ(t.page("content"), QStringLiteral("records"));

    // A record caught half written counts once it is whole.
    t.log.append(Accepted(Now.addSecs(-10), "0,4"));
    const QByteArray whole = t.log.bytes();
    // Cut before the follower looks again, so it never meets the whole record first. The missing
    // 20 bytes are then appended as they were, which leaves the file equal to what the writer
    // made.
    QFile::resize(t.log.path(), whole.size() - 20);
    window.data().resultsFollower().update();
    // The unfinished record must not raise the count, and what was read of it must not be lost, or
    // the next update could not complete it.
    EXPECT_EQ(t.label("exercises"), QStringLiteral("Упражнений: 1"));
    t.log.append(whole.right(20));
    window.data().resultsFollower().update();
    EXPECT_EQ(t.label("exercises"), QStringLiteral("Упражнений: 2"));
    EXPECT_EQ(t.rows(), 2);
    // The speed of 60 / 0.4 = 150 shows that the record was put together rightly from its two
    // pieces, and that it is the newest row.
    EXPECT_EQ(t.cell(0, RecordTableModel::Speed), QStringLiteral("150"));
}

TEST(ProgressWindow, ReadsTheLogAgainWhenItShrankOrWasReplaced)
{
    Window t;
    t.log.append(Accepted(Now.addDays(-2)));
    t.log.append(Accepted(Now.addDays(-1)));
    ProgressWindow& window = t.open();

    // One record in place of two makes the file shorter than what was read. Adding to the old
    // records would give a count of 3, so the expected 1 shows that they were dropped.
    QFile::remove(t.log.path());
    t.log.append(Accepted(Now.addSecs(-60), "0,4"));
    window.data().resultsFollower().update();
    EXPECT_EQ(t.label("exercises"), QStringLiteral("Упражнений: 1"));
    EXPECT_EQ(t.cell(0, RecordTableModel::Speed), QStringLiteral("150"));

    // Another file as long as the one read, or longer: the bytes read before are not at their place.
    LogFile other;
    other.append(Accepted(Now.addSecs(-30), "0,5"));
    other.append(Accepted(Now.addSecs(-20), "0,6"));
    // Removed first because QFile::copy does not overwrite. No update runs in between, so the
    // follower sees one file and then another, never the gap.
    QFile::remove(t.log.path());
    ASSERT_TRUE(QFile::copy(other.path(), t.log.path()));
    window.data().resultsFollower().update();
    EXPECT_EQ(t.label("exercises"), QStringLiteral("Упражнений: 2"));
    // The best speed falls from 150 to 60 / 0.5 = 120, which it could not do if the record of the
    // file before were still counted.
    EXPECT_EQ(t.label("bestSpeed"), QStringLiteral("Лучшая скорость: 120 зн/мин"));

    // A log that disappears takes its records with it: the window goes back to the page for an
    // empty log.
    QFile::remove(t.log.path());
    window.data().resultsFollower().update();
    EXPECT_EQ(t.page("content"), QStringLiteral("noRecords"));
}

TEST(ProgressWindow, SavesThePeriodAsCsvForSpreadsheets)
{
    Window t;
    t.log.append(Accepted(Now.addDays(-40), "0,3"));
    t.log.append(LogFile::Exercise{QDateTime(QDate(2024, 12, 13), QTime(9, 5, 7)), QStringLiteral("0,7"), 2});
    t.log.append(LogFile::Exercise{QDateTime(QDate(2024, 12, 14), QTime(10, 0, 0)), QStringLiteral("0"), 0, 0});
    t.log.append(QStringList{u"\"вчера\"; днём"_s, u"Скорость печати: 1.25 символов в секунду."_s, u"Набранно 15 символов. Допущенно 1 ошибок."_s, u"ОЦЕНКА 3 БАЛЛОВ."_s});
    ProgressWindow& window = t.open();
    const QString csv = t.log.directory.filePath(QStringLiteral("out.csv"));

    t.choosePeriod(1);
    // An empty result means the file was written; a failure comes back as a value.
    ASSERT_EQ(window.saveCsv(csv), std::nullopt);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The UTF-8 byte order mark, by which spreadsheets know the encoding. Its three bytes are
    // taken off before the text is compared.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The 30 days leave out the oldest record and the undated one. 60 / 0.7 is written as 85,7,
    // and zero seconds leave the speed empty. Fields are parted by semicolons, so the decimal
    // commas need no quotes.
    EXPECT_EQ(QString::fromUtf8(bytes.sliced(3)),
              QStringLiteral("Дата;Скорость, зн/мин;Секунд на символ;Ошибок;Оценка;Режим;Источник скорости\r\n"
                             "2024-12-13 09:05:07;85,7;0,7;2;не засчитан;—;по журналу\r\n"
                             "2024-12-14 10:00:00;;0;0;0;—;по журналу\r\n"));
    // The same QFile is opened again below, and opening one that is still open fails.
    file.close();

    t.choosePeriod(0);
    ASSERT_EQ(window.saveCsv(csv), std::nullopt);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // The header, four records and the empty piece after the last line end.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[1], QStringLiteral("2024-11-04 18:00:00;200,0;0,3;1;8;—;по журналу"));
    // The date text holds quotes and a semicolon, so the field is quoted and each quote in it
    // doubled. The seconds were logged with a point, 1.25, and are read all the same: 60 / 1.25 =
    // 48.
    EXPECT_EQ(lines[4], QStringLiteral("\"\"\"вчера\"\"; днём\";48,0;1,25;1;3;—;по журналу"));

    // The save has to report a folder that does not exist instead of making it or passing over it.
    EXPECT_TRUE(window.saveCsv(t.log.directory.filePath(QStringLiteral("no such folder/out.csv"))).has_value());
}

// The window's text is Russian, and so are its dates and numbers, whatever the system's settings.
TEST(ProgressWindow, DatesAndNumbersAreRussianUnderAnySystemSettings)
{
    for (const QLocale& system : {QLocale::c(), American, LogFile::Russian}) {
        SCOPED_TRACE(system.name().toStdString());
        Window t;
        t.log.append(Accepted(QDateTime(QDate(2024, 12, 13), QTime(9, 5, 7)), "0,4"));
        // The other record keeps the Russian form, so under two of the three settings the log
        // mixes both forms, and the window must read each of them.
        t.log.append(LogFile::Exercise{QDateTime(QDate(2024, 12, 14), QTime(17, 0, 0)), Shown(1.5, system), 2}, system);
        t.open(system);
        ASSERT_EQ(t.rows(), 2);
        EXPECT_EQ((QStringList{t.cell(0, RecordTableModel::Date), t.cell(0, RecordTableModel::SecondsPerCharacter)}),
                  (QStringList{u"14.12.2024 17:00:00"_s, u"1,5"_s}));
        EXPECT_EQ((QStringList{t.cell(1, RecordTableModel::Date), t.cell(1, RecordTableModel::SecondsPerCharacter)}),
                  (QStringList{u"13.12.2024 09:05:07"_s, u"0,4"_s}));
        const QString speed = t.charts()->speedView()->accessibleDescription();
        EXPECT_TRUE(speed.contains(u"с 13.12.2024 по 14.12.2024"_s)) << speed.toStdString();
        // The newer record has two errors and is not accepted, so the best and the mean both come
        // from 60 / 0.4 = 150.
        EXPECT_EQ(t.summary(), (QStringList{u"Упражнений: 2"_s, u"Засчитано: 1"_s, u"Лучшая скорость: 150 зн/мин"_s,
                                            u"Последние 10: 150 зн/мин"_s}));
    }
}

// A learner's system ran under English settings for a while: those records are dated like the
// others, so they are charted, fall into their period and are saved with their dates.
TEST(ProgressWindow, RecordsWrittenUnderEnglishSettingsCountLikeTheOthers)
{
    Window t;
    t.log.append(Accepted(Now.addDays(-40), "0,8"));
    t.log.append(LogFile::Exercise{Now.addDays(-10), Shown(4, American), 0, 5}, American);
    // Three hours and three seconds before 18:00:00 is 14:59:57, two days back. An uneven time
    // shows that hours, minutes and seconds all survive the reading.
    t.log.append(LogFile::Exercise{Now.addDays(-2).addSecs(-3 * 3600 - 3), Shown(0.5, QLocale::c()), 0, 9}, QLocale::c());
    ProgressWindow& window = t.open();
    ASSERT_EQ(t.rows(), 3);
    EXPECT_EQ(t.cell(0, RecordTableModel::Date), u"12.12.2024 14:59:57"_s);
    EXPECT_EQ(t.cell(1, RecordTableModel::Date), u"04.12.2024 18:00:00"_s);
    EXPECT_EQ(t.cell(1, RecordTableModel::SecondsPerCharacter), u"4"_s);
    // 60 / 4 = 15. The seconds are a whole number here, so they are shown without a decimal part.
    EXPECT_EQ(t.cell(1, RecordTableModel::Speed), u"15"_s);
    // A record whose date could not be read would still be a row but no point, so the points are
    // counted besides the rows.
    EXPECT_EQ(t.errorPoints(), 3);

    const QList<std::pair<int, qsizetype>> periods{{0, 3}, {1, 2}, {2, 1}};
    for (const auto& [index, rows] : periods) {
        t.choosePeriod(index);
        EXPECT_EQ(t.rows(), rows);
        EXPECT_EQ(t.errorPoints(), rows);
    }

    const QString csv = t.log.directory.filePath(QStringLiteral("out.csv"));
    t.choosePeriod(1);
    ASSERT_EQ(window.saveCsv(csv), std::nullopt);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header is skipped, and the empty string at the end stands for what follows the last line
    // end. The dates are rewritten in one form, whichever settings the records came from.
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split(u"\r\n"_s).mid(1),
              (QStringList{u"2024-12-04 18:00:00;15,0;4;0;5;—;по журналу"_s, u"2024-12-12 14:59:57;120,0;0,5;0;9;—;по журналу"_s,
                           QString()}));
}

// --- The charts' axes, laid out as on screen ---

// What the time axis ticks: days, the whole hours of one day, or whole minutes.
enum class Ticks { Days, Hours, Minutes };

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The first exercise's date is the day expected in the axis title when the ticks are hours or
// minutes.
struct AxesCase {
    const char* name;
    QList<LogFile::Exercise> exercises;
    Ticks ticks;
};

class ChartAxes : public testing::TestWithParam<AxesCase> {};

// Ticks on whole days (or the whole hours of one day, or whole minutes), each written once; values
// from 0 to a round figure just above the highest, errors in whole numbers; and every point drawn
// whole.
TEST_P(ChartAxes, TickWholeDaysHoursOrMinutesAndRoundFiguresAndKeepThePointsWhole)
{
    Window t;
    for (const LogFile::Exercise& exercise : GetParam().exercises)
        t.log.append(exercise);
    // Opened under other settings than the log was written under, so the labels below must not
    // depend on the system's.
    t.open(QLocale::c());
    t.window->show();
    // The charts lay themselves out in posted events, and lay their axes out again after.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();

    for (QChartView* view : {t.charts()->speedView(), t.charts()->errorsView()}) {
        SCOPED_TRACE(view->accessibleName().toStdString());
        QChart* chart = view->chart();
        auto* time = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).front());
        auto* values = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
        // Either cast gives null for an axis of another type, and the checks below would then read
        // through it.
        ASSERT_TRUE(time && values);

        const QStringList labels = time->categoriesLabels();
        ASSERT_GE(labels.size(), 2);
        // A set drops repeats, so equal sizes mean that no label occurs twice. This also makes the
        // lookups by label below certain, as each finds its own tick.
        EXPECT_EQ(std::set<QString>(labels.begin(), labels.end()).size(), std::size_t(labels.size()));
        // The axis begins and ends on a tick, not on the first and last exercise.
        EXPECT_EQ(time->min(), time->endValue(labels.front()));
        EXPECT_EQ(time->max(), time->endValue(labels.back()));
        const Ticks ticks = GetParam().ticks;
        for (const QString& label : labels) {
            const QDateTime tick = QDateTime::fromMSecsSinceEpoch(qint64(time->endValue(label)));
            // The tick's own time with the finer parts cut off. A tick at 17:05 passes as a whole
            // minute but would fail as a whole hour, where 17:00 is expected.
            const QTime whole = ticks == Ticks::Days    ? QTime(0, 0)
                                : ticks == Ticks::Hours ? QTime(tick.time().hour(), 0)
                                                        : QTime(tick.time().hour(), tick.time().minute());
            EXPECT_EQ(tick.time(), whole) << label.toStdString();
            EXPECT_EQ(label, tick.toString(ticks == Ticks::Days ? u"dd.MM"_s : u"HH:mm"_s));
        }
        if (ticks == Ticks::Minutes) {
            // Whole hours are whole minutes too, so the check above would let hourly ticks pass;
            // at least one tick has to lie off the hour.
            EXPECT_TRUE(std::ranges::any_of(labels, [](const QString& label) { return !label.endsWith(u":00"_s); }));
        }
        const QString day = GetParam().exercises.front().when.toString(u"dd.MM.yyyy"_s);
        // Day labels already tell the date. Labels of hours and minutes do not, so there the title
        // names the day.
        EXPECT_EQ(time->titleText(), ticks == Ticks::Days ? QString() : day);

        EXPECT_EQ(values->tickType(), QValueAxis::TicksDynamic);
        // With dynamic ticks the labels fall on the anchor plus multiples of the interval, so from
        // 0 they are 0, step, 2 step and so on.
        EXPECT_EQ(values->tickAnchor(), 0);
        const double step = values->tickInterval();
        EXPECT_GE(step, 1);
        EXPECT_EQ(step, std::round(step));
        // The top is a whole number of steps, so the uppermost tick lies on the edge of the plot.
        EXPECT_EQ(values->max() / step, std::round(values->max() / step));
        double highest = 0;
        for (QAbstractSeries* series : chart->series()) {
            for (const QPointF& point : static_cast<QXYSeries*>(series)->points())
                highest = std::max(highest, point.y());
        }
        EXPECT_GT(values->max(), highest);
        // Together with the line above, the top is the first tick past the highest value. With
        // steps of 50 and a highest of 150 it must be 200: 150 would touch the point, and 250
        // would waste a step.
        EXPECT_LE(values->max() - step, highest);

        const QRectF plot = chart->plotArea();
        for (QAbstractSeries* series : chart->series()) {
            auto* points = qobject_cast<QScatterSeries*>(series);
            // Lines have no markers to be cut off, and hidden series draw nothing.
            if (!points || !points->isVisible())
                continue;
            // Half the marker and one pixel more for its outline. The plot is drawn in by this
            // much on each side, so a centre inside what is left means that the whole marker is
            // inside the plot.
            const qreal radius = points->markerSize() / 2 + 1;
            for (const QPointF& point : points->points()) {
                const QPointF at = chart->mapToPosition(point, series);
                EXPECT_TRUE(plot.adjusted(radius, radius, -radius, -radius).contains(at))
                    << point.x() << ", " << point.y() << " at " << at.x() << ", " << at.y();
            }
        }
    }
}

// The spans shrink from over nine days to a few hours, to twenty minutes and to a single moment.
// The last has no span to divide and lies on a whole hour, yet its axis still needs two labels and
// a tick off the hour. The second and third cases start and end off the round times, so the axis
// has to reach past the exercises on both sides.
INSTANTIATE_TEST_SUITE_P(
    Logs, ChartAxes,
    testing::Values(
        AxesCase{"Days",
                 {Accepted(Now.addDays(-9).addSecs(-8 * 3600)), LogFile::Exercise{Now.addDays(-5), u"0,5"_s, 3},
                  Accepted(Now.addDays(-1), "0,4"), LogFile::Exercise{Now, u"0,4"_s, 0, 10}},
                 Ticks::Days},
        AxesCase{"OneDay",
                 {LogFile::Exercise{QDateTime(Now.date(), QTime(8, 20)), u"0,4"_s, 0, 10},
                  LogFile::Exercise{QDateTime(Now.date(), QTime(11, 45)), u"0,5"_s, 2},
                  Accepted(QDateTime(Now.date(), QTime(15, 10)), "0,8")},
                 Ticks::Hours},
        AxesCase{"TwentyMinutes",
                 {LogFile::Exercise{QDateTime(Now.date(), QTime(17, 3)), u"0,4"_s, 0, 10},
                  LogFile::Exercise{QDateTime(Now.date(), QTime(17, 11, 30)), u"0,5"_s, 2},
                  Accepted(QDateTime(Now.date(), QTime(17, 23)), "0,8")},
                 Ticks::Minutes},
        AxesCase{"OneRecordOnTheHour", {LogFile::Exercise{QDateTime(Now.date(), QTime(14, 0)), u"0,4"_s, 0, 10}},
                 Ticks::Minutes}),
    [](const testing::TestParamInfo<AxesCase>& info) { return std::string(info.param.name); });

}  // namespace
