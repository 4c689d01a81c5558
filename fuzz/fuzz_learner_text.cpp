// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader of the learner's own texts, as a file and as bytes in memory.
// Only a file with a NUL byte is refused; every text is one the keyboard types, in the layout each
// character stands in, with single spaces between words and none at the ends; and a UTF-8 file
// reads the same as its Windows-1251 twin. A text made so is typed again as it stands.
#include "LearnerText.h"
#include "TextEncoding.h"
#include "TextKey.h"
#include "TextReader.h"
#include "Windows1251Twin.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

const QTemporaryDir& Dir()
{
    static const QTemporaryDir dir;
    return dir;
}

const QString TextPath = Dir().filePath(QStringLiteral("text.txt"));

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}

bool operator==(const TypedText& a, const TypedText& b)
{
    return a.characters == b.characters && a.leftOut == b.leftOut;
}

void CheckTyped(const TypedText& typed)
{
    const auto& characters = typed.characters;
    Check(characters.empty() || (characters.front().character != u' ' && characters.back().character != u' '));
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const auto [character, layout] = characters[i];
        Check(TextKey::Of(character, layout).has_value());
        Check(character != u' ' || characters[i - 1].character != u' ');
        if (character.isLetter())
            Check((character.script() == QChar::Script_Cyrillic) == (layout == Layout::Russian));
    }
    Check(typed.leftOut >= 0);
    // What the keys type is typed again as it stands.
    const TypedText again = TypedText::From(typed.text());
    Check(again.characters == typed.characters && again.leftOut == 0);
}

// The Windows-1251 twin of a text read as UTF-8, if it has one.
std::optional<QByteArray> TwinOf(const QByteArray& bytes)
{
    const qsizetype endOfFile = bytes.indexOf(TextReader::EndOfFile);
    const QByteArrayView text = endOfFile < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(endOfFile);
    if (DetectTextEncoding(text) != TextEncoding::Utf8)
        return std::nullopt;
    return Windows1251Twin(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const LearnerText read = LearnerText::FromBytes(bytes);
    Check(read.text.has_value() == !bytes.contains('\0'));
    Check(read.text.has_value() == read.failure.isEmpty());

    WriteFile(TextPath, bytes);
    const LearnerText fromFile = LearnerText::Read(TextPath);
    Check(fromFile.failure == read.failure);
    if (!read.text)
        return 0;
    Check(*fromFile.text == *read.text);
    CheckTyped(*read.text);

    if (const std::optional<QByteArray> twin = TwinOf(bytes)) {
        const LearnerText fromTwin = LearnerText::FromBytes(*twin);
        Check(fromTwin.text && *fromTwin.text == *read.text);
    }
    return 0;
}
