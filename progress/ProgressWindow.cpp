// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressWindow.h"

#include "CsvExport.h"
#include "ExerciseModes.h"
#include "KeysPage.h"
#include "Period.h"
#include "ProgressCharts.h"
#include "ProgressPlot.h"
#include "ProgressSummary.h"
#include "RecordTableModel.h"
#include "TableRows.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Builds the progress window once and refills it whenever data_ reports a change. Cards and
// controls stand above two tabs, one with the charts and the table, the other with the key
// figures. The choosers only write to data_; its signal leads to refresh(), which works everything
// out anew from one list of records and the rows chosen from it. The CSV is made from the same
// rows, so it follows the period and the mode but not the table's sorting.
const QString Title = QStringLiteral("Пальцебег — прогресс");
// Object names of the cards, in the order of SummaryTexts(). refresh() pairs texts and cards by
// index, so a text added there without a name here would reach past the end of summary_.
const QStringList SummaryNames{QStringLiteral("exercises"), QStringLiteral("accepted"), QStringLiteral("bestSpeed"),
                               QStringLiteral("recentSpeed")};

// The pages of the window's content and of its chart area.
enum ContentPage { NoRecords, Records };
// The values are the pages' indexes in their stack, so the pages are inserted in this order.
enum ChartsPage { Charts, NoneInPeriod };

