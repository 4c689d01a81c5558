// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The three character sets of the exercises, index 0 first.
namespace CharSets {
// Lower case in keyboard order without ё, then the capitals without Ъ, Ы, Ь and Ё, then ё and Ё.
inline constexpr std::u16string_view Rus =
    u"йцукенгшщзхъфывапролджэячсмитьбю" u"ЙЦУКЕНГШЩЗХФВАПРОЛДЖЭЯЧСМИТБЮ" u"ёЁ";
inline constexpr std::u16string_view Lat = u"qwertyuiopasdfghjklzxcvbnm" u"QWERTYUIOPASDFGHJKLZXCVBNM";
// The percent sign stands twice (indices 16 and 32), so it is drawn twice as often as the others.
inline constexpr std::u16string_view Special = u"1234567890" u"`~!@#$%^&*()[-+=\\}/\"];%:?.,{";
}  // namespace CharSets
