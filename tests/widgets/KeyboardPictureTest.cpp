// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "KeyMap.h"
#include "Layout.h"
#include "PictureMeasures.h"
#include "PicturePainters.h"
#include "RealProgram.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <vector>

namespace {

using namespace Form2Controls;

QRect geometryOf(ControlRef control)
{
    const Geometry& g = Form2Layout().find(control.name)->geometry;
    return {g.left, g.top, g.width, g.height};
}

// The picture as the exercise window paints it, at the given device pixel ratio, in device pixels.
QImage render(Picture picture, ControlRef control, int ratio)
{
    return RenderPicture(PainterFor(picture), geometryOf(control).size(), ratio);
}

// A rectangle in the exercise window's client coordinates, in device pixels of the keyboard image.
QRect onKeyboard(const QRect& client, int ratio)
{
    const QRect local = client.translated(-geometryOf(KeyboardPicture).topLeft());
    return {local.topLeft() * ratio, local.size() * ratio};
}

// Key faces found by flooding their light pixels; the legends' ink lies inside a face. Light
// pixels enclosed by a glyph (the inside of "O" or of an outlined arrow) flood to a small region,
// which is not a key.
class Faces {
public:
    Faces(const QImage& image, int ratio)
        : image_(image), minimumKeyHeight_(20 * ratio), seen_(image.width() * image.height(), false)
    {
    }

    // The bounding box of the key face nearest to the centre of `around`; empty if there is none.
    QRect keyAround(const QRect& around)
    {
        const QRect area = around & image_.rect();
        std::vector<QPoint> candidates;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                candidates.emplace_back(x, y);
        }
        std::ranges::sort(candidates, {}, [&](QPoint p) { return (p - area.center()).manhattanLength(); });
        for (const QPoint p : candidates) {
            if (IsFace(image_.pixel(p)) && !seen(p)) {
                const QRect region = flood(p);
                if (isKey(region))
                    return region;
            }
        }
        return {};
    }

    // How many key faces a horizontal line crosses from the left edge to x.
    int keysLeftOf(int x, int y)
    {
        int count = 0;
        for (int i = 0; i < x; ++i) {
            if (IsFace(image_.pixel(i, y)) && !seen(QPoint(i, y)))
                count += isKey(flood(QPoint(i, y)));
        }
        return count;
    }

private:
    bool seen(QPoint p) const { return seen_[p.y() * image_.width() + p.x()]; }
    bool isKey(const QRect& region) const { return region.height() >= minimumKeyHeight_; }

    QRect flood(QPoint start)
    {
        QRect box(start, QSize(1, 1));
        std::queue<QPoint> pending;
        pending.push(start);
        seen_[start.y() * image_.width() + start.x()] = true;
        while (!pending.empty()) {
            const QPoint p = pending.front();
            pending.pop();
            box |= QRect(p, QSize(1, 1));
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint next = p + step;
                if (image_.rect().contains(next) && !seen(next) && IsFace(image_.pixel(next))) {
                    seen_[next.y() * image_.width() + next.x()] = true;
                    pending.push(next);
                }
            }
        }
        return box;
    }

    const QImage& image_;
    int minimumKeyHeight_;
    std::vector<bool> seen_;
};

std::string nameOf(const KeyboardKey& key)
{
    return QString(QChar(key.characters.latinShift)).toStdString();
}

// Where the marker lies, in device pixels of the keyboard image, when it frames the key.
struct Marker {
    QRect whole;
    QRect frameOutside;  // the white band's outer border, 1 px in
    QRect inside;        // what the 3 px band leaves
};

Marker markerOn(const KeyboardKey& key, int s)
{
    const QRect whole = onKeyboard(QRect(QPoint(key.left, key.top), geometryOf(KeyMarker).size()), s);
    return {whole, whole.adjusted(s, s, -s, -s), whole.adjusted(4 * s, 4 * s, -4 * s, -4 * s)};
}

class KeyboardPicture : public testing::TestWithParam<int> {
protected:
    int ratio() const { return GetParam(); }

    const QImage image = render(Picture::Keyboard, Form2Controls::KeyboardPicture, ratio());
};

