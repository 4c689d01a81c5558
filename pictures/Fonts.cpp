// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {

// Liberation has the metrics of the classic Windows faces; DejaVu covers any character they lack.
constexpr std::array<std::pair<std::string_view, const char*>, 4> substitutes{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Arial Black", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
}};

// The match is exact and case-sensitive: "Arial Black" gives Liberation Sans, while "arial" is not
// found and comes back as it is.
QString substituteFor(std::string_view family)
{
    for (const auto& [name, substitute] : substitutes) {
        if (name == family)
            return QString::fromLatin1(substitute);
    }
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromLatin1(family.data(), qsizetype(family.size()));
}

}  // namespace

QFont LayoutFont(std::string_view family, int pixelSize, QFont::Weight weight, bool italic)
{
    QFont font;
    // Qt tries the families in order, so the substitute has to stand first.
    font.setFamilies({substituteFor(family), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}
