// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiText.h"
#include "KeyHalfButton.h"
#include "KeyLog.h"
#include "KeyLogLine.h"
#include "KeyMapView.h"
#include "PracticeStarter.h"
#include "LogFile.h"
#include "ProgressWindow.h"
#include "RecordTableModel.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Now(QDate(2024, 12, 14), QTime(18, 0, 0));

// A key log beside the results log, written by the trainer's own writer.
struct KeysWindow {
    LogFile log;
    std::unique_ptr<ProgressWindow> window;

    KeysWindow()
    {
        QFile help(log.directory.filePath(u"help.txt"_s));
        EXPECT_TRUE(help.open(QIODevice::WriteOnly));
        help.write(AnsiText::Encode(u"#1\r\n2.0\r\n1.8\r\n1.6\r\n1.4\r\n1.2\r\n1.0\r\n0.9\r\n0.8\r\n0.7\r\n0.6\r\n"_s));
    }

    QString keyLogPath() const { return log.directory.filePath(u"Klavishi.jsonl"_s); }
    void append(const KeyLogRecord& exercise) const { KeyLog(keyLogPath()).append(exercise); }
    void appendBytes(const QByteArray& bytes) const
    {
        QFile file(keyLogPath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    ProgressWindow& open()
    {
        window = std::make_unique<ProgressWindow>(log.directory.path(), [] { return Now; }, LogFile::Russian);
        return *window;
    }
    void update() const { window->data().keysFollower().update(); }

    template <class T = QLabel>
    T* find(const char* name) const { return window->findChild<T*>(QLatin1String(name)); }
    QString label(const char* name) const { return find(name)->text(); }
    bool shown(const char* name) const { return find<QWidget>(name)->isVisibleTo(window.get()); }
    QString keyCell(int row, int column) const
    {
        return find<QTableView>("keyTable")->model()->index(row, column).data().toString();
    }
    int keyRows() const { return find<QTableView>("keyTable")->model()->rowCount(); }
    KeyHalfButton* half(char16_t shown) const
    {
        for (KeyHalfButton* button : find<KeyMapView>("keyMap")->halves()) {
            if (button->half() == *KeyHalf::Of(QChar(shown)))
                return button;
        }
        return nullptr;
    }
};

// An exercise ended at `when`: a first press that never counts, then the presses given, then quick
// correct "q"s.
KeyLogRecord Exercise(const QDateTime& when, std::initializer_list<KeyPress> presses)
{
    KeyLogRecord record{when.toMSecsSinceEpoch(), when.offsetFromUtc(), ExerciseMode::Russian};
    record.keys.fill({u'q', u'q', 200});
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
}

TEST(KeysPage, FollowsTheLogAsItGrowsIsDamagedOrReplaced)
{
    KeysWindow t;
    t.open();
    EXPECT_EQ(t.keyRows(), 0);

    t.append(Exercise(Now.addSecs(-60), {}));
    t.update();
    EXPECT_EQ(t.keyRows(), 1);

    // A damaged line, and one not yet whole.
    t.appendBytes("{\"v\":2}\n");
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
    window.data().setPeriod(1);
    EXPECT_EQ(t.keyRows(), 2);
    EXPECT_FALSE(window.data().keyFigures().find(*KeyHalf::Of(u'ж')));
}

TEST(KeysPage, NamesTheLatestWeakKeyPracticeOfTheWholeLog)
{
    KeysWindow t;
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
    exercise.keys.fill({u'q', u'q', 470});  // 7050 ms in all: 0,47 s a character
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
    for (const char16_t shown : {u'ж', u'э', u'ъ', u'х', u'ю'})
        t.half(shown)->click();
    EXPECT_EQ(button->text(), u"Тренировать слабые клавиши"_s);
}

}  // namespace

namespace {

TEST(PracticeStarter, PassesTheChosenKeysAsTheirLayoutsLetterAndName)
{
    EXPECT_EQ(PracticeStarter::Arguments({}), QStringList{u"--weak-keys"_s});
    EXPECT_EQ(PracticeStarter::Arguments({*KeyHalf::Of(u'Ж'), *KeyHalf::Of(u':'), *KeyHalf::Of(u'№')}),
              QStringList{u"--weak-keys=rжl;r3"_s});
}

}  // namespace