// The marker at a key's position frames that key: its cell (face and 1 px edge) lies within the
// frame's outer edge and fills the inside, and every legend the marker shows belongs to that key.
TEST_P(KeyboardPicture, TheMarkerFramesEachKeyAndOnlyThatKey)
{
    const int s = ratio();
    for (const KeyboardKey& key : KeyMap::keys()) {
        const Marker marker = markerOn(key, s);
        Faces faces(image, s);
        const QRect face = faces.keyAround(marker.inside);
        ASSERT_FALSE(face.isEmpty()) << nameOf(key);
        const QRect cell = face.adjusted(-s, -s, s, s);
        EXPECT_TRUE(marker.frameOutside.contains(cell)) << nameOf(key);
        EXPECT_TRUE(face.contains(marker.inside.adjusted(2 * s, 2 * s, -2 * s, -2 * s))) << nameOf(key);

        int black = 0, red = 0, stray = 0;
        const QRect shown = marker.whole & image.rect();
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            for (int x = shown.left(); x <= shown.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                const bool ink = IsBlackInk(p) || IsRedInk(p);
                black += IsBlackInk(p) && face.contains(x, y);
                red += IsRedInk(p) && face.contains(x, y);
                stray += ink && !face.contains(x, y);
            }
        }
        EXPECT_GT(black, 0) << nameOf(key) << ": the Latin legend";
        EXPECT_EQ(red > 0, key.characters.russian || key.characters.russianShift) << nameOf(key);
        EXPECT_EQ(stray, 0) << nameOf(key) << ": another key's legend shows in the marker";
    }
}

// The labels lie on their keys: "Shift" on the first key of the lower letter row, "Rus" on the
// third key of the bottom row.
TEST_P(KeyboardPicture, TheLabelsLieOnTheShiftAndTheThirdBottomKey)
{
    struct LabelKey {
        ControlRef label;
        int keysBefore;
    };
    for (const LabelKey& c : {LabelKey{ShiftLabel, 0}, LabelKey{RusLabel, 2}}) {
        const QRect label = onKeyboard(geometryOf(c.label), ratio());
        const QRect key = Faces(image, ratio()).keyAround(label);
        EXPECT_TRUE(key.contains(label)) << c.label.name;
        EXPECT_EQ(Faces(image, ratio()).keysLeftOf(key.left(), label.center().y()), c.keysBefore) << c.label.name;
    }
}

// The exercise window's keyboard is the picture it has always shown, pixel for pixel: what the
// picture shows beyond it comes only with marks.
TEST_P(KeyboardPicture, IsThePlainPictureOfBefore)
{
    const QImage before(QStringLiteral(PALTSEBEG_WIDGET_FIXTURES "/keyboard-%1.png").arg(100 * ratio()));
    ASSERT_FALSE(before.isNull());
    EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) == before.convertToFormat(QImage::Format_RGB32));
}

// At 200 % a key's 1 px edge is two solid device pixels wide: painted at the device's resolution.
TEST(KeyboardPictureAt200, KeyEdgesAreSolidDevicePixels)
{
    const QImage image = render(Picture::Keyboard, Form2Controls::KeyboardPicture, 2);
    for (const KeyboardKey& key : KeyMap::keys()) {
        Faces faces(image, 2);
        const QRect face = faces.keyAround(markerOn(key, 2).inside);
        const QPoint middle = face.center();
        const QRgb left = image.pixel(face.left() - 1, middle.y());
        EXPECT_EQ(image.pixel(face.left() - 2, middle.y()), left) << nameOf(key);
        EXPECT_NE(image.pixel(face.left() - 3, middle.y()), left) << nameOf(key);
        EXPECT_FALSE(IsFace(left)) << nameOf(key);
    }
}

// --- contrast, by the WCAG formula

// The keyboard as the exercise window shows it, on the window's background: the marker of the
// digit row reaches two pixels above the picture.
QImage onWindow(const QImage& keyboard, int ratio)
{
    const int margin = 2 * ratio;
    QImage image(keyboard.size() + QSize(2, 2) * margin, QImage::Format_RGB32);
    image.fill(QApplication::palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.drawImage(margin, margin, keyboard);
    return image;
}

// Luminances of the pixels of `area` that `keep` selects.
template <class Keep>
std::vector<double> luminances(const QImage& image, const QRect& area, Keep keep)
{
    std::vector<double> result;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (keep(x, y))
                result.push_back(Luminance(image.pixel(x, y)));
        }
    }
    return result;
}

// The legends on the face of every key the marker frames keep 4.5:1 (black) and 3:1 (red)
// against the face (the median of a ring two pixels wide just inside the marker, where a legend
// is outvoted).
TEST_P(KeyboardPicture, TheLegendsStandOutOnEveryKey)
{
    const int s = ratio();
    const QImage window = onWindow(image, s);
    const QPoint offset(2 * s, 2 * s);
    for (const KeyboardKey& key : KeyMap::keys()) {
        const QRect inside = markerOn(key, s).inside.translated(offset);
        const QRect ring = inside.adjusted(2 * s, 2 * s, -2 * s, -2 * s);
        const double face = Median(luminances(window, inside, [&](int x, int y) { return !ring.contains(x, y); }));

        double black = 1, red = 1;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb p = window.pixel(x, y);
                if (IsBlackInk(p))
                    black = std::max(black, Contrast(Luminance(p), face));
                if (IsRedInk(p))
                    red = std::max(red, Contrast(Luminance(p), face));
            }
        }
        EXPECT_GE(black, 4.5) << nameOf(key);
        if (key.characters.russian || key.characters.russianShift) {
            EXPECT_GE(red, 3.0) << nameOf(key);
        }
    }
}

