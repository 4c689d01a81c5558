// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Layout.h"

class QObject;
class QWidget;

// Real Qt widgets for the layout tables.
QWidget* CreateWindow(const FormSpec& layout);
// A widget (or, for a timer, a QTimer) set up as the row says; parent is the window or group box.
QObject* CreateControl(const ControlSpec& row, QWidget* parent);
