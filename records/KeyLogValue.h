// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <QtCore/qxpfunctional.h>

#include <optional>

// The value of one member of a key-log line, as a reader hands it to the member's reader: a text, a
// number, or a list whose items are read in turn through the same value. Each is read once.
class KeyLogValue {
public:
    // None when the value is no text. The view lasts until the next read.
    virtual std::optional<QStringView> text() = 0;
    // None when the value is no number.
    virtual std::optional<double> number() = 0;
    // Calls `item` for each item in order, the value standing for that item meanwhile. False when
    // the value is no list or `item` returns false for one.
    virtual bool list(qxp::function_ref<bool()> item) = 0;

protected:
    ~KeyLogValue() = default;
};
