// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "KeyboardPainter.h"
#include "PictureMeasures.h"
#include "Program.h"
#include "ProgramIcon.h"
#include "ProgramTitle.h"
#include "QtRussianTexts.h"
#include "QtWindows.h"
#include "RealProgram.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Form2Controls;
using Form1Controls::HintMemo;
using Form1Controls::LatinButton;
using Form1Controls::StartButton;

// Notes, for each new child of a window, whether the window was shown and had painted by then.
class ChildWatch : public QObject {
public:
    struct Made {
        bool shown;
        bool painted;
        bool operator==(const Made&) const = default;
    };

    explicit ChildWatch(QWidget* window) : window_(window) { window->installEventFilter(this); }
    bool painted() const { return painted_; }
    std::vector<Made> made;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted_ = true;
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            made.push_back({window_->isVisible(), painted_});
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

class RealWindows : public testing::Test, protected RealProgram {
protected:
    RealWindows() : RealProgram([] { return 7ull; }) { QApplication::setActiveWindow(windows.window(FormId::Form1)); }

    void startLatinExercise()
    {
        QTest::mouseClick(w(LatinButton), Qt::LeftButton);
        QTest::mouseClick(w(StartButton), Qt::LeftButton);
        QApplication::setActiveWindow(windows.window(FormId::Form2));
    }

