// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "RealProgram.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// What the windows show, held against their layouts: pixels of the rendered windows at 100 % and
// 200 %, the rectangles screen readers are told, and where the mouse acts.
namespace {

struct Shown : RealProgram {
    Shown() : RealProgram([] { return 7ull; }) {}

    // The control's laid-out rectangle in its window's client coordinates.
    QRect laidOut(const ControlSpec& row) const
    {
        const Geometry& g = row.geometry;
        const QPoint parent = row.parent.empty() ? QPoint() : w({row.ref.form, row.parent})->pos();
        return {parent + QPoint(g.left, g.top), QSize(g.width, g.height)};
    }
};

// The widget as it paints itself at the ratio, on transparency, in device pixels.
QImage render(QWidget* widget, int ratio,
              QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren)
{
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), flags);
    image.setDevicePixelRatio(1);
    return image;
}

QRect scaled(const QRect& r, int ratio)
{
    return {r.topLeft() * ratio, r.size() * ratio};
}

bool isInk(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) < 100;
}

// The bounding box of the dark pixels in an area of the image; empty if there are none.
QRect inkBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Dark pixels in an area of the image: a bold caption has about half as many again as a regular one.
double darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += isInk(image.pixel(x, y));
    }
    return count;
}

// The text alone in the font, black on the window's colour.
QImage textAlone(const QString& text, const QFont& font, int ratio)
{
    const QSize size = QFontMetrics(font).size(0, text) + QSize(4, 4);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QApplication::palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(2, 2), size), Qt::AlignLeft | Qt::AlignTop, text);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

struct GroupBoxCase {
    ControlRef box;
    int ratio;
};

void PrintTo(const GroupBoxCase& c, std::ostream* out)
{
    *out << c.box.name << (c.box.form == FormId::Form1 ? " of Form1" : " of Form2") << " at " << c.ratio * 100 << " %";
}

class GroupBoxes : public testing::TestWithParam<GroupBoxCase> {};

// The frame's top edge runs through the caption between its top and bottom ink rows, the caption
// stands on the window's background in the box's bold font, the children lie inside the frame and
// the inside has the window's colour.
TEST_P(GroupBoxes, FrameRunsThroughTheCaptionAndHoldsTheChildren)
{
    Shown t;
    const int s = GetParam().ratio;
    auto* box = static_cast<QGroupBox*>(t.w(GetParam().box));
    const QImage image = render(box->window(), s);
    const QRect outer = scaled(Shown::inWindow(box), s);
    const QRgb line = box->palette().color(QPalette::Dark).rgb();
    const QRgb background = box->palette().color(QPalette::Window).rgb();

    // The frame's edges, found along the box's middle column and middle row.
    auto firstLine = [&](QPoint from, QPoint step) {
        for (QPoint p = from; outer.contains(p); p += step) {
            if (image.pixel(p) == line)
                return p;
        }
        return QPoint(-1, -1);
    };
    const QPoint middle = outer.center();
    const int top = firstLine({outer.right() - 3 * s, outer.top()}, {0, 1}).y();
    const int bottom = firstLine({middle.x(), outer.bottom()}, {0, -1}).y();
    const int left = firstLine({outer.left(), middle.y()}, {1, 0}).x();
    const int right = firstLine({outer.right(), middle.y()}, {-1, 0}).x();
    ASSERT_GE(top, outer.top()) << "no frame line at the box's top";
    ASSERT_LT(top, outer.top() + 12 * s);
    const QRect frame(QPoint(left, top), QPoint(right, bottom));

    int childrenTop = outer.bottom();
    for (const QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect shown = scaled(Shown::inWindow(child), s);
        EXPECT_TRUE(frame.adjusted(1, 1, -1, -1).contains(shown)) << child->objectName().toStdString();
        childrenTop = std::min(childrenTop, shown.top());
    }

    const QRect captionBand(outer.left(), outer.top(), outer.width() / 2, childrenTop - outer.top());
    const QRect caption = inkBounds(image, captionBand);
    ASSERT_FALSE(caption.isEmpty()) << "no caption";
    EXPECT_LT(caption.top(), top);
    EXPECT_GT(caption.bottom(), top);
    ASSERT_TRUE(box->font().bold());
    const QImage alone = textAlone(box->title(), box->font(), s);
    EXPECT_NEAR(darkPixels(image, captionBand) / darkPixels(alone, alone.rect()), 1.0, 0.1)
        << "the caption is not in the box's font";

    // Under the caption the etched line gives way to the window's background: its light lower
    // half, which no anti-aliased letter can match, is nowhere under the caption.
    const QRgb light = box->palette().color(QPalette::Light).rgb();
    int lineUnderCaption = 0;
    for (int x = caption.left(); x <= caption.right(); ++x)
        lineUnderCaption += image.pixel(x, top + s) == light;
    EXPECT_EQ(lineUnderCaption, 0);
    EXPECT_EQ(image.pixel(frame.left() + 4 * s, frame.bottom() - 4 * s), background);
}

