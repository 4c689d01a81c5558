// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PictureWidget.h"

#include <QImage>
#include <QRgb>

#include <vector>

// What the tests of the painted pictures measure them by.

// The picture as a picture widget of that size paints it at the device pixel ratio, in device pixels.
QImage RenderPicture(const PictureWidget::Painter& painter, QSize size, int ratio);
// What a widget paints at the device pixel ratio, in device pixels.
QImage RenderWidget(QWidget& widget, int ratio);

// Contrast by the WCAG formula, from luminances.
double Luminance(QRgb p);
double Contrast(double a, double b);
double Median(std::vector<double> values);

// Key faces are light or mid grey; the board, the key edges and the legends are darker or coloured.
bool IsFace(QRgb p);
bool IsBlackInk(QRgb p);
bool IsRedInk(QRgb p);