    void press(const QString& text, Qt::Key key = Qt::Key_unknown)
    {
        QTest::sendKeyEvent(QTest::Press, windows.window(FormId::Form2), key, text, Qt::NoModifier);
    }
};

TEST_F(RealWindows, WindowsHaveTheirClientSizesAndFrames)
{
    QWidget* start = windows.window(FormId::Form1);
    QWidget* exercise = windows.window(FormId::Form2);
    EXPECT_EQ(start->size(), QSize(364, 224));
    EXPECT_EQ(start->minimumSize(), start->maximumSize()) << "not resizable";
    EXPECT_EQ(exercise->size(), QSize(521, 292));
    EXPECT_EQ(exercise->minimumSize(), exercise->maximumSize());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Обучающая программа"));
    EXPECT_EQ(exercise->windowTitle(), QStringLiteral("Пальцебег V2.2"));

    const Qt::WindowFlags startFlags = start->windowFlags();
    EXPECT_TRUE(startFlags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(startFlags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const Qt::WindowFlags exerciseFlags = exercise->windowFlags();
    EXPECT_TRUE(exerciseFlags & Qt::WindowTitleHint);
    EXPECT_FALSE(exerciseFlags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(exercise->isVisible());
}

// The weak-key practice names itself in the titles.
TEST_F(RealWindows, AWindowsOwnTextIsItsTitle)
{
    EXPECT_EQ(windows.text(Form1Controls::StartForm), QStringLiteral("Обучающая программа"));
    const QString title = QStringLiteral("Пальцебег V2.2 — слабые клавиши: «ж», «э»");
    windows.setText(ExerciseForm, title);
    EXPECT_EQ(windows.window(FormId::Form2)->windowTitle(), title);
    EXPECT_EQ(windows.text(ExerciseForm), title);
    EXPECT_EQ(windows.window(FormId::Form1)->windowTitle(), QStringLiteral("Обучающая программа"));
}

TEST_F(RealWindows, TheHintMemoHoldsTheFocusAtStart)
{
    EXPECT_EQ(QApplication::focusWidget(), w(HintMemo));
}

// Tab moves between the memo and the checked mode button only; with no mode checked the memo is
// the only stop.
TEST_F(RealWindows, TabVisitsTheMemoAndOnlyTheCheckedModeButton)
{
    auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    tab();
    EXPECT_EQ(QApplication::focusWidget(), w(HintMemo));

    static_cast<QRadioButton*>(w(LatinButton))->setChecked(true);
    tab();
    EXPECT_EQ(QApplication::focusWidget(), w(LatinButton));
    tab();
    EXPECT_EQ(QApplication::focusWidget(), w(HintMemo));

    static_cast<QRadioButton*>(w(Form1Controls::SpecialButton))->setChecked(true);
    tab();
    EXPECT_EQ(QApplication::focusWidget(), w(Form1Controls::SpecialButton));
    tab();
    EXPECT_EQ(QApplication::focusWidget(), w(HintMemo));
}

TEST_F(RealWindows, RealKeyEventsReachTheKeyPressHandler)
{
    startLatinExercise();
    ASSERT_TRUE(windows.window(FormId::Form2)->isVisible());
    EXPECT_FALSE(windows.window(FormId::Form1)->isVisible());
    EXPECT_EQ(windows.text(RemainingLabel), QStringLiteral("15"));

    press(QStringLiteral("ж"));
    EXPECT_EQ(windows.text(RemainingLabel), QStringLiteral("14"));
    EXPECT_EQ(windows.text(ErrorsLabel), QStringLiteral("1"));

    press(QString(), Qt::Key_Shift);
    press(QStringLiteral("\t"), Qt::Key_Tab);
    EXPECT_EQ(windows.text(RemainingLabel), QStringLiteral("14")) << "Shift and Tab are no key presses";

    press(QStringLiteral("\x1b"), Qt::Key_Escape);
    press(QString(), Qt::Key_Backspace);
    EXPECT_EQ(windows.text(RemainingLabel), QStringLiteral("12"));

    // A character outside the Basic Multilingual Plane arrives as two code units: two presses.
    press(QString::fromUcs4(U"\U0001F600", 1));
    EXPECT_EQ(windows.text(RemainingLabel), QStringLiteral("10"));
}

TEST_F(RealWindows, EnterInTheMemoOrOnTheCheckedModeActsAsStart)
{
    QTest::keyClick(w(HintMemo), Qt::Key_Return);
    EXPECT_FALSE(windows.isTimerEnabled(Form1Controls::HintTimer)) << "the no-mode text was shown";
    EXPECT_FALSE(windows.window(FormId::Form2)->isVisible());

    QTest::mouseClick(w(LatinButton), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), w(LatinButton));
    QTest::keyClick(w(LatinButton), Qt::Key_Return);
    EXPECT_TRUE(windows.window(FormId::Form2)->isVisible());
}

TEST_F(RealWindows, TheCharacterDisplayNeverTakesTheFocusOrTheCaret)
{
    startLatinExercise();
    QWidget* display = w(CharacterDisplay);
    QTest::mousePress(display, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(display, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(display->hasFocus());
    EXPECT_EQ(static_cast<QLineEdit*>(display)->selectedText(), QString());
    EXPECT_EQ(display->focusPolicy(), Qt::NoFocus);
}

// A left press on the hint memo starts a drag nothing accepts: no caret, no focus, no selection.
TEST_F(RealWindows, TheHintMemoNeverTakesTheFocusFromTheMouse)
{
    windows.setText(HintMemo, QStringLiteral("Латинские буквы. Включите английскую раскладку."));
    QTest::mouseClick(w(LatinButton), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), w(LatinButton));
    auto* memo = static_cast<QPlainTextEdit*>(w(HintMemo));
    const QPoint inText(40, 6);
    QTest::mousePress(memo->viewport(), Qt::LeftButton, {}, inText);
    QTest::mouseMove(memo->viewport(), inText + QPoint(60, 0));
    QTest::mouseRelease(memo->viewport(), Qt::LeftButton, {}, inText + QPoint(60, 0));
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, inText);
    EXPECT_EQ(QApplication::focusWidget(), w(LatinButton));
    EXPECT_FALSE(memo->textCursor().hasSelection());
    EXPECT_EQ(memo->textCursor().position(), 0);
}

// Closing the start window ends the program: the event loop returns, and with 0.
TEST_F(RealWindows, ClosingTheStartWindowEndsTheProgram)
{
    // Whatever the close sets in motion is queued before the fallback that ends the loop with 1.
    QObject fallback;
    QTimer::singleShot(0, &fallback, [this, &fallback] {
        windows.window(FormId::Form1)->close();
        QMetaObject::invokeMethod(&fallback, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(windows.window(FormId::Form1)->isVisible());
}

// A double click on the banner opens one box, titled after the program; a single click none.
TEST_F(RealWindows, ADoubleClickOnTheBannerShowsTheAuthorshipNote)
{
    QStringList titles;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&titles] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                titles << box->windowTitle();
                box->done(QMessageBox::Ok);
            }
        }
    });
    closer.start(0);
    QWidget* banner = windows.widget(Form1Controls::Banner);
    QTest::mouseClick(banner, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(titles.isEmpty());
    QTest::mouseDClick(banner, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(titles, QStringList{ProgramTitle()});
}

TEST_F(RealWindows, MouseMovesGreyTheDisplayAndRestoreIt)
{
    startLatinExercise();
    QWidget* display = w(CharacterDisplay);
    QTest::mouseMove(display, QPoint(5, 5));
    EXPECT_FALSE(display->isEnabled());
    QTest::mouseMove(w(RemainingLabel), QPoint(2, 2));
    EXPECT_FALSE(display->isEnabled()) << "a move over a label changes nothing";
    QTest::mouseMove(w(TaskGroup), QPoint(3, 50));
    EXPECT_TRUE(display->isEnabled());
    QTest::mouseMove(display, QPoint(5, 5));
    QTest::mouseMove(w(KeyboardPicture), QPoint(200, 100));
    EXPECT_TRUE(display->isEnabled());
}

// The plain trainer's START tells the keyboard picture it shows nothing beyond the plain picture;
// marks told later are kept for it.
TEST_F(RealWindows, TheKeyboardPictureKeepsTheMarksItIsTold)
{
    startLatinExercise();
    EXPECT_EQ(windows.keyboardMarks(KeyboardPicture), KeyboardMarks{});
    const KeyboardMarks marks{true, {*KeyHalf::Named(QChar(u'ы'), Layout::Russian)}, {}};
    windows.setKeyboardMarks(KeyboardPicture, marks);
    EXPECT_EQ(windows.keyboardMarks(KeyboardPicture), marks);
}

// The marks of a course's first level on «а»: the finger zones, the Russian letters not open yet
// faded, the focus keys dotted, and a finger hint.
KeyboardMarks firstCourseLevel(const char* hint)
{
    auto russian = [](char16_t letter) { return *KeyHalf::Named(QChar(letter), Layout::Russian); };
    KeyboardMarks marks{.fingerZones = true, .focus = {russian(u'а'), russian(u'л')},
                        .fingerHint = QString::fromUtf8(hint)};
    for (const KeyHalf half : KeyHalf::All()) {
        if (half.layout == Layout::Russian && half.name().isLetter() && !QStringLiteral("аовл").contains(half.name()))
            marks.faded.push_back(half);
    }
    return marks;
}

class MarkedKeyboard : public RealWindows, public testing::WithParamInterface<int> {};

// The keyboard picture shows the marks it is told as the keyboard's painter paints them, whether
// they change whole or in the finger hint alone; the plain trainer's marks leave the plain picture.
TEST_P(MarkedKeyboard, ShowsTheMarksAsPainted)
{
    const int s = GetParam();
    startLatinExercise();
    QWidget* keyboard = w(KeyboardPicture);
    auto painted = [&](const KeyboardMarks& marks) {
        return RenderPicture([&](QPainter& p, QSize size) { PaintKeyboard(p, size, marks); }, keyboard->size(), s);
    };
    const QImage plain = painted({});
    EXPECT_TRUE(RenderWidget(*keyboard, s) == plain);
    const KeyboardMarks steps[] = {
        firstCourseLevel("левый указательный"),
        firstCourseLevel("правый средний + левый Shift"),
        firstCourseLevel(""),
        firstCourseLevel("левый мизинец"),
        firstCourseLevel("правый средний + левый Shift"),
        {},
    };
    for (const KeyboardMarks& marks : steps) {
        windows.setKeyboardMarks(KeyboardPicture, marks);
        const QImage shown = RenderWidget(*keyboard, s);
        EXPECT_TRUE(shown == painted(marks)) << marks.fingerHint.toStdString();
        EXPECT_EQ(shown == plain, marks == KeyboardMarks{}) << marks.fingerHint.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, MarkedKeyboard, testing::Values(1, 2));

// A screen reader says the finger hint with the key the marker frames; without a hint the marker
// is described as before.
TEST_F(RealWindows, TheKeyMarkerIsDescribedByTheFingerHint)
{
    QAccessibleInterface* marker = QAccessible::queryAccessibleInterface(w(KeyMarker));
    ASSERT_NE(marker, nullptr);
    const QString own = marker->text(QAccessible::Description);
    EXPECT_EQ(own, QStringLiteral("Клавиша для набора"));
    for (const char* hint : {"левый указательный", "правый средний + левый Shift"}) {
        windows.setKeyboardMarks(KeyboardPicture, firstCourseLevel(hint));
        EXPECT_EQ(marker->text(QAccessible::Description), QString::fromUtf8(hint));
    }
    windows.setKeyboardMarks(KeyboardPicture, firstCourseLevel(""));
    EXPECT_EQ(marker->text(QAccessible::Description), own);
}

TEST_F(RealWindows, LabelsTakeTheSizeOfTheirText)
{
    QWidget* clock = w(ClockLabel);
    const QPoint corner = clock->pos();
    windows.setText(ClockLabel, QStringLiteral("123,4"));
    EXPECT_EQ(clock->pos(), corner);
    EXPECT_GE(clock->width(), clock->fontMetrics().horizontalAdvance(QStringLiteral("123,4")));
}

// The start window goes to the screen before the controls that lay out text are made: a control
// asked for earlier is made then, with those before it, and the rest once the window is shown,
// in the layout's order and with their accessible texts.
TEST(StartWindowBuild, MakesItsControlsOnDemandAndTheRestOnceShown)
{
    QtWindows windows;
    windows.buildForShowing(Form1Layout());
    QWidget* start = windows.window(FormId::Form1);
    EXPECT_TRUE(start->findChildren<QWidget*>().isEmpty()) << "controls made before they are needed";

    windows.widget(Form1Controls::Animation);
    EXPECT_EQ(start->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 4) << "the banner, bevel, START and clip";
    EXPECT_EQ(start->findChild<QPlainTextEdit*>(), nullptr);

    ChildWatch watch(start);
    windows.showForm(FormId::Form1);
    QApplication::processEvents();
    EXPECT_EQ(watch.made, std::vector<ChildWatch::Made>(2, {.shown = true, .painted = false}))
        << "the memo and the group box";
    EXPECT_TRUE(watch.painted());

    QList<QWidget*> order;
    for (QWidget* next = start->nextInFocusChain(); next != start; next = next->nextInFocusChain())
        order << next;
    QtWindows built;
    built.build(Form1Layout());
    QList<QWidget*> builtOrder;
    QWidget* builtStart = built.window(FormId::Form1);
    for (QWidget* next = builtStart->nextInFocusChain(); next != builtStart; next = next->nextInFocusChain())
        builtOrder << next;
    ASSERT_EQ(order.size(), builtOrder.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i]->objectName(), builtOrder[i]->objectName()) << "tab stop " << i;

    EXPECT_EQ(windows.widget(HintMemo)->accessibleName(), QStringLiteral("Подсказка"));
    EXPECT_EQ(start->font(), builtStart->font());
}

// Work put off until the first frame runs once a window has painted, and only once.
TEST_F(RealWindows, WorkPutOffRunsOnceAWindowHasPainted)
{
    int runs = 0;
    windows.afterFirstFrame([&runs] { ++runs; });
    EXPECT_EQ(runs, 0) << "run before any frame";
    for (int frame = 0; frame < 2; ++frame) {
        // One pass of the event loop paints the frame, the next runs what the frame put off.
        windows.window(FormId::Form1)->repaint();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(runs, 1) << "after frame " << frame;
    }
}

// The windows' icon has every picture the package installs up to 128 px, the sizes frames and
// task bars draw, wherever the program runs from.
TEST(ProgramIcon, HasTheInstalledPicturesUpTo128Pixels)
{
    const QIcon icon = ProgramIcon();
    int sizes = 0;
    QDirIterator files(QStringLiteral(PALTSEBEG_ICONS), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const auto format = QImage::Format_ARGB32_Premultiplied;
        const QImage installed = QImage(files.next()).convertToFormat(format);
        if (installed.width() > 128)
            continue;
        EXPECT_EQ(icon.pixmap(installed.size()).toImage().convertToFormat(format), installed)
            << files.filePath().toStdString();
        ++sizes;
    }
    EXPECT_GE(sizes, 1);
}

// The window frames hand the window system a picture for each size the icon lists, so it lists
// every installed one up to 128 px, smallest first.
TEST(ProgramIcon, ListsEachInstalledSizeForTheWindowFrames)
{
    QList<QSize> installed;
    QDirIterator files(QStringLiteral(PALTSEBEG_ICONS), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QSize size = QImage(files.next()).size();
        if (size.width() <= 128)
            installed.append(size);
    }
    std::ranges::sort(installed, {}, &QSize::width);
    EXPECT_EQ(ProgramIcon().availableSizes(), installed);
}

// A size it has no picture for is the next larger picture, scaled down.
TEST(ProgramIcon, ScalesTheNextLargerPictureToASizeItLacks)
{
    const auto format = QImage::Format_ARGB32_Premultiplied;
    const QImage larger(QStringLiteral(PALTSEBEG_ICONS "/24x24/apps/io.github.paltsebeg.Paltsebeg.png"));
    const QImage expected = larger.convertToFormat(format).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(ProgramIcon().pixmap(QSize(20, 20)).toImage().convertToFormat(format), expected);
}

// Qt's own buttons, as the file dialog and the boxes show them; English again once the
// translations go.
TEST(QtRussianTexts, TurnQtsOwnButtonsRussian)
{
    const auto cancelText = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    };
    {
        QTranslator translator;
        InstallQtRussianTexts(translator);
        EXPECT_EQ(cancelText(), QStringLiteral("Отмена"));
    }
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

TEST(ProgramTitle, IsTheFileNameWithoutExtensionCapitalisedOnce)
{
    EXPECT_EQ(ProgramTitleFor(QStringLiteral("/usr/libexec/paltsebeg/Paltsebeg")), QStringLiteral("Paltsebeg"));
    EXPECT_EQ(ProgramTitleFor(QStringLiteral("C:/Trainer/PALTSEBEG.EXE")), QStringLiteral("Paltsebeg"));
    EXPECT_EQ(ProgramTitleFor(QStringLiteral("/opt/tRAINER")), QStringLiteral("trainer"));
}

}  // namespace