INSTANTIATE_TEST_SUITE_P(
    BothWindows, GroupBoxes,
    testing::Values(GroupBoxCase{Form1Controls::ModeGroup, 1}, GroupBoxCase{Form1Controls::ModeGroup, 2},
                    GroupBoxCase{Form2Controls::TaskGroup, 1}, GroupBoxCase{Form2Controls::TaskGroup, 2},
                    GroupBoxCase{Form2Controls::ResultsGroup, 1}, GroupBoxCase{Form2Controls::ResultsGroup, 2}));

// --- labels

// The labels that show their text alone; a notice paints its box too.
std::vector<QLabel*> labelsOf(const Shown& t)
{
    std::vector<QLabel*> labels;
    for (const FormSpec* layout : {&Form1Layout(), &Form2Layout()}) {
        for (const ControlSpec& row : layout->controls) {
            if (row.kind == ControlKind::Label && !row.background)
                labels.push_back(static_cast<QLabel*>(t.w(row.ref)));
        }
    }
    return labels;
}

// A label rendered alone: its ink on transparency.
QImage inkOf(QLabel* label, int ratio)
{
    return render(label, ratio, QWidget::DrawChildren);
}

int inkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    }
    return count;
}

class Labels : public testing::TestWithParam<int> {};

// Each label, at the size it takes at start, shows all the ink it would show with room to spare.
TEST_P(Labels, AreNotCutAtStart)
{
    Shown t;
    for (QLabel* label : labelsOf(t)) {
        const int cut = inkPixels(inkOf(label, GetParam()));
        const QSize size = label->size();
        label->resize(size + QSize(30, 30));
        const int whole = inkPixels(inkOf(label, GetParam()));
        label->resize(size);
        EXPECT_GT(whole, 0) << label->objectName().toStdString();
        EXPECT_EQ(cut, whole) << label->objectName().toStdString() << " is cut at " << size.width() << " x "
                              << size.height();
    }
}

// A label paints its text and nothing else: what lies under it shows around the letters.
TEST_P(Labels, PaintNoBackground)
{
    Shown t;
    for (QLabel* label : labelsOf(t)) {
        const QImage ink = inkOf(label, GetParam());
        EXPECT_LT(inkPixels(ink), ink.width() * ink.height() / 2) << label->objectName().toStdString();
        EXPECT_EQ(qAlpha(ink.pixel(ink.width() - 1, ink.height() - 1)), 0) << label->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, Labels, testing::Values(1, 2));

class StartButton : public testing::TestWithParam<int> {};

// START, at rest, under the mouse and pressed, with its caption and blinked off, looks as the flat
// tool button it is would with that text: the start window is the same with either in its place.
TEST_P(StartButton, LooksAsAFlatToolButtonWithItsCaption)
{
    Shown t;
    const int ratio = GetParam();
    auto* start = static_cast<QToolButton*>(t.w(Form1Controls::StartButton));
    QToolButton twin(start->parentWidget());
    twin.setAutoRaise(true);
    twin.setGeometry(start->geometry());
    twin.setFont(start->font());
    twin.setPalette(start->palette());
    twin.setFocusPolicy(start->focusPolicy());
    struct State {
        const char* name;
        bool underMouse;
        bool down;
    };
    for (const State& state : {State{"at rest", false, false}, State{"under the mouse", true, false},
                               State{"pressed", true, true}}) {
        for (QToolButton* button : {start, &twin}) {
            button->setAttribute(Qt::WA_UnderMouse, state.underMouse);
            button->setDown(state.down);
        }
        for (const QString& caption : {QStringLiteral("СТАРТ"), QString(), QStringLiteral("СТАРТ")}) {
            t.windows.setText(Form1Controls::StartButton, caption);
            twin.setText(caption);
            start->show();
            twin.hide();
            const QImage flat = render(start->window(), ratio);
            start->hide();
            twin.show();
            EXPECT_EQ(flat, render(start->window(), ratio)) << state.name << ", caption \"" << caption.toStdString() << '"';
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, StartButton, testing::Values(1, 2));

// --- the layout warning

struct WarningCase {
    const char* text;
    int ratio;
};

void PrintTo(const WarningCase& c, std::ostream* out)
{
    *out << c.text << " at " << c.ratio * 100 << " %";
}

double luminance(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How far the pixel lies from the blend of the two colours that has its green, channel by channel.
int offBlend(QRgb p, const QColor& ground, const QColor& ink)
{
    const double t = double(ground.green() - qGreen(p)) / (ground.green() - ink.green());
    auto blend = [t](int from, int to) { return from + t * (to - from); };
    return int(std::max(std::abs(qRed(p) - blend(ground.red(), ink.red())),
                        std::abs(qBlue(p) - blend(ground.blue(), ink.blue()))));
}

// The pixels of an area more the ink's than the ground's.
QRect strongInk(const QImage& image, const QRect& area, const QColor& ground, int* count)
{
    QRect bounds;
    *count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGreen(image.pixel(x, y)) < ground.green() / 2) {
                bounds |= QRect(x, y, 1, 1);
                ++*count;
            }
        }
    }
    return bounds;
}

class LayoutWarning : public testing::TestWithParam<WarningCase> {};

// Shown, the warning lies over the keyboard picture in an opaque box that hides the keys under it,
// dark text on light that screen readers read, the whole text in the box.
TEST_P(LayoutWarning, LiesOverTheKeyboardAndReadsWhole)
{
    Shown t;
    const int s = GetParam().ratio;
    const QString text = QString::fromUtf8(GetParam().text);
    t.windows.setText(Form2Controls::LayoutWarningLabel, text);
    t.windows.setVisible(Form2Controls::LayoutWarningLabel, true);
    QWidget* warning = t.w(Form2Controls::LayoutWarningLabel);
    const QRect box = Shown::inWindow(warning);
    EXPECT_TRUE(Shown::inWindow(t.w(Form2Controls::KeyboardPicture)).contains(box));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(warning)->text(QAccessible::Name), text);

    const QColor ground = warning->palette().color(QPalette::Window);
    const QColor ink = warning->palette().color(QPalette::WindowText);
    EXPECT_GE(contrast(ground, ink), 7.0);
    const QImage image = render(warning->window(), s);
    // Inside the frame, which may blur into a second pixel row.
    const QRect inside = scaled(box, s).adjusted(2 * s, 2 * s, -2 * s, -2 * s);
    int keyboardPixels = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            keyboardPixels += offBlend(image.pixel(x, y), ground, ink) > 12;
    }
    EXPECT_EQ(keyboardPixels, 0) << "the keyboard shows through the box";

    int shownInk = 0;
    const QRect shownBounds = strongInk(image, inside, ground, &shownInk);
    EXPECT_TRUE(inside.adjusted(s, s, -s, -s).contains(shownBounds)) << "the text touches the box";
    QImage alone(box.size() * 2 * s, QImage::Format_ARGB32_Premultiplied);
    alone.setDevicePixelRatio(s);
    alone.fill(ground);
    QPainter painter(&alone);
    painter.setFont(warning->font());
    painter.setPen(ink);
    painter.drawText(QPoint(4, box.height()), text);
    painter.end();
    alone.setDevicePixelRatio(1);
    int aloneInk = 0;
    strongInk(alone, alone.rect(), ground, &aloneInk);
    EXPECT_NEAR(double(shownInk) / aloneInk, 1.0, 0.1) << "the text is cut";
}

