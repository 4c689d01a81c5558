// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures the contrast of two colours by the WCAG formula and finds a mix of ink and ground that
// reaches a wanted ratio. Channels are made linear before luminance weights them; the search then
// measures each trial mix against the ground.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    auto channel = [&](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(channel(from.redF(), to.redF())), float(channel(from.greenF(), to.greenF())),
                            float(channel(from.blueF(), to.blueF())));
}

}  // namespace

double RelativeLuminance(const QColor& color)
{
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    // Lighter over darker, so the order of arguments does not matter: black and white give 1.05 /
    // 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The contrast grows as more ink goes into the mix, so halving the share finds it.
QColor InkAtContrast(const QColor& ink, const QColor& ground, double ratio)
{
    double low = 0, high = 1;
    // Sixteen halvings narrow the share to 1/65536.
    for (int step = 0; step < 16; ++step) {
        const double share = (low + high) / 2;
        (ContrastRatio(mixed(ground, ink, share), ground) < ratio ? low : high) = share;
    }
    // high has met the ratio or is still 1, so an unreachable ratio gives practically the full
    // ink.
    return mixed(ground, ink, high);
}
