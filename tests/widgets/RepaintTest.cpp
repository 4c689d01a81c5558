// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipPlayer.h"
#include "FormControls.h"
#include "KeyboardPainter.h"
#include "RealProgram.h"

#include <QApplication>
#include <QPaintEvent>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

// What a tick of the clock, of the clip or of START's blinking repaints on the real windows: its own
// rectangle only.
namespace {

// Collects, in window coordinates, every area the widgets of one window paint.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget* window)
    {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    QRegion area;
    QSet<QObject*> painters;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            painters.insert(widget);
            area += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(widget->window(), QPoint()));
        }
        return false;
    }
};

// Counts the repaints and relayouts a window is asked for.
class PostedRequests : public QObject {
public:
    explicit PostedRequests(QWidget* window) { window->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::UpdateRequest || event->type() == QEvent::LayoutRequest;
        return false;
    }
};

struct Repaints : testing::Test, RealProgram {
    Repaints() : RealProgram([] { return 7ull; }) {}

    // Lets every pending repaint happen, then fires the timer once and lets its repaints happen.
    static void Tick(QTimer* timer, PaintedArea& painted)
    {
        QApplication::processEvents();
        painted.area = {};
        painted.painters.clear();
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
        QApplication::processEvents();
    }
};

TEST_F(Repaints, AClockTickRepaintsTheClockAndNothingElse)
{
    QTest::mouseClick(w(Form1Controls::LatinButton), Qt::LeftButton);
    QTest::mouseClick(w(Form1Controls::StartButton), Qt::LeftButton);
    QWidget* exercise = windows.window(FormId::Form2);
    ASSERT_TRUE(exercise->isVisible());
    const QRect before = inWindow(w(Form2Controls::ClockLabel));

    PaintedArea watch(exercise);
    Tick(windows.timer(Form2Controls::ClockTimer), watch);
    const QRegion& painted = watch.area;

    EXPECT_EQ(windows.text(Form2Controls::ClockLabel), QStringLiteral("0,1"));
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_TRUE((painted - (before | inWindow(w(Form2Controls::ClockLabel)))).isEmpty())
        << "painted beyond the clock: " << painted.boundingRect().x() << ", " << painted.boundingRect().y() << ", "
        << painted.boundingRect().width() << " x " << painted.boundingRect().height();
}

TEST_F(Repaints, AClipTickRepaintsTheClipAndNothingElse)
{
    auto* clip = static_cast<ClipPlayer*>(w(Form1Controls::Animation));
    clip->open(QStringLiteral(PALTSEBEG_ASSETS "/Cool.avi"));
    clip->play();
    QWidget* start = windows.window(FormId::Form1);

    PaintedArea watch(start);
    Tick(clip->findChild<QTimer*>(), watch);

    EXPECT_EQ(watch.area, QRegion(inWindow(clip)));
    EXPECT_EQ(watch.painters, QSet<QObject*>{clip}) << "the clip is opaque: nothing under it is repainted";
}

// START blinks five times a second after a mode is chosen: each caption is painted at once, over
// the button's rectangle only, and leaves no repaint or relayout of the window for the event loop.
TEST_F(Repaints, ABlinkOfStartPaintsTheButtonAtOnceAndNothingElse)
{
    QTest::mouseClick(w(Form1Controls::LatinButton), Qt::LeftButton);
    QTimer* blink = windows.timer(Form1Controls::BlinkTimer);
    ASSERT_TRUE(blink->isActive());
    QWidget* start = windows.window(FormId::Form1);
    const QRect button = inWindow(w(Form1Controls::StartButton));
    PaintedArea watch(start);
    PostedRequests requests(start);

    for (const QString& caption : {QString(), QStringLiteral("СТАРТ")}) {
        QApplication::processEvents();
        watch.area = {};
        QTimerEvent tick(blink->timerId());
        QCoreApplication::sendEvent(blink, &tick);
        EXPECT_EQ(windows.text(Form1Controls::StartButton), caption);
        EXPECT_EQ(watch.area, QRegion(button)) << "painted before the event loop turned";
        requests.count = 0;
        QApplication::processEvents();
        EXPECT_EQ(watch.area, QRegion(button));
        EXPECT_EQ(requests.count, 0) << "a repaint or relayout was left to the event loop";
    }
}

// The keyboard picture is repainted where its marks change it: whole for new marks, the middle of
// the space bar for a new finger hint alone, nowhere for the marks it shows (the plain trainer's
// at every START).
TEST_F(Repaints, NewMarksRepaintTheKeyboardAndANewHintItsSpaceBar)
{
    QTest::mouseClick(w(Form1Controls::RussianButton), Qt::LeftButton);
    QTest::mouseClick(w(Form1Controls::StartButton), Qt::LeftButton);
    QWidget* exercise = windows.window(FormId::Form2);
    QWidget* keyboard = w(Form2Controls::KeyboardPicture);
    const QRegion whole = inWindow(keyboard);
    const QRegion hint = FingerHintArea(keyboard->size()).translated(keyboard->pos());
    const KeyboardMarks zones{.fingerZones = true};
    const KeyboardMarks index{.fingerZones = true, .fingerHint = QStringLiteral("левый указательный")};
    const KeyboardMarks middle{.fingerZones = true, .fingerHint = QStringLiteral("правый средний + левый Shift")};
    const std::pair<KeyboardMarks, QRegion> steps[] = {
        {{}, {}}, {zones, whole}, {index, hint}, {middle, hint}, {middle, {}}, {zones, hint}, {{}, whole},
    };
    PaintedArea watch(exercise);
    for (const auto& [marks, repainted] : steps) {
        QApplication::processEvents();
        watch.area = {};
        windows.setKeyboardMarks(Form2Controls::KeyboardPicture, marks);
        QApplication::processEvents();
        EXPECT_EQ(watch.area, repainted) << marks.fingerHint.toStdString();
    }
}

}  // namespace
