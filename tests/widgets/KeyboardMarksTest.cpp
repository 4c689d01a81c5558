// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyHalf.h"
#include "KeyMap.h"
#include "KeyboardGeometry.h"
#include "KeyboardMarks.h"
#include "KeyboardPainter.h"
#include "PictureMeasures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What the marks add to the keyboard picture, measured on its pixels at 100 % and 200 % against the
// plain picture, whose legends lie where the marked picture's do.
namespace {

QImage renderKeyboard(const KeyboardMarks& marks, int ratio)
{
    return RenderPicture([marks](QPainter& painter, QSize size) { PaintKeyboard(painter, size, marks); },
                         KeyboardCanvasSize(), ratio);
}

QRect scaled(const QRect& r, int s)
{
    return {r.topLeft() * s, r.size() * s};
}

// The key's cell (face and its 1 px edge), and the face alone, in device pixels.
QRect cellOf(const KeyboardKey& key, int s)
{
    return scaled(KeyFaceOnCanvas(key), s);
}

QRect faceOf(const KeyboardKey& key, int s)
{
    return cellOf(key, s).adjusted(s, s, -s, -s);
}

std::string nameOf(const KeyboardKey& key)
{
    return QString(QChar(key.characters.latinShift)).toStdString();
}

using Pixels = std::vector<QPoint>;

template <class Keep>
Pixels pixelsOf(const QRect& area, Keep keep)
{
    Pixels result;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (keep(QPoint(x, y)))
                result.emplace_back(x, y);
        }
    }
    return result;
}

QRect boundsOf(const Pixels& pixels)
{
    QRect bounds;
    for (const QPoint p : pixels)
        bounds |= QRect(p, QSize(1, 1));
    return bounds;
}

// Where the plain picture has the ink of a half's legends on the key: black for the Latin half,
// red for the Russian.
Pixels legendInk(const QImage& plain, const KeyboardKey& key, Layout layout, int s)
{
    const auto isInk = layout == Layout::Latin ? IsBlackInk : IsRedInk;
    return pixelsOf(faceOf(key, s), [&](QPoint p) { return isInk(plain.pixel(p)); });
}

// How far a legend stands out in the marked picture: its ink against the face it stands on (the
// median of the plain face within 2 px of the ink's bounds, where the ink is outvoted).
double legendContrast(const QImage& marked, const QImage& plain, const Pixels& ink, int s)
{
    const QRect around = boundsOf(ink).adjusted(-2 * s, -2 * s, 2 * s, 2 * s);
    std::vector<double> face;
    for (const QPoint p : pixelsOf(around, [&](QPoint p) { return IsFace(plain.pixel(p)); }))
        face.push_back(Luminance(marked.pixel(p)));
    const double ground = Median(face);
    double highest = 1;
    for (const QPoint p : ink)
        highest = std::max(highest, Contrast(Luminance(marked.pixel(p)), ground));
    return highest;
}

// The pixels in which two renders differ.
Pixels changed(const QImage& a, const QImage& b, const QRect& area)
{
    return pixelsOf(area, [&](QPoint p) { return a.pixel(p) != b.pixel(p); });
}

const std::vector<Layout> layouts{Layout::Latin, Layout::Russian};

double readableContrast(Layout layout)
{
    return layout == Layout::Latin ? 4.5 : 3.0;
}

class KeyboardMarksAt : public testing::TestWithParam<int> {
protected:
    int s = GetParam();
    const QImage plain = renderKeyboard({}, s);
    const QImage zoned = renderKeyboard({.fingerZones = true}, s);
};

// On every finger's tint the black legends keep 4.5:1 and the red ones 3:1.
TEST_P(KeyboardMarksAt, LegendsStandOutOnTheFingerTints)
{
    std::map<Layout, double> lowest{{Layout::Latin, 21}, {Layout::Russian, 21}};
    for (const KeyboardKey& key : KeyMap::keys()) {
        for (const Layout layout : layouts) {
            const Pixels ink = legendInk(plain, key, layout, s);
            if (ink.empty())
                continue;
            const double contrast = legendContrast(zoned, plain, ink, s);
            EXPECT_GE(contrast, readableContrast(layout)) << nameOf(key) << " " << int(layout);
            lowest[layout] = std::min(lowest[layout], contrast);
        }
    }
    RecordProperty("lowest_black_legend_contrast", QString::number(lowest[Layout::Latin], 'f', 2).toStdString());
    RecordProperty("lowest_red_legend_contrast", QString::number(lowest[Layout::Russian], 'f', 2).toStdString());
}

