// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureMeasures.h"

#include <algorithm>
#include <cmath>

// Renders widgets offscreen at a device pixel ratio and classifies or compares the resulting
// pixels by colour and luminance; a bare painter is wrapped in a temporary widget to take the same
// path.
QImage RenderPicture(const PictureWidget::Painter& painter, QSize size, int ratio)
{
    PictureWidget widget(painter, nullptr);
    widget.resize(size);
    return RenderWidget(widget, ratio);
}

QImage RenderWidget(QWidget& widget, int ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // Without DrawWindowBackground, pixels the widget leaves unpainted keep the transparent fill.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // At ratio 1 a painter drawing this image later does not shrink it.
    image.setDevicePixelRatio(1);
    return image;
}

double Luminance(QRgb p)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
}

double Contrast(double a, double b)
{
    // Argument order does not matter; luminances 1 and 0 give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double Median(std::vector<double> values)
{
    // Needs at least one value; an even count yields the upper middle, so 1, 2, 3, 4 gives 3.
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

bool IsFace(QRgb p)
{
    const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
    const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
    // The spread limit rejects light but tinted pixels: 200, 200, 215 fails with 15.
    return low >= 185 && high - low <= 14;
}

bool IsBlackInk(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) < 90;
}

bool IsRedInk(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}
