// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlRef.h"

#include <functional>

class QString;
class QWidget;

// Gives the widgets of one window the names, descriptions and roles a screen reader needs, from
// the table of accessible texts. `widgetOf` finds a built control of that window.
void ApplyAccessibility(FormId form, const std::function<QWidget*(ControlRef)>& widgetOf);
// Describes a control to screen readers by `description`, or, when that is empty, as the table does.
void DescribeAccessibly(ControlRef control, QWidget* widget, const QString& description);
