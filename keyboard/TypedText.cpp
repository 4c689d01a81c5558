// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedText.h"

#include "TextKey.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct Typography {
    char16_t from;
    const char16_t* to;
};

constexpr std::array<Typography, 10> typography{{
    {u'«', u"\""},
    {u'»', u"\""},
    {u'„', u"\""},
    {u'“', u"\""},
    {u'”', u"\""},
    {u'‘', u"'"},
    {u'’', u"'"},
    {u'—', u"-"},
    {u'–', u"-"},
    {u'…', u"..."},
}};

// What the keyboard types for a character of the source: itself, or its typographer's sign
// spelled with the keys.
QStringView Spelled(const QChar& character)
{
    for (const Typography& sign : typography) {
        if (sign.from == character.unicode())
            return QStringView(sign.to);
    }
    return QStringView(&character, 1);
}

// The layout of a letter that some key types; none for any other character.
std::optional<Layout> LetterLayout(QChar character)
{
    if (!character.isLetter())
        return std::nullopt;
    for (const Layout layout : {Layout::Latin, Layout::Russian}) {
        if (TextKey::Of(character, layout))
            return layout;
    }
    return std::nullopt;
}

Layout FirstLetterLayout(QStringView text)
{
    for (const QChar character : text) {
        if (const std::optional<Layout> layout = LetterLayout(character))
            return *layout;
    }
    return Layout::Russian;
}

Layout OtherLayout(Layout layout)
{
    return layout == Layout::Latin ? Layout::Russian : Layout::Latin;
}

// Composed forms first, so that an «й» or «ё» saved as a letter and its diacritic is one key.
QString Normalized(QStringView source)
{
    return source.toString().normalized(QString::NormalizationForm_C);
}

}  // namespace

TypedText TypedText::From(QStringView source)
{
    const QString text = Normalized(source);
    TypedText typed;
    Layout current = FirstLetterLayout(text);
    bool spaceDue = false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        if (character.isSpace()) {
            spaceDue = !typed.characters.empty();
            continue;
        }
        const QStringView keys = Spelled(character);
        if (!std::ranges::all_of(keys, TextKey::Typed)) {
            // A character beyond the BMP is a pair of units and one character left out.
            if (character.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
                ++index;
            ++typed.leftOut;
            continue;
        }
        if (spaceDue)
            typed.characters.push_back({u' ', current});
        spaceDue = false;
        current = LetterLayout(character).value_or(current);
        for (const QChar key : keys) {
            const Layout layout = TextKey::Of(key, current) ? current : OtherLayout(current);
            typed.characters.push_back({key, layout});
        }
    }
    return typed;
}

QString TypedText::text() const
{
    QString text;
    text.reserve(qsizetype(characters.size()));
    for (const Character& character : characters)
        text += character.character;
    return text;
}
