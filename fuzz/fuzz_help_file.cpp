// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the help file reader as the help file, looks up every marker and loads
// the grade limits. The only failures allowed are the reader's own std::runtime_error. The file
// is read as UTF-8 exactly when its text is valid UTF-8 beyond ASCII, and a file read as UTF-8
// reads the same as its Windows-1251 twin.
#include "AnsiText.h"
#include "HelpFile.h"
#include "TextEncoding.h"
#include "TextReader.h"
#include "Windows1251Twin.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

const QTemporaryDir& Dir()
{
    static const QTemporaryDir dir;
    return dir;
}

const QString HelpPath = Dir().filePath(QStringLiteral("help.txt"));
const QString TwinPath = Dir().filePath(QStringLiteral("twin.txt"));

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

void WriteFile(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
          && file.write(bytes.data(), bytes.size()) == bytes.size());
}

// Line ends and the end-of-file byte never reach a text.
bool IsOneLine(const QString& text)
{
    return !text.contains(QChar(u'\n')) && !text.contains(QChar(u'\r')) && !text.contains(QChar(26));
}

// Everything the program takes from a help file.
struct Reading {
    std::array<std::optional<QString>, 8> texts;
    GradeLimits limits{};
    bool limitFault = false;

    bool operator==(const Reading&) const = default;
};

Reading Read(const QString& path)
{
    const HelpFile help(path);
    Reading reading;
    for (std::size_t i = 0; i < reading.texts.size(); ++i) {
        reading.texts[i] = help.FindHelpText(QStringLiteral("#%1").arg(i + 1));
        Check(!reading.texts[i] || IsOneLine(*reading.texts[i]));
    }
    try {
        help.LoadGradeLimits(reading.limits);
    } catch (const std::runtime_error&) {
        // A token that is not a number; the limits read so far are kept.
        reading.limitFault = true;
    }
    return reading;
}

// Valid UTF-8 by a second judge: Qt's conversion replaces every invalid sequence, so only valid
// UTF-8 comes back unchanged (less the leading byte-order mark, which the conversion drops).
bool ComesBackAsUtf8(QByteArrayView text)
{
    const QByteArrayView withoutMark = text.startsWith(ByteOrderMark) ? text.sliced(ByteOrderMark.size()) : text;
    return QString::fromUtf8(text).toUtf8() == withoutMark;
}

bool IsAscii(QByteArrayView text)
{
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    WriteFile(HelpPath, bytes);
    const Reading reading = Read(HelpPath);

    const qsizetype endOfFile = bytes.indexOf(TextReader::EndOfFile);
    const QByteArrayView text = endOfFile < 0 ? bytes : bytes.first(endOfFile);
    const bool utf8 = DetectTextEncoding(text) == TextEncoding::Utf8;
    Check(utf8 == (!IsAscii(text) && ComesBackAsUtf8(text)));
    if (!utf8)
        return 0;
    if (const std::optional<QByteArray> twin = Windows1251Twin(text)) {
        WriteFile(TwinPath, *twin);
        Check(Read(TwinPath) == reading);
    }
    return 0;
}