// "Shift" and "Rus" keep 3:1 against the keys they lie on.
TEST_P(KeyboardPicture, TheHintLabelsStandOutOnTheirKeys)
{
    for (const ControlRef label : {ShiftLabel, RusLabel}) {
        const QRect area = onKeyboard(geometryOf(label), ratio()) & image.rect();
        const double key = Median(luminances(image, area, [](int, int) { return true; }));
        const Rgb ink = *Form2Layout().find(label.name)->color;
        EXPECT_GE(Contrast(Luminance(qRgb(ink.r, ink.g, ink.b)), key), 3.0) << label.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, KeyboardPicture, testing::Values(1, 2));

// --- the key marker

// The parts of the marker picture, by a device pixel's distance from the picture's border: a dark
// edge 1 px wide, the white band 3 px wide, a dark edge again, and the transparent inside.
enum class MarkerPart { OuterEdge, Band, InnerEdge, Inside };

MarkerPart markerPart(int x, int y, QSize size, int ratio)
{
    const int depth = std::min({x, y, size.width() - 1 - x, size.height() - 1 - y}) / ratio;
    return depth == 0 ? MarkerPart::OuterEdge
           : depth <= 3 ? MarkerPart::Band
           : depth == 4 ? MarkerPart::InnerEdge
                        : MarkerPart::Inside;
}

class KeyMarkerPicture : public testing::TestWithParam<int> {};

// The band is opaque white and both edges one opaque colour, at any ratio.
TEST_P(KeyMarkerPicture, IsAWhiteBandBetweenTwoEdgesOnTransparency)
{
    const int s = GetParam();
    const QImage image = render(Picture::KeyMarker, KeyMarker, s);
    const QRgb edge = image.pixel(0, 0);
    EXPECT_EQ(qAlpha(edge), 255);
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const MarkerPart part = markerPart(x, y, image.size(), s);
            const QRgb expected = part == MarkerPart::Band     ? qRgba(255, 255, 255, 255)
                                  : part == MarkerPart::Inside ? qRgba(0, 0, 0, 0)
                                                               : edge;
            wrong += image.pixel(x, y) != expected;
        }
    }
    EXPECT_EQ(image.size(), QSize(37, 40) * s);
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Ratios, KeyMarkerPicture, testing::Values(1, 2));

// An area of a window as the window shows it at the ratio, in device pixels.
QImage renderArea(QWidget* window, const QRect& area, int ratio)
{
    QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    window->render(&image, QPoint(), QRegion(area));
    image.setDevicePixelRatio(1);
    return image;
}

// The lowest contrast between any luminance of one set and any of the other: 1 where they overlap.
double lowestContrast(const std::vector<double>& a, const std::vector<double>& b)
{
    const auto [aLow, aHigh] = std::ranges::minmax(a);
    const auto [bLow, bHigh] = std::ranges::minmax(b);
    if (aLow > bHigh)
        return Contrast(aLow, bHigh);
    if (bLow > aHigh)
        return Contrast(bLow, aHigh);
    return 1;
}

class MarkerOnTheExerciseWindow : public testing::TestWithParam<int> {};

// Wherever the marker stands, every pixel of its band keeps 4.5:1 against every pixel of the
// edges beside it, as the exercise window shows them over the key, so the frame reads on light
// and dark keys alike.
TEST_P(MarkerOnTheExerciseWindow, BandAndEdgesStandApartOnEveryKey)
{
    const int s = GetParam();
    RealProgram shown([] { return 7ull; });
    QWidget* window = shown.windows.window(FormId::Form2);
    double lowest = 21;
    for (const KeyboardKey& key : KeyMap::keys()) {
        shown.windows.setTop(KeyMarker, key.top);
        shown.windows.setLeft(KeyMarker, key.left);
        const QImage marker = renderArea(window, RealProgram::inWindow(shown.w(KeyMarker)), s);
        std::vector<double> band, edges;
        for (int y = 0; y < marker.height(); ++y) {
            for (int x = 0; x < marker.width(); ++x) {
                const MarkerPart part = markerPart(x, y, marker.size(), s);
                if (part == MarkerPart::Band)
                    band.push_back(Luminance(marker.pixel(x, y)));
                else if (part != MarkerPart::Inside)
                    edges.push_back(Luminance(marker.pixel(x, y)));
            }
        }
        const double apart = lowestContrast(band, edges);
        EXPECT_GE(apart, 4.5) << nameOf(key);
        lowest = std::min(lowest, apart);
    }
    RecordProperty("lowest_band_to_edge_contrast", QString::number(lowest, 'f', 2).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Ratios, MarkerOnTheExerciseWindow, testing::Values(1, 2));

}  // namespace