INSTANTIATE_TEST_SUITE_P(
    BothTexts, LayoutWarning,
    testing::Values(WarningCase{"Включена латинская раскладка: переключите на русскую.", 1},
                    WarningCase{"Включена латинская раскладка: переключите на русскую.", 2},
                    WarningCase{"Включена русская раскладка: переключите на латинскую.", 1},
                    WarningCase{"Включена русская раскладка: переключите на латинскую.", 2}));

// --- the mouse and the screen reader

// A click anywhere in a mode button's laid-out rectangle, right of its text too, checks it.
TEST(ModeButtons, AClickNearTheRightEndOfTheLaidOutRectangleChecksIt)
{
    Shown t;
    QWindow* window = t.windows.window(FormId::Form1)->windowHandle();
    ASSERT_NE(window, nullptr);
    for (const ControlRef button : {Form1Controls::LatinButton, Form1Controls::RussianButton,
                                    Form1Controls::SpecialButton, Form1Controls::MixedButton}) {
        const QRect rect = t.laidOut(*Form1Layout().find(button.name));
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(rect.right() - 7, rect.center().y()));
        EXPECT_TRUE(static_cast<QRadioButton*>(t.w(button))->isChecked()) << button.name;
    }
}

// Screen readers are told each control's laid-out rectangle; a label's is its corner and its
// text's size.
TEST(AccessibleRectangles, AreTheLaidOutOnes)
{
    Shown t;
    for (const FormSpec* layout : {&Form1Layout(), &Form2Layout()}) {
        QWidget* window = t.windows.window(layout->form.form);
        window->show();
        for (const ControlSpec& row : layout->controls) {
            if (row.kind == ControlKind::Timer)
                continue;
            t.w(row.ref)->show();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(t.w(row.ref));
            ASSERT_NE(accessible, nullptr) << row.ref.name;
            const QRect told = accessible->rect().translated(-window->mapToGlobal(QPoint()));
            const QRect expected = t.laidOut(row);
            const QSize size = row.kind == ControlKind::Label ? told.size() : expected.size();
            EXPECT_EQ(told, QRect(expected.topLeft(), size))
                << row.ref.name << ": told " << told.x() << ", " << told.y() << ", " << told.width() << " x "
                << told.height();
        }
    }
}

}  // namespace
