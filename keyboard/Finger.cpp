// SPDX-License-Identifier: GPL-3.0-or-later
#include "Finger.h"

#include <array>

namespace {

// In the order of Finger.
constexpr std::array<const char16_t*, 8> names{
    u"левый мизинец",       u"левый безымянный", u"левый средний",     u"левый указательный",
    u"правый указательный", u"правый средний",   u"правый безымянный", u"правый мизинец",
};

}  // namespace

// Uses the enum value, 0 to 7, as the index, so the table needs one name per enumerator in the
// same order.
QString FingerName(Finger finger)
{
    return QString::fromUtf16(names[std::size_t(finger)]);
}
