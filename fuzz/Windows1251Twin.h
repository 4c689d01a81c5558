// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnsiText.h"
#include "TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The same text in Windows-1251, if every character of it fits there and the twin is not
// itself valid UTF-8 beyond ASCII (then it would rightly read as UTF-8).
inline std::optional<QByteArray> Windows1251Twin(QByteArrayView utf8Text)
{
    const QString text = QString::fromUtf8(utf8Text);
    const QByteArray twin = AnsiText::Encode(text);
    if (AnsiText::Decode(twin) != text || DetectTextEncoding(twin) != TextEncoding::Windows1251)
        return std::nullopt;
    return twin;
}
