// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include <string_view>

// A font the windows name (MS Sans Serif, Arial, Arial Black, Times New Roman), mapped explicitly
// onto fonts Debian ships, so the look does not depend on fontconfig's guess.
QFont LayoutFont(std::string_view family, int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false);