// Each finger tints its keys one colour of its own, eight in all; the space bar, the modifiers and
// the board stay as in the plain picture.
TEST_P(KeyboardMarksAt, EachFingerTintsItsKeysAndNothingElse)
{
    std::map<Finger, std::set<QRgb>> tints;
    QImage outside = zoned;
    for (const KeyboardKey& key : KeyMap::keys()) {
        const QRect face = faceOf(key, s);
        const QPoint legendFree(face.right() - 4 * s, face.top() + 4 * s);
        tints[key.finger].insert(zoned.pixel(legendFree));
        EXPECT_NE(zoned.pixel(legendFree), plain.pixel(legendFree)) << nameOf(key);
        // Its cell and the shadow beneath are the key's.
        const QRect cell = cellOf(key, s).adjusted(0, 0, 0, s);
        for (const QPoint p : pixelsOf(cell, [](QPoint) { return true; }))
            outside.setPixel(p, plain.pixel(p));
    }
    std::set<QRgb> all;
    for (const auto& [finger, colors] : tints) {
        EXPECT_EQ(colors.size(), 1u) << FingerName(finger).toStdString();
        all.insert(colors.begin(), colors.end());
    }
    EXPECT_EQ(tints.size(), 8u);
    EXPECT_EQ(all.size(), 8u);
    EXPECT_TRUE(outside == plain);
}

