// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlRef.h"

#include <span>

// What a screen reader is told a control is, when the widget's own kind does not say it.
enum class AccessibleRole {
    Own,           // as the widget is: label, button, edit...
    Picture,       // a painted picture
    Animation,     // the clip player
    Announcement,  // a label spoken as soon as it appears
};

// What a screen reader says about a control, besides what the control itself shows.
struct AccessibleText {
    ControlRef control;
    const char* name;         // UTF-8; empty: the control is named by the text it shows
    const char* description;  // UTF-8: what the control is
    AccessibleRole role = AccessibleRole::Own;
};

std::span<const AccessibleText> AccessibleTexts();
