// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

// Reads one of the program's text files, already in memory, as lines and as number tokens.
// A line ends at LF or CR LF; a CR that is not followed by LF is not part of the text; byte 26
// (Ctrl+Z) ends the file; lines have no length limit. These bytes never occur inside a UTF-8
// sequence, so the rules hold for both encodings.
class TextReader {
public:
    static constexpr qsizetype MaxTokenLength = 64;
    static constexpr char EndOfFile = 26;

    // A file the program writes itself: Windows-1251.
    explicit TextReader(QByteArray bytes);
    // A file the user may also have saved as UTF-8: DetectTextEncoding decides, once, on the
    // text before byte 26. A UTF-8 byte-order mark is not part of the first line.
    static TextReader DetectingEncoding(QByteArray bytes);

    bool atEnd() const;
    // The next line, decoded; empty at the end of the file.
    QString readLine();
    // The next token: blanks, line ends and other control characters before it are skipped, and
    // it runs up to the next of them, at most MaxTokenLength bytes. None at the end of the file.
    // The view lives as long as the reader. A number is ASCII, so a UTF-8 text gives the same
    // numbers, and the same faults, as its Windows-1251 twin.
    std::optional<std::string_view> readToken();
    void skipRestOfLine();

private:
    // text: the file before byte 26.
    TextReader(QByteArray text, TextEncoding encoding);

    qsizetype lineEnd() const;

    QByteArray bytes_;
    TextEncoding encoding_;
    qsizetype position_ = 0;
};