// The home keys of the index fingers, and only they, carry a short bar under the upper legend.
TEST_P(KeyboardMarksAt, TheBumpsLieUnderTheLegendOfTheirTwoKeys)
{
    for (const KeyboardKey& key : KeyMap::keys()) {
        const QRect face = faceOf(key, s);
        std::vector<double> faceLuminances;
        for (const QPoint p : pixelsOf(face, [&](QPoint p) { return IsFace(plain.pixel(p)); }))
            faceLuminances.push_back(Luminance(zoned.pixel(p)));
        const double ground = Median(faceLuminances);
        // Dark where the plain picture shows bare face: nothing but the bar.
        const QRect bar = boundsOf(pixelsOf(face, [&](QPoint p) {
            return IsFace(plain.pixel(p)) && Contrast(Luminance(zoned.pixel(p)), ground) >= 2;
        }));
        EXPECT_EQ(!bar.isEmpty(), key.bump) << nameOf(key);
        if (bar.isEmpty())
            continue;
        const QRect legend = boundsOf(legendInk(plain, key, Layout::Latin, s));
        EXPECT_GT(bar.top(), legend.bottom() + s) << nameOf(key);
        EXPECT_LE(bar.top(), legend.bottom() + 4 * s) << nameOf(key);
        EXPECT_LE(bar.height(), 3 * s) << nameOf(key);
        EXPECT_GE(bar.width(), 6 * s) << nameOf(key);
        EXPECT_LE(std::abs(bar.center().x() - legend.center().x()), s) << nameOf(key);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, KeyboardMarksAt, testing::Values(1, 2));

// --- faded legends

struct FadedCase {
    const char* name;
    bool fingerZones;
    Layout faded;
};

const FadedCase fadedCases[] = {
    {"RussianLettersOnFingerZones", true, Layout::Russian},
    {"LatinLettersOnFingerZones", true, Layout::Latin},
    {"RussianLettersOnPlainKeys", false, Layout::Russian},
    {"LatinLettersOnPlainKeys", false, Layout::Latin},
};

// The letters of one layout, as a course that has opened none of them fades them.
std::vector<KeyHalf> lettersOf(Layout layout)
{
    std::vector<KeyHalf> letters;
    std::ranges::copy_if(KeyHalf::All(), std::back_inserter(letters),
                         [&](KeyHalf half) { return half.layout == layout && half.name().isLetter(); });
    return letters;
}

class FadedLegends : public testing::TestWithParam<std::tuple<FadedCase, int>> {};

// Faded legends stand out from their face by 1.3 to 1.8:1; the other layout's legends and the
// digits and signs stay readable.
TEST_P(FadedLegends, AreQuietAndLeaveTheOthersReadable)
{
    const auto [c, s] = GetParam();
    const std::vector<KeyHalf> faded = lettersOf(c.faded);
    const QImage plain = renderKeyboard({}, s);
    const QImage marked = renderKeyboard({.fingerZones = c.fingerZones, .faded = faded}, s);
    int fadedSeen = 0;
    double quietest = 21, loudest = 1;
    for (std::size_t index = 0; index < KeyMap::keys().size(); ++index) {
        const KeyboardKey& key = KeyMap::keys()[index];
        for (const Layout layout : layouts) {
            const Pixels ink = legendInk(plain, key, layout, s);
            if (ink.empty())
                continue;
            const double contrast = legendContrast(marked, plain, ink, s);
            if (std::ranges::find(faded, KeyHalf{quint8(index), layout}) != faded.end()) {
                ++fadedSeen;
                quietest = std::min(quietest, contrast);
                loudest = std::max(loudest, contrast);
                EXPECT_GE(contrast, 1.3) << nameOf(key);
                EXPECT_LE(contrast, 1.8) << nameOf(key);
            } else {
                EXPECT_GE(contrast, readableContrast(layout)) << nameOf(key) << " " << int(layout);
            }
        }
    }
    EXPECT_EQ(fadedSeen, int(faded.size()));
    RecordProperty("faded_legend_contrasts",
                   QStringLiteral("%1 to %2").arg(quietest, 0, 'f', 2).arg(loudest, 0, 'f', 2).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Marks, FadedLegends, testing::Combine(testing::ValuesIn(fadedCases), testing::Values(1, 2)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "At" +
                                    std::to_string(std::get<1>(info.param) * 100);
                         });

// --- focus dots

struct FocusCase {
    const char* name;
    bool fingerZones;
    std::vector<KeyHalf> focus;
};

std::vector<KeyHalf> russianHalves(const char16_t* names)
{
    std::vector<KeyHalf> halves;
    for (const QChar name : QString::fromUtf16(names))
        halves.push_back(*KeyHalf::Named(name, Layout::Russian));
    return halves;
}

const FocusCase focusCases[] = {
    {"EveryHalfOnPlainKeys", false, {KeyHalf::All().begin(), KeyHalf::All().end()}},
    {"EveryHalfOnFingerZones", true, {KeyHalf::All().begin(), KeyHalf::All().end()}},
    {"ThreeRussianLettersOnFingerZones", true, russianHalves(u"ыал")},
};

class FocusDots : public testing::TestWithParam<std::tuple<FocusCase, int>> {};

// A focus key carries a dot in its face's top right quarter, clear of every legend; no other key
// changes.
TEST_P(FocusDots, LieInTheTopRightCornerOfTheirKeysClearOfTheLegends)
{
    const auto [c, s] = GetParam();
    const QImage plain = renderKeyboard({}, s);
    const QImage without = renderKeyboard({.fingerZones = c.fingerZones}, s);
    const QImage with = renderKeyboard({.fingerZones = c.fingerZones, .focus = c.focus}, s);
    std::size_t inKeys = 0;
    for (std::size_t index = 0; index < KeyMap::keys().size(); ++index) {
        const KeyboardKey& key = KeyMap::keys()[index];
        const bool focus = std::ranges::any_of(c.focus, [&](KeyHalf half) { return half.key == index; });
        const QRect face = faceOf(key, s);
        const Pixels dot = changed(with, without, cellOf(key, s));
        ASSERT_EQ(!dot.empty(), focus) << nameOf(key);
        if (dot.empty())
            continue;
        inKeys += dot.size();
        const QRect bounds = boundsOf(dot);
        EXPECT_TRUE(face.contains(bounds)) << nameOf(key);
        EXPECT_GE(bounds.left(), face.center().x()) << nameOf(key);
        EXPECT_LE(bounds.bottom(), face.center().y()) << nameOf(key);
        EXPECT_GE(bounds.width(), 4 * s) << nameOf(key);
        // Within a pixel of the dot, the plain picture shows bare face (its rounded corners aside).
        const QRect near = bounds.adjusted(-s, -s, s, s) & face.adjusted(2 * s, 2 * s, -2 * s, -2 * s);
        EXPECT_TRUE(pixelsOf(near, [&](QPoint p) { return !IsFace(plain.pixel(p)); }).empty()) << nameOf(key);
    }
    EXPECT_EQ(changed(with, without, with.rect()).size(), inKeys);
}

INSTANTIATE_TEST_SUITE_P(Marks, FocusDots, testing::Combine(testing::ValuesIn(focusCases), testing::Values(1, 2)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "At" +
                                    std::to_string(std::get<1>(info.param) * 100);
                         });

// --- the finger hint

// The space bar's face in the plain picture: the widest run of face along the bottom row's middle.
QRect spaceBar(const QImage& plain, int s)
{
    using namespace KeyboardGeometry;
    const int y = (LowerRowTop + RowPitch + FaceInMarkerY - PictureTop + FaceHeight / 2) * s;
    QRect widest;
    for (int x = 0; x < plain.width();) {
        int end = x;
        while (end < plain.width() && IsFace(plain.pixel(end, y)))
            ++end;
        if (end - x > widest.width())
            widest = QRect(x, y, end - x, 1);
        x = end + 1;
    }
    while (IsFace(plain.pixel(widest.center().x(), widest.top() - 1)))
        widest.setTop(widest.top() - 1);
    while (IsFace(plain.pixel(widest.center().x(), widest.bottom() + 1)))
        widest.setBottom(widest.bottom() + 1);
    return widest;
}

class FingerHint : public testing::TestWithParam<std::tuple<const char*, int>> {};

// The hint is written on the space bar, centred, whole and readable at 4.5:1.
TEST_P(FingerHint, IsWrittenReadablyInTheMiddleOfTheSpaceBar)
{
    const auto [hint, s] = GetParam();
    const QImage plain = renderKeyboard({}, s);
    const QImage marked = renderKeyboard({.fingerHint = QString::fromUtf8(hint)}, s);
    const QRect bar = spaceBar(plain, s);
    ASSERT_GE(bar.width(), 150 * s);
    const Pixels text = changed(marked, plain, marked.rect());
    ASSERT_FALSE(text.empty());
    const QRect bounds = boundsOf(text);
    EXPECT_TRUE(bar.adjusted(2 * s, 2 * s, -2 * s, -2 * s).contains(bounds));
    EXPECT_LE(std::abs(bounds.center().x() - bar.center().x()), 2 * s);
    EXPECT_LE(std::abs(bounds.center().y() - bar.center().y()), 3 * s);
    // Not shrunk past reading: the hint stands at least 8 px tall.
    EXPECT_GE(bounds.height(), 8 * s);
    std::vector<double> face;
    for (const QPoint p : pixelsOf(bar, [](QPoint) { return true; }))
        face.push_back(Luminance(plain.pixel(p)));
    const double ground = Median(face);
    double darkest = 1;
    for (const QPoint p : text)
        darkest = std::max(darkest, Contrast(Luminance(marked.pixel(p)), ground));
    EXPECT_GE(darkest, 4.5);
}

INSTANTIATE_TEST_SUITE_P(Hints, FingerHint,
                         testing::Combine(testing::Values("левый указательный + правый Shift",
                                                          "правый средний + левый Shift", "левый мизинец"),
                                          testing::Values(1, 2)));

}  // namespace

// --- the Russian layout's signs

namespace {

// The keys whose Russian signs differ from their Latin ones, by their Latin Shift character: the
// digit row's «"», «;», «:», «?», the «/» of the "\" key, and «.» and «,» on the key right of «ю»;
// «№» is printed without the mark too.
const std::set<char16_t> keysWithRussianSigns{u'@', u'$', u'^', u'&', u'|', u'?'};

Pixels inkIn(const QImage& image, const QRect& area, bool (*isInk)(QRgb))
{
    return pixelsOf(area, [&](QPoint p) { return isInk(image.pixel(p)); });
}

class RussianSigns : public testing::TestWithParam<std::tuple<bool, int>> {};

// The signs are printed in red on their keys only, right of the Latin legends in each half of the
// face, readable on the plain face and on the finger tints; nothing else changes.
TEST_P(RussianSigns, StandInRedBesideTheLatinLegendsOfTheirKeys)
{
    const auto [fingerZones, s] = GetParam();
    const QImage plain = renderKeyboard({}, s);
    const QImage without = renderKeyboard({.fingerZones = fingerZones}, s);
    const QImage with = renderKeyboard({.fingerZones = fingerZones, .russianPunctuation = true}, s);
    std::size_t inKeys = 0;
    for (const KeyboardKey& key : KeyMap::keys()) {
        const QRect face = faceOf(key, s);
        const Pixels change = changed(with, without, cellOf(key, s));
        ASSERT_EQ(!change.empty(), keysWithRussianSigns.contains(key.characters.latinShift)) << nameOf(key);
        if (change.empty())
            continue;
        inKeys += change.size();
        EXPECT_TRUE(face.contains(boundsOf(change))) << nameOf(key);
        EXPECT_EQ(inkIn(with, face, IsBlackInk), inkIn(without, face, IsBlackInk)) << nameOf(key);
        int halvesWithSigns = 0;
        for (const QRect half : {face.adjusted(0, 0, 0, -face.height() / 2), face.adjusted(0, face.height() / 2, 0, 0)}) {
            const Pixels red = inkIn(with, half, IsRedInk);
            const Pixels black = inkIn(with, half, IsBlackInk);
            if (red.empty())
                continue;
            ++halvesWithSigns;
            EXPECT_GT(boundsOf(red).left(), boundsOf(black).right() + s) << nameOf(key);
            EXPECT_GE(legendContrast(with, plain, red, s), 3.0) << nameOf(key);
        }
        EXPECT_EQ(halvesWithSigns, key.characters.latinShift == u'?' ? 2 : 1) << nameOf(key);
    }
    EXPECT_EQ(changed(with, without, with.rect()).size(), inKeys);
}

INSTANTIATE_TEST_SUITE_P(Marks, RussianSigns, testing::Combine(testing::Bool(), testing::Values(1, 2)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "OnFingerZones" : "OnPlainKeys") + "At" +
                                    std::to_string(std::get<1>(info.param) * 100);
                         });


// --- a part painted alone

// The keyboard painted straight onto an image at a device pixel ratio, as onto a window: the whole
// picture, or only `part` of it, clipped to it, over something else there.
void paintKeyboardOn(QImage& image, int ratio, const KeyboardMarks& marks, std::optional<QRect> part = std::nullopt)
{
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (part) {
        painter.fillRect(*part, Qt::magenta);
        painter.setClipRect(*part);
    }
    PaintKeyboard(painter, KeyboardCanvasSize(), marks);
    painter.end();
    image.setDevicePixelRatio(1);
}

class PaintedPart : public testing::TestWithParam<int> {};

// Painted with a clip, the keyboard paints only the keys the clip reaches, and the part comes out as
// the whole picture has it: a window that keeps no copy of its keyboard repaints the marker's old
// and new places so. Parts of the marker's size and of a few pixels (which only touch the shadows
// and smoothed edges of keys), stepped over the whole picture, with every mark.
TEST_P(PaintedPart, IsPaintedAsTheWholePictureHasIt)
{
    const int s = GetParam();
    KeyboardMarks marks{.fingerZones = true, .fingerHint = QStringLiteral("правый указательный + левый Shift"),
                        .russianPunctuation = true};
    marks.focus = russianHalves(u"ыал");
    marks.faded = lettersOf(Layout::Latin);
    const QSize canvas = KeyboardCanvasSize();
    QImage whole(canvas * s, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    paintKeyboardOn(whole, s, marks);
    QImage repainted = whole;
    for (const auto& [part, step] : {std::pair(QSize(37, 40), 13), std::pair(QSize(3, 3), 3)}) {
        for (int top = 0; top + part.height() <= canvas.height(); top += step) {
            for (int left = 0; left + part.width() <= canvas.width(); left += step) {
                const QRect area(QPoint(left, top), part);
                paintKeyboardOn(repainted, s, marks, area);
                const QRect pixels(area.topLeft() * s, area.size() * s);
                ASSERT_TRUE(repainted.copy(pixels) == whole.copy(pixels))
                    << "part " << part.width() << "x" << part.height() << " at " << left << ", " << top;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PaintedPart, testing::Values(1, 2));

}  // namespace
