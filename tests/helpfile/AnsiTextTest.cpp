// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiText.h"

#include <gtest/gtest.h>

namespace {

// Checks AnsiText::Encode and AnsiText::Decode against each other and against known Windows-1251
// bytes. A table fixes single characters in both directions, a round trip covers all 256 byte
// values, and the last test covers text that the code page cannot hold.
struct CodePoint {
    unsigned char byte;
    char16_t character;
};

// Letters and signs whose place differs between the Cyrillic code pages.
constexpr CodePoint Windows1251[] = {
    {0x41, u'A'}, {0xC0, u'А'}, {0xDF, u'Я'}, {0xE0, u'а'}, {0xFF, u'я'}, {0xA8, u'Ё'},
    {0xB8, u'ё'}, {0xB9, u'№'}, {0x88, u'€'}, {0xAB, u'«'}, {0xBB, u'»'}, {0x96, u'–'},
    {0x97, u'—'}, {0x85, u'…'}, {0xB2, u'І'}, {0xA1, u'Ў'},
};

TEST(AnsiText, MapsBytesAndCharactersBothWays)
{
    for (const CodePoint& point : Windows1251) {
        SCOPED_TRACE(int(point.byte));
        const QByteArray byte(1, char(point.byte));
        EXPECT_EQ(AnsiText::Decode(byte), QString(QChar(point.character)));
        EXPECT_EQ(AnsiText::Encode(QString(QChar(point.character))), byte);
    }
}

TEST(AnsiText, EveryByteComesBackAsItWas)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    // One character per byte is needed for the way back, even for 0x98, to which Windows-1251
    // assigns no character.
    const QString text = AnsiText::Decode(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(AnsiText::Encode(text), all);
}

TEST(AnsiText, EncodesALogLine)
{
    EXPECT_EQ(AnsiText::Encode(QString::fromUtf8("ОЦЕНКА 7 БАЛЛОВ.")),
              QByteArray("\xce\xd6\xc5\xcd\xca\xc0 7 \xc1\xc0\xcb\xcb\xce\xc2."));
}

TEST(AnsiText, WritesAQuestionMarkForEachUnitItCannotHold)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QString::fromUtf8("a✓b"), "a?b"},
        {QString::fromUtf8("中文"), "??"},
        {QString::fromUtf8("ü"), "?"},
        {QString::fromUtf8("😀 "), "?? "},
        {QStringLiteral("x") + QChar(0xD800), "x?"},
        {QString(QChar(0xDC00)) + QStringLiteral("y"), "?y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(AnsiText::Encode(c.text), c.bytes);
    }
}

}  // namespace
