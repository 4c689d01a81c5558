// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The program's two windows.
enum class FormId { Form1, Form2 };

// A control addressed as the windows' layouts name it: `Label8` of `Form2`.
// A window's own events use the window's name as the control name.
struct ControlRef {
    FormId form;
    std::string_view name;

    friend constexpr bool operator==(const ControlRef&, const ControlRef&) = default;
};
