// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"

#include <algorithm>

// Looks up layout data: a control by name within one form, null when absent, or a whole form by
// id.
const ControlSpec* FormSpec::find(std::string_view name) const
{
    const auto found = std::ranges::find(controls, name, [](const ControlSpec& c) { return c.ref.name; });
    return found == controls.end() ? nullptr : &*found;
}

const FormSpec& LayoutOf(FormId form)
{
    return form == FormId::Form1 ? Form1Layout() : Form2Layout();
}