// The property is what the style sheet selects cards by. It is set before the label is first
// styled, since changing it later would not restyle the label by itself.
QLabel* Card(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setProperty("card", true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A labelled list to choose from, added to the row of controls.
QComboBox* Chooser(const QString& name, const QString& label, QBoxLayout* row)
{
    auto* title = new QLabel(label);
    auto* chooser = new QComboBox;
    chooser->setObjectName(name);
    // The buddy ties the label to its list, which also gives screen readers a name for it.
    title->setBuddy(chooser);
    row->addWidget(title);
    row->addWidget(chooser);
    return chooser;
}

QLabel* Message(const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setProperty("message", true);
    return label;
}

// A tab's page that fills its tab and scrolls only where the screen leaves the window smaller
// than the page can be, as on a small laptop screen at 200 %.
QScrollArea* Scrolling(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

// The selectors match the properties set by Card() and Message(). The rule for the unread card
// names an object and so outweighs the general one: it changes three colours and keeps the card's
// padding, radius and font size.
const char* const StyleSheet = R"(
QLabel[card="true"] {
    background: #f3f6fa; border: 1px solid #d5dde8; border-radius: 6px;
    padding: 8px 14px; font-size: 15px; color: #1b2a3a;
}
QLabel#unread { background: #fff4e5; border-color: #f0c080; color: #7a4100; }
QLabel[message="true"] { font-size: 17px; color: #44515e; padding: 24px; }
)";

}  // namespace

ProgressWindow::ProgressWindow(const QString& folder, Clock now, const QLocale& locale)
    : data_(folder, std::move(now), locale)
{
    setWindowTitle(Title);
    setStyleSheet(QString::fromUtf8(StyleSheet));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    auto* cards = new QHBoxLayout;
    buildSummary(cards);
    layout->addLayout(cards);
    layout->addWidget(buildControls());
    content_ = new QStackedWidget;
    content_->setObjectName(QStringLiteral("content"));
    content_->insertWidget(NoRecords, Message(QStringLiteral("noRecords"),
                                              QStringLiteral("Пока нет ни одного упражнения. Результаты появятся здесь после первого.")));
    content_->insertWidget(Records, buildRecords());
    keys_ = new KeysPage;
    keys_->setObjectName(QStringLiteral("keys"));
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(Scrolling(content_), QStringLiteral("Динамика"));
    tabs->addTab(Scrolling(keys_), QStringLiteral("Клавиши"));
    layout->addWidget(tabs, 1);
    // No larger than the screen leaves room for, which at 200 % on a small screen is less.
    resize(QSize(1000, 840).boundedTo(screen()->availableGeometry().size() - QSize(0, PanelRoom)));

    // Connected only after the choosers are filled: adding the first item to an empty list makes
    // it current and emits currentIndexChanged, which would otherwise reach data_ during
    // construction.
    connect(&data_, &PeriodData::changed, this, &ProgressWindow::refresh);
    connect(period_, &QComboBox::currentIndexChanged, &data_, &PeriodData::setPeriod);
    connect(mode_, &QComboBox::currentIndexChanged, &data_, &PeriodData::setMode);
    connect(saveCsv_, &QPushButton::clicked, this, &ProgressWindow::chooseCsvFile);
    // No signal has reached the window yet, so the first filling is called directly.
    refresh();
}

void ProgressWindow::buildSummary(QLayout* layout)
{
    for (const QString& name : SummaryNames) {
        summary_.append(Card(name));
        layout->addWidget(summary_.back());
    }
    // Kept out of summary_, whose cards are filled by index; this one has its own text and is
    // hidden at zero.
    unread_ = Card(QStringLiteral("unread"));
    layout->addWidget(unread_);
}

QWidget* ProgressWindow::buildControls()
{
    auto* controls = new QWidget;
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    period_ = Chooser(QStringLiteral("period"), QStringLiteral("Период:"), layout);
    // setPeriod() receives the item's position, so the items follow the order of Periods; the
    // modes below work the same way.
    for (const Period& period : Periods)
        period_->addItem(period.name);
    layout->addSpacing(12);
    mode_ = Chooser(QStringLiteral("mode"), QStringLiteral("Режим:"), layout);
    for (const ExerciseModes::Choice& choice : ExerciseModes::Choices)
        mode_->addItem(choice.name());
    saveCsv_ = new QPushButton(QStringLiteral("Сохранить CSV…"));
    saveCsv_->setObjectName(QStringLiteral("saveCsv"));
    layout->addStretch(1);
    layout->addWidget(saveCsv_);
    return controls;
}

QWidget* ProgressWindow::buildRecords()
{
    charts_ = new ProgressCharts;
    chartsOrNone_ = new QStackedWidget;
    chartsOrNone_->setObjectName(QStringLiteral("chartsOrNone"));
    charts_->setObjectName(QStringLiteral("charts"));
    chartsOrNone_->insertWidget(Charts, charts_);
    chartsOrNone_->insertWidget(NoneInPeriod, Message(QStringLiteral("noneInPeriod"), QStringLiteral("За этот период упражнений нет.")));

    // The model keeps a reference to this list, not a copy, so the list must stay in place while
    // the table asks for cells. It has no rows until refresh() sets them.
    model_ = new RecordTableModel(data_.records(), this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("table"));
    table_->setAccessibleName(QStringLiteral("Упражнения"));
    table_->setModel(model_);
    table_->setSortingEnabled(true);
    // Newest first at the start. The model remembers the column and order and applies them again
    // at each setRows().
    table_->sortByColumn(RecordTableModel::Date, Qt::DescendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // Rows of one height and columns that share the width: nothing measures every row.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Must precede KeepFiveRows(), which multiplies this height: a font 17 pixels high gives rows
    // of 27 and 135 for five.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 10);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The sample has the shape of the date column's text, so a date fits when the columns are
    // squeezed. The minimum holds for every column.
    table_->horizontalHeader()->setMinimumSectionSize(table_->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 00:00:00")) + 24);
    KeepFiveRows(table_);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("records"));
    splitter->addWidget(chartsOrNone_);
    splitter->addWidget(table_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // Otherwise the handle could be dragged until a part vanished, in spite of the table's minimum
    // height.
    splitter->setChildrenCollapsible(false);
    return splitter;
}

void ProgressWindow::refresh()
{
    const QList<ResultsRecord>& records = data_.records();
    const QList<qsizetype>& rows = data_.rows();
    const QStringList texts = SummaryTexts(ProgressSummary::Of(records, rows));
    for (qsizetype i = 0; i < texts.size(); ++i)
        summary_[i]->setText(texts[i]);
    unread_->setText(UnreadText(data_.unreadRuns()));
    unread_->setVisible(data_.unreadRuns() > 0);
    // Two cases of emptiness: without records the whole tab is a message, while with 40 records
    // and none in the period only the charts give way to one and the table stays, empty.
    content_->setCurrentIndex(records.isEmpty() ? NoRecords : Records);
    chartsOrNone_->setCurrentIndex(rows.isEmpty() ? NoneInPeriod : Charts);
    charts_->draw(ProgressPlot::Of(records, rows));
    // This resets the model, so a selection in the table is lost with each refresh, though the
    // sorting stays.
    model_->setRows(rows);
    saveCsv_->setEnabled(!rows.isEmpty());
    keys_->showFigures(data_);
}

void ProgressWindow::chooseCsvFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить CSV"),
                                                      QDir(folder).filePath(QStringLiteral("Пальцебег.csv")),
                                                      QStringLiteral("Таблицы CSV (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Both values go into one arg() call, so a "%2" within the file's name is not taken for a
    // placeholder.
    if (const std::optional<QString> failure = saveCsv(path))
        QMessageBox::warning(this, Title, QStringLiteral("Не удалось сохранить %1: %2").arg(QDir::toNativeSeparators(path), *failure));
}

std::optional<QString> ProgressWindow::saveCsv(const QString& path) const
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // at any step leaves an earlier file of that name as it was.
    QSaveFile file(path);
    // The steps stop at the first that fails, and errorString() then tells of it; write() returns
    // -1 on an error.
    if (file.open(QIODevice::WriteOnly) && file.write(CsvOf(data_.records(), data_.rows())) >= 0 && file.commit())
        return std::nullopt;
    return file.errorString();
}
