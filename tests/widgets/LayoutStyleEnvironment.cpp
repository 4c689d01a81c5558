// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutStyle.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The trainer's windows are tested in the style the program runs them in.
class LayoutStyleEnvironment : public testing::Environment {
public:
    void SetUp() override { QApplication::setStyle(new LayoutStyle); }
};

[[maybe_unused]] const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new LayoutStyleEnvironment);

}  // namespace
