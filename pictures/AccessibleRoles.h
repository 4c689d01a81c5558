// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

// Shows `widget` to screen readers in `role` where its class gives another; a label keeps its text
// as its name. In the notification role it is an announcement: spoken whenever it starts showing,
// if it is still showing once the turn of the event loop that showed it is over.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
