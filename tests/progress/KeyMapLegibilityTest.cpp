// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"
#include "KeyHalfButton.h"
#include "KeyMapView.h"

#include <QHash>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The key map as the screen shows it at a scale: every half graded `grade`, or none at all.
QImage Render(std::optional<int> grade, qreal scale)
{
    KeyMapView map;
    KeyFigures figures;
    if (grade) {
        for (const KeyHalf& half : KeyHalf::All())
            figures.keys.push_back({half, 20, 0, 1000, grade});
    }
    map.setFigures(figures);
    QPixmap pixels(map.size() * scale);
    pixels.setDevicePixelRatio(scale);
    map.render(&pixels);
    return pixels.toImage().convertToFormat(QImage::Format_RGB32);
}

// Read by scan line: QImage::pixel() checks its format at every call.
QRgb Pixel(const QImage& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// A half's pixels, less the edge it may share with the other half of its key.
QRect PixelsOf(const KeyHalfButton* half, qreal scale)
{
    const int edge = int(std::ceil(scale));
    const QRect geometry = half->geometry();
    return QRectF(QPointF(geometry.topLeft()) * scale, QSizeF(geometry.size()) * scale)
        .toRect()
        .adjusted(edge, edge, -edge, -edge);
}

// The colour most of an area has: the tint of a key half.
QRgb MostCommon(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[Pixel(image, x, y)];
    }
    QRgb most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > counts.value(most))
            most = count.key();
    }
    return most;
}

// Whether a pixel is more than a third of the way from the background to the darkest ink on it:
// the body of a character, not the faint rim its smoothing leaves.
bool Inked(QRgb pixel, QRgb background)
{
    const int distance = std::max({std::abs(qRed(pixel) - qRed(background)), std::abs(qGreen(pixel) - qGreen(background)),
                                   std::abs(qBlue(pixel) - qBlue(background))});
    return distance * 3 > std::max({qRed(background), qGreen(background), qBlue(background)});
}

bool Red(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 60;
}

// The contrast of each kind of ink on a half against its tint; none where it has none.
struct HalfMeasure {
    std::optional<double> blackLegends;
    std::optional<double> redLegends;
    std::optional<double> grade;
    // The grade's pixels, grown by one: no legend pixel may lie in it.
    QRect gradeRoom;
};

void Keep(std::optional<double>& most, double contrast)
{
    most = std::max(most.value_or(contrast), contrast);
}

// A half's legends are those inked where the half has no grade; the grade is what the graded
// half inks besides. Each is measured at its most contrasting pixel, its core, against the tint.
HalfMeasure Measure(const QImage& graded, const QImage& plain, const QRect& area)
{
    const QRgb tint = MostCommon(graded, area);
    const QRgb grey = MostCommon(plain, area);
    HalfMeasure measure;
    QRect grade;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = Pixel(graded, x, y);
            const auto contrast = [&] { return ContrastRatio(QColor(pixel), QColor(tint)); };
            if (Inked(Pixel(plain, x, y), grey)) {
                Keep(Red(Pixel(plain, x, y)) ? measure.redLegends : measure.blackLegends, contrast());
            } else if (Inked(pixel, tint)) {
                Keep(measure.grade, contrast());
                grade |= QRect(x, y, 1, 1);
            }
        }
    }
    measure.gradeRoom = grade.adjusted(-1, -1, 1, 1);
    return measure;
}

int LegendPixelsIn(const QImage& plain, const QRect& area, QRgb grey)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += Inked(Pixel(plain, x, y), grey);
    }
    return count;
}

struct ContrastCase {
    QColor a;
    QColor b;
    double ratio;
};

class WcagContrast : public testing::TestWithParam<ContrastCase> {};

// The measure the test below relies on, against the guidelines' own figures: #767676 is the
// lightest grey that reads at 4.5:1 on white.
TEST_P(WcagContrast, IsTheGuidelinesOwn)
{
    EXPECT_NEAR(ContrastRatio(GetParam().a, GetParam().b), GetParam().ratio, 0.01);
    EXPECT_NEAR(ContrastRatio(GetParam().b, GetParam().a), GetParam().ratio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Colours, WcagContrast,
                         testing::Values(ContrastCase{Qt::black, Qt::white, 21}, ContrastCase{Qt::white, Qt::white, 1},
                                         ContrastCase{QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
                                         ContrastCase{QColor(0xff, 0, 0), Qt::white, 4.00},
                                         ContrastCase{QColor(0, 0, 0xff), Qt::black, 2.44}));

class KeyMapLegibility : public testing::TestWithParam<qreal> {};

// On every graded half, at every grade: black legends and the grade at 4.5:1 against the tint,
// the red legends at 3:1, and the grade with a clear pixel between it and any legend.
TEST_P(KeyMapLegibility, LegendsAndGradesReadOnTheirTintsAndNeverTouch)
{
    const qreal scale = GetParam();
    const QImage plain = Render(std::nullopt, scale);
    KeyMapView layout;
    for (int grade = 1; grade <= 10; ++grade) {
        SCOPED_TRACE(grade);
        const QImage graded = Render(grade, scale);
        for (const KeyHalfButton* half : layout.halves()) {
            SCOPED_TRACE(half->half().label().toStdString());
            const QRect area = PixelsOf(half, scale);
            const HalfMeasure measure = Measure(graded, plain, area);
            // Each half has its own layout's legend, a Latin half maybe a piece of the Russian
            // one and a Russian half a piece of a wide Latin capital.
            const bool latin = half->half().layout == Layout::Latin;
            ASSERT_TRUE(latin ? measure.blackLegends : measure.redLegends);
            EXPECT_GE(measure.blackLegends.value_or(21), 4.5);
            EXPECT_GE(measure.redLegends.value_or(21), 3.0);
            ASSERT_TRUE(measure.grade);
            EXPECT_GE(*measure.grade, 4.5);
            // Legends of either half of the key, and of its neighbours.
            const QRect room = measure.gradeRoom;
            EXPECT_EQ(LegendPixelsIn(plain, room, MostCommon(plain, area)), 0)
                << "the grade at " << room.x() << ", " << room.y() << " (" << room.width() << " x " << room.height() << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, KeyMapLegibility, testing::Values(1.0, 2.0),
                         [](const testing::TestParamInfo<qreal>& info) { return std::to_string(int(info.param * 100)); });

}  // namespace
