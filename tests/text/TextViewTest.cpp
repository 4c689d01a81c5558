// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrinters.h"
#include "TextView.h"
#include "TextViewAccessible.h"

#include <QAccessible>
#include <QImage>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TextViewTest : public testing::Test {
protected:
    TextViewTest()
    {
        InstallTextViewAccessible();
        view.setLines({u"мама "_s, u"мыла "_s, u"раму"_s});
        view.resize(view.sizeHint());
        view.show();
    }

    void Press(int times, bool right = true)
    {
        for (int i = 0; i < times; ++i)
            view.press(right);
    }

    QAccessibleTextInterface* Text() { return QAccessible::queryAccessibleInterface(&view)->textInterface(); }

    TextView view;
};

TEST_F(TextViewTest, FinishesEachLineAtItsLastPressAndGoesOnToTheNext)
{
    QSignalSpy finished(&view, &TextView::lineFinished);
    Press(4);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(view.caret(), 4);
    view.press(false);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.takeFirst().at(0).value<qsizetype>(), 0);
    EXPECT_EQ(view.currentLine(), 1);
    EXPECT_EQ(view.caret(), 0);

    Press(5 + 4);
    ASSERT_EQ(finished.count(), 2);
    EXPECT_EQ(finished.at(1).at(0).value<qsizetype>(), 2);
    EXPECT_TRUE(view.typing().finished());
    // Presses after the text's end are none of its lines'.
    view.press(true);
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(TextViewTest, ReadsAsOneTextNamedTextWithTheCurrentLineAndItsCaret)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Текст"_s);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_FALSE(accessible->state().editable);
    QAccessibleTextInterface* text = Text();
    ASSERT_NE(text, nullptr);

    Press(2);
    EXPECT_EQ(text->characterCount(), 5);
    EXPECT_EQ(text->text(0, text->characterCount()), u"мама "_s);
    EXPECT_EQ(text->cursorPosition(), 2);
    // The character under the caret is where the view paints it.
    const QRect under = text->characterRect(2);
    EXPECT_EQ(under.topLeft(), view.mapToGlobal(view.characterRect(2).toAlignedRect().topLeft()));
    EXPECT_EQ(text->offsetAtPoint(under.center()), 2);

    Press(3);
    EXPECT_EQ(text->text(0, text->characterCount()), u"мыла "_s);
    EXPECT_EQ(text->cursorPosition(), 0);
}

TEST_F(TextViewTest, HoldsItsThreeLinesAndTheCaretsUnderline)
{
    // Each character of the line and the caret's underline below it lie within the widget.
    const QRectF last = view.characterRect(view.typing().currentText().size() - 1);
    EXPECT_LE(last.right(), view.width());
    EXPECT_LE(view.characterRect(0).bottom() * 3, view.height());
    // A space has a width of its own, so the caret box over it shows.
    EXPECT_GT(view.characterRect(4).width(), 3);
}

TEST(TextViewWidth, SetsALineTooWideForItSmallerRatherThanCuttingIt)
{
    TextView view;
    const QString wide(60, QChar(0x0428));  // Ш, the widest letter
    view.setLines({wide});
    view.resize(view.sizeHint());
    const QRectF end = view.characterRect(wide.size());
    EXPECT_LE(end.left(), view.width());
    EXPECT_GT(end.left(), view.width() / 2);
}

// What a press repaints, painted at a device pixel ratio over the picture of the view before it,
// as the window's backing store keeps it: the characters of a line are shaped once, and each
// press paints a few of them, so these must come out as the view painted afresh paints them.
class PaintedByPresses : public QObject {
public:
    PaintedByPresses(TextView& view, int ratio) : view_(view), picture_(view.size() * ratio, QImage::Format_ARGB32)
    {
        picture_.setDevicePixelRatio(ratio);
        view_.render(&picture_);
        view_.installEventFilter(this);
    }

    // The press, its repaints painted over the picture; false if it repainted nothing.
    bool press(bool right)
    {
        repainted_ = {};
        view_.press(right);
        const QRegion repainted = repainted_;
        view_.render(&picture_, repainted.boundingRect().topLeft(), repainted);
        return !repainted.isEmpty();
    }

    const QImage& picture() const { return picture_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            repainted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    TextView& view_;
    QImage picture_;
    QRegion repainted_;
};

// A device pixel ratio, and a width of the view: its own, or narrower, where the lines are set smaller.
using PressPainting = testing::TestWithParam<std::tuple<int, int>>;

TEST_P(PressPainting, PaintsTheCharactersAsTheViewPaintedAfreshDoes)
{
    const auto [ratio, narrowing] = GetParam();
    // Pairs that kern, spaces typed wrong and under the caret, and a line's end.
    const QStringList lines{u"Тут Гарь, ТАЯ «Уж» AVA Ty "_s, u"То, что Ёж. "_s, u"раму"_s};
    const QString presses = u"rrwrwwrrrrwrrrrrrrrrrrrrrr" u"rwrrrwrr"_s;
    const QSize size = TextView::Size() - QSize(narrowing, 0);
    TextView view;
    view.setLines(lines);
    view.resize(size);
    view.show();
    // Only a window on the screen paints its presses at once.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    PaintedByPresses painted(view, ratio);
    for (qsizetype count = 1; count <= presses.size(); ++count) {
        ASSERT_TRUE(painted.press(presses[count - 1] == u'r'));
        TextView fresh;
        fresh.setLines(lines);
        fresh.resize(size);
        for (qsizetype press = 0; press < count; ++press)
            fresh.press(presses[press] == u'r');
        QImage afresh(size * ratio, QImage::Format_ARGB32);
        afresh.setDevicePixelRatio(ratio);
        fresh.render(&afresh);
        ASSERT_TRUE(painted.picture() == afresh) << "after " << count << " presses";
    }
}

INSTANTIATE_TEST_SUITE_P(RatiosAndWidths, PressPainting,
                         testing::Combine(testing::Values(1, 2), testing::Values(0, TextView::Size().width() / 3)));

}  // namespace
