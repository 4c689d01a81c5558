// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyHalf.h"

#include "KeyMap.h"

#include <array>
#include <vector>

namespace {

// The index is not range-checked, so key must be below KeyMap::keys().size().
const KeyCharacters& CharactersOf(quint8 key)
{
    return KeyMap::keys()[key].characters;
}

// What the Russian layout types where the hints' table leaves the Russian columns empty, by the
// key's Latin character: its digit row's signs, and the "/" and "\" keys.
struct RussianCompletion {
    char16_t latin;
    char16_t plain;
    char16_t shifted;
};

constexpr std::array<RussianCompletion, 6> russianCompletions{{
    {u'2', 0, u'"'},
    {u'4', 0, u';'},
    {u'6', 0, u':'},
    {u'7', 0, u'?'},
    {u'/', u'.', u','},
    {u'\\', u'\\', u'/'},
}};

// Matches on the Latin character typed without Shift; null for a key that the table does not
// complete.
const RussianCompletion* CompletionOf(const KeyCharacters& characters)
{
    for (const RussianCompletion& completion : russianCompletions) {
        if (completion.latin == characters.latin)
            return &completion;
    }
    return nullptr;
}

// One character with or without Shift is enough, so a Russian half that types only a shifted sign
// still counts.
bool HasCharacters(const KeyCharacters& c, Layout layout)
{
    return layout == Layout::Latin ? (c.latin || c.latinShift) : (c.russian || c.russianShift);
}

QChar LayoutLetter(Layout layout)
{
    return layout == Layout::Latin ? u'l' : u'r';
}

// Key by key with Latin first is also the order that the defaulted comparison gives, so the result
// is sorted.
std::vector<KeyHalf> AllHalves()
{
    std::vector<KeyHalf> halves;
    for (quint8 key = 0; key < KeyMap::keys().size(); ++key) {
        for (const Layout layout : {Layout::Latin, Layout::Russian}) {
            if (HasCharacters(CharactersOf(key), layout))
                halves.push_back({key, layout});
        }
    }
    return halves;
}

}  // namespace

std::optional<KeyHalf> KeyHalf::Of(QChar shown)
{
    const KeyMap::Entry* entry = KeyMap::entry(shown);
    if (!entry)
        return std::nullopt;
    // The entry holds a single hint, so a character belongs to one half here even if both layouts
    // can type it.
    return KeyHalf{entry->key, entry->hint.rus ? Layout::Russian : Layout::Latin};
}

std::span<const KeyHalf> KeyHalf::All()
{
    // Built on the first call and kept until the program ends, so the returned spans stay valid.
    static const std::vector<KeyHalf> halves = AllHalves();
    return halves;
}

std::optional<KeyHalf> KeyHalf::Named(QChar name, Layout layout)
{
    for (const KeyHalf& half : All()) {
        // The comparison is exact and name() ignores Shift: «ж» finds its half, while the capital
        // «Ж» finds none.
        if (half.layout == layout && half.name() == name)
            return half;
    }
    return std::nullopt;
}

// A half whose layout types nothing without Shift is named as the key is: the Latin half of the
// key of "\"" after the apostrophe it types on every keyboard, the Russian half of the key of "№"
// after its digit.
QChar KeyHalf::name() const
{
    const KeyCharacters& c = CharactersOf(key);
    if (layout == Layout::Latin)
        return c.latin ? QChar(c.latin) : QChar(u'\'');
    return c.russian ? QChar(c.russian) : QChar(c.latin);
}

QString KeyHalf::spelling() const
{
    return QString(LayoutLetter(layout)) + name();
}

// Reverses spelling(): "rж" splits into the layout letter "r" and the name "ж", which Named looks
// up. Another length, an unknown layout letter or an unknown name gives none.
std::optional<KeyHalf> KeyHalf::FromSpelling(QStringView spelling)
{
    if (spelling.size() != 2)
        return std::nullopt;
    for (const Layout layout : {Layout::Latin, Layout::Russian}) {
        if (spelling.front() == LayoutLetter(layout))
            return Named(spelling.back(), layout);
    }
    return std::nullopt;
}

QString KeyHalf::label() const
{
    return QStringLiteral("«%1» (%2)").arg(name(), LayoutAbbreviation(layout));
}

QChar KeyHalf::plain() const
{
    const KeyCharacters& c = CharactersOf(key);
    if (layout == Layout::Latin)
        return QChar(c.latin);
    const RussianCompletion* completion = CompletionOf(c);
    // The hints' table comes first, then the completion. The "2" key has 0 in both, so its Russian
    // half gives a null character here although name() gives "2".
    return QChar(c.russian ? c.russian : completion ? completion->plain : char16_t(0));
}

QChar KeyHalf::shifted() const
{
    const KeyCharacters& c = CharactersOf(key);
    if (layout == Layout::Latin)
        return QChar(c.latinShift);
    const RussianCompletion* completion = CompletionOf(c);
    // With the Russian column empty, the "2" key gives the quotation mark and the "/" key gives a
    // comma.
    return QChar(c.russianShift ? c.russianShift : completion ? completion->shifted : char16_t(0));
}

QString LayoutAbbreviation(Layout layout)
{
    return layout == Layout::Latin ? QStringLiteral("лат.") : QStringLiteral("рус.");
}

QString QuotedNames(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(QStringLiteral("«%1»").arg(name));
    // The separator goes only between names, so an empty list gives an empty string.
    return quoted.join(QStringLiteral(", "));
}

QString QuotedNames(std::span<const KeyHalf> halves)
{
    QStringList names;
    for (const KeyHalf& half : halves)
        names.append(half.name());
    return QuotedNames(names);
}

QString QuotedName(KeyHalf half)
{
    // The span points at the by-value parameter, which outlives the call; the returned string
    // keeps no reference to it.
    return QuotedNames(std::span(&half, 1));
}
