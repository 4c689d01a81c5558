// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShowKeyHint.h"

#include "FormControls.h"
#include "KeyMap.h"

void ShowKeyHint(WindowOps& ops)
{
    using namespace Form2Controls;
    ops.setVisible(Label12, false);
    const QString shown = ops.text(Edit1);
    const std::optional<KeyHint> hint = shown.isEmpty() ? std::nullopt : KeyMap::find(shown.front());
    if (!hint)
        return;
    ops.setVisible(Label12, hint->shift);
    ops.setVisible(Label11, hint->rus);
    ops.setTop(Image2, hint->top);
    ops.setLeft(Image2, hint->left);
}
