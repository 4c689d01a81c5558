// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrinters.h"
#include "TextView.h"
#include "TextViewAccessible.h"

#include <QAccessible>
#include <QSignalSpy>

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

}  // namespace
