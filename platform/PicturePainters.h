// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Layout.h"
#include "PictureWidget.h"

// The painter of each picture the layouts name.
PictureWidget::Painter PainterFor(Picture picture);
