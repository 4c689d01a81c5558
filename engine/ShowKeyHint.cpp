// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShowKeyHint.h"

#include "FormControls.h"
#include "KeyMap.h"

void ShowKeyHint(WindowOps& ops)
{
    using namespace Form2Controls;
    ops.setVisible(ShiftLabel, false);
    const QString shown = ops.text(CharacterDisplay);
    const std::optional<KeyHint> hint = shown.isEmpty() ? std::nullopt : KeyMap::find(shown.front());
    if (!hint)
        return;
    ops.setVisible(ShiftLabel, hint->shift);
    ops.setVisible(RusLabel, hint->rus);
    ops.setTop(KeyMarker, hint->top);
    ops.setLeft(KeyMarker, hint->left);
}
