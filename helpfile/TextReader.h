// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

// Reads one of the program's 8-bit text files, already in memory, as lines and as number tokens.
// A line ends at LF or CR LF; a CR that is not followed by LF is not part of the text; byte 26
// (Ctrl+Z) ends the file; lines have no length limit.
class TextReader {
public:
    static constexpr qsizetype MaxTokenLength = 64;
    static constexpr char EndOfFile = 26;

    explicit TextReader(QByteArray bytes);

    bool atEnd() const;
    // The next line, decoded; empty at the end of the file.
    QString readLine();
    // The next token: blanks, line ends and other control characters before it are skipped, and
    // it runs up to the next of them, at most MaxTokenLength characters. None at the end of the
    // file. The view lives as long as the reader.
    std::optional<std::string_view> readToken();
    void skipRestOfLine();

private:
    qsizetype lineEnd() const;

    QByteArray bytes_;
    qsizetype position_ = 0;
};
