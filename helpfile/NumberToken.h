// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// A number as the help file writes it: an optional sign, digits with an optional period and
// fraction digits (one of the two digit groups may be empty), an optional exponent (E or e, an
// optional sign, digits). The period is the decimal separator whatever the regional settings.
// None if the token is anything else, or lies beyond the range of a double.
std::optional<double> ParseNumberToken(std::string_view token);
