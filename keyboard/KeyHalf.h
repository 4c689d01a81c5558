// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <compare>
#include <optional>
#include <span>

enum class Layout : quint8 { Latin, Russian };

// A key in one layout: the Latin or the Russian half of one of the keys of the keyboard picture.
// The key figures count presses by half, so a slow «ж» does not hide behind a quick ";".
struct KeyHalf {
    quint8 key = 0;  // index into KeyMap::keys()
    Layout layout = Layout::Latin;

    friend constexpr auto operator<=>(const KeyHalf&, const KeyHalf&) = default;

    // The half a shown character belongs to: its key, in the layout its hint marks, whatever its
    // Shift. None for a character no key types.
    static std::optional<KeyHalf> Of(QChar shown);
    // Every half that some character belongs to, key by key, Latin before Russian.
    static std::span<const KeyHalf> All();
    // The half named so in the layout, if there is one.
    static std::optional<KeyHalf> Named(QChar name, Layout layout);

    // The character the half types without Shift: "ж", ";", "1".
    QChar name() const;
    // The layout's letter, "l" (Latin) or "r" (Russian), and the name: "rж", "l;". So the
    // practice's option and the key log spell a key, since a name alone may stand in either layout.
    QString spelling() const;
    // The half so spelled, if there is one.
    static std::optional<KeyHalf> FromSpelling(QStringView spelling);
    // As the learner reads it: «ж» (рус.), «c» (лат.).
    QString label() const;
    // What the key types in this half's layout without and with Shift, the Russian layout completed
    // beyond the hints' table (its digit row's signs, its "." and "," on the "/" key, its "\" and
    // "/" on the "\" key); a null character where it types none.
    QChar plain() const;
    QChar shifted() const;
    KeyHalf otherLayout() const { return {key, layout == Layout::Latin ? Layout::Russian : Layout::Latin}; }
};

// "лат." or "рус."
QString LayoutAbbreviation(Layout layout);

// "«ж», «э», «ъ»": keys by name, as the titles and labels list them.
QString QuotedNames(const QStringList& names);
QString QuotedNames(std::span<const KeyHalf> halves);
// "«ж»": one key by name.
QString QuotedName(KeyHalf half);
